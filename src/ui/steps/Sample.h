#pragma once

#include "model/Recipe.h"
#include "platform/base/PrivateFolder.h"

#include <QImage>

#include <memory>

namespace parvalo {

class ImageSource;

/// Holds the files of an exported preview, and goes with the last sample that names them.
class PreviewFolder : public PrivateFolder {
public:
    PreviewFolder();
};

/// One file run through a workflow, for the preview. It shows pictures, or files, or else its text.
struct Sample {
    static constexpr int thumbnailEdge = 1200;

    /// It blocks, and can be cancelled. The batch is all the chosen files.
    static Sample render(const Recipe& recipe, const QString& file, const QStringList& batch);
    /// Runs the engine itself into a PreviewFolder, for a valid workflow whose results are files.
    static Sample exported(const Recipe& recipe, const QString& selected, const QStringList& batch);
    /// A null image without a source.
    static QImage thumbnail(const std::optional<ImageSource>& source);
    /// "1200 × 800"
    static std::optional<QString> pixels(const std::optional<ImageSource>& source);

    /// "50% smaller"
    QString change() const;

    QImage before; ///< Null when there is none, as is `after`.
    QImage after;
    QString text;
    qint64 input = 0;
    qint64 output = 0;
    std::optional<qint64> total; ///< What the whole batch would come to.
    std::shared_ptr<PreviewFolder> owner;
    QStringList outputs;
    std::optional<QString> dimensions;
};

namespace Recipes {

/// Whether a preview needs the whole batch rather than one file.
bool groupPreview(const Recipe& recipe);
/// The last operation that isn't a rename: the one whose result a text is.
std::optional<Op> resultStep(const Recipe& recipe);

} // namespace Recipes
} // namespace parvalo
