#include "ui/menubar/SmartPaste.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "ui/kit/Clipboard.h"
#include "ui/menubar/Lifetimes.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/shared/Home.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>

namespace parvalo {
namespace {

/// Removes the pasted pictures when the application ends. Results that were saved next to one stay.
struct PastedPictures {
    ~PastedPictures()
    {
        for (const QString& path : std::as_const(paths)) {
            Files::remove(path);
            QDir().rmdir(Path::parent(path));
        }
    }
    QStringList paths;
};

/// Not the temporary folder: results may be saved next to a picture, and must outlast a restart.
QString pastedFolder()
{
    return Path::join(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), u"parvalo/pasted"_s);
}

std::shared_ptr<PrivateFolder> savedAs(const QString& name, const QImage& picture)
{
    const Problem unsaved(u"The pasted image couldn’t be saved."_s);
    std::shared_ptr<PrivateFolder> folder;
    try {
        Files::createFolders(pastedFolder());
        folder = std::make_shared<PrivateFolder>(pastedFolder(), u"picture-");
    } catch (const Problem&) {
        throw unsaved; // The person has never heard of the folder that it goes in.
    }
    if (!picture.save(folder->file(name)))
        throw unsaved;
    return folder;
}

void takePicture(Home& home, const QImage& picture)
{
    const QString name = u"Pasted image.png"_s;
    runErrand(
        &home, [name, picture] { return savedAs(name, picture); },
        [&home, name](const std::shared_ptr<PrivateFolder>& folder) {
            static PastedPictures pasted;
            pasted.paths.append(Path::join(folder->release(), name));
            home.take({pasted.paths.last()});
        },
        [&home](const Problem& problem) { home.setError(problem.errorDescription); });
}

} // namespace

void smartPaste(Home& home)
{
    if (const QList<QUrl> files = Clipboard::files(); !files.isEmpty()) {
        QStringList paths;
        std::ranges::transform(files, std::back_inserter(paths), &QUrl::toLocalFile);
        home.take(paths);
    } else if (const QImage picture = Clipboard::image(); !picture.isNull()) {
        takePicture(home, picture);
    } else if (!Clipboard::text().isEmpty()) {
        QuickPanel::shared().showPasting();
    }
}

} // namespace parvalo
