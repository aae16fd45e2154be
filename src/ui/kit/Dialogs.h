#pragma once

#include "ui/kit/Chain.h"

#include <QStringList>

class QColor;

namespace parvalo {

struct FilePanel {
    enum class Mode { files, file, folder, save };

    QStringList types; ///< MIME types, as Job::types gives them. None means any file.
    QString message;
    QString prompt; ///< The title of the button that confirms.
    QString name;   ///< Proposed by a save panel.
    QString folder; ///< Where it starts.
    Mode mode = Mode::files;

    /// The file-name patterns of the types; just "*" for any file.
    QStringList patterns() const;
};

struct Alert {
    QString title;
    QString text;
    /// The first is the default. Escape answers with the last.
    QStringList buttons = {u"OK"_s};
    bool destructive = false; ///< The first button is.
};

/// File panels and alerts. Each call returns at once, and calls back later unless the owner is gone by then. A
/// cancelled panel calls `cancelled`, if there is one.
namespace Dialogs {

void chooseFiles(QWidget* owner, FilePanel panel, std::function<void(const QStringList&)> chosen,
                 Action cancelled = {});
void chooseFile(QWidget* owner, FilePanel panel, std::function<void(const QString&)> chosen, Action cancelled = {});
void chooseFolder(QWidget* owner, FilePanel panel, std::function<void(const QString&)> chosen, Action cancelled = {});
void saveFile(QWidget* owner, FilePanel panel, std::function<void(const QString&)> chosen, Action cancelled = {});
void chooseColour(QWidget* owner, const QColor& initial, std::function<void(const QColor&)> chosen);
/// Answers with the index of the button. The owner may be null.
void alert(QWidget* owner, const Alert& alert, std::function<void(int)> answered = {});

/// What shows them. Tests put their own in its place.
class Presenter {
public:
    virtual ~Presenter() = default;
    /// No paths means cancelled.
    virtual void show(QWidget* owner, const FilePanel& panel, std::function<void(const QStringList&)> answer) = 0;
    virtual void show(QWidget* owner, const Alert& alert, std::function<void(int)> answer) = 0;
};

/// Null brings the real one back.
void setPresenter(Presenter* presenter);

} // namespace Dialogs

} // namespace parvalo
