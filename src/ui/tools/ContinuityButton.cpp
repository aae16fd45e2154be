/*
 * Imports photos and scans picked from a connected device by saving a copy of each in a temporary
 * folder. A click opens a menu and then a file panel; the chosen paths join a queue that is worked
 * off one at a time in the background. Each saved copy's path goes to the callback, while files
 * that can't be read or saved are passed over.
 */
#include "ui/tools/ContinuityButton.h"

#include "files/FreeNames.h"
#include "model/Brand.h"
#include "model/Job.h"
#include "platform/base/Dates.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/imaging/ImageSource.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Menu.h"

#include <QDir>

#include <unistd.h>

namespace parvalo {
namespace {

constexpr int photoQuality = 90;

/// The temporary folder is shared with other users, so ours lies inside one that only we can enter.
QString importsFolder()
{
    constexpr int ownerOnly = 0700;
    const QString own = Path::join(QDir::tempPath(), u"%1-%2"_s.arg(Brand::command()).arg(::getuid()));
    if (!Files::exists(own))
        Files::createFolder(own, ownerOnly);
    // Checked for a new folder and an existing one alike: it must be a folder with mode 0700 and
    // our user as its owner. Otherwise a Problem is thrown, which save turns into an empty result.
    const Files::Info info = Files::info(own);
    if (info.type != Files::Info::Type::folder || info.permissions != ownerOnly
        || QFileInfo(own).ownerId() != ::getuid())
        throw Problem(u"“%1” belongs to someone else."_s.arg(own));
    const QString folder = Path::join(own, u"Continuity"_s);
    Files::createFolders(folder);
    return folder;
}

QString write(const QString& pattern, const QByteArray& bytes)
{
    // The stamp has whole seconds, so two imports can ask for the same name; the path is therefore
    // obtained through Engine::free.
    const QString stamp = Dates::fixed(QDateTime::currentDateTime(), u"yyyy-MM-dd'T'HH.mm.ss", Dates::Zone::utc);
    const QString path = Engine::free(importsFolder(), pattern.arg(stamp));
    Files::write(path, bytes);
    return path;
}

} // namespace

ContinuityButton::ContinuityButton(const QString& title, std::function<void(const QString&)> received)
    : Button(title, u"iphone"_s, [this] { open(); })
    , m_received(std::move(received))
{
}

std::optional<QString> ContinuityButton::save(const QByteArray& data)
{
    try {
        // The content decides, not the file's name. A PDF is written byte for byte, and anything
        // else has to decode as a picture.
        if (data.startsWith("%PDF-"))
            return parvalo::write(u"Scan %1.pdf"_s, data);
        const auto source = ImageSource::fromData(data);
        if (!source)
            return {};
        // The longer side is the limit, so a picture of 4000 by 3000 is asked for at 4000, its
        // full size.
        const Image photo = source->decode(std::max(source->size().width(), source->size().height()));
        return parvalo::write(u"Photo %1.jpg"_s, ImageEncoder::encode(photo, ImageFormat::jpeg, photoQuality));
    } catch (const Problem&) {
        return {};
    }
}

void ContinuityButton::open()
{
    const QString title = u"Import from iPhone or iPad"_s;
    const auto choose = [this, title] {
        const FilePanel panel{.types = Job(Job::image).types() + Job(Job::pdf).types(), .message = title};
        Dialogs::chooseFiles(this, panel, [this](const QStringList& paths) {
            m_waiting.append(paths);
            importNext();
        });
    };
    Menu::show(this, mapToGlobal(QPoint(0, height() + 4)), [=](Menu& menu) { menu.item(title, choose); });
}

void ContinuityButton::importNext()
{
    // Files chosen during an import just join the queue, since the end of each import calls this
    // again.
    if (m_waiting.isEmpty() || m_importing.isRunning())
        return;
    const auto deliver = [this](const std::optional<QString>& saved) {
        // The next import is started before this copy is handed over. An empty result is dropped,
        // and the queue goes on.
        importNext();
        if (saved)
            m_received(*saved);
    };
    m_importing.start([file = m_waiting.takeFirst()] { return save(Files::read(file)); }, deliver,
                      [this](const Problem&) { importNext(); });
}

} // namespace parvalo
