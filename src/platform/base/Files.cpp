/*
 * Reads, writes and arranges files through OpenFile, std::filesystem and direct system calls. New
 * content goes through writeNew(), which deletes what it made if filling it throws. Replacing
 * follows links to their end, writes a draft in the target's folder and renames it over the
 * target, so a reader finds either the old content or the new. tryInfo() and what builds on it
 * look at a link itself, whereas resolves(), isFolder() and size() look at what it leads to.
 */
#include "platform/base/Files.h"

#include "platform/base/OpenFile.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/base/Uuid.h"

#include <QScopeGuard>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvalo::Files {
namespace {

namespace fs = std::filesystem;

fs::path native(const QString& path)
{
    return Path::native(path).toStdString();
}

Info::Type typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Info::Type::regular;
    if (S_ISDIR(mode))
        return Info::Type::folder;
    return S_ISLNK(mode) ? Info::Type::link : Info::Type::other;
}

void writeNew(const QString& path, int mode, const std::function<void(OpenFile&)>& fill)
{
    OpenFile file = OpenFile::create(path, mode);
    // Set up only after create() has succeeded, so a failure to create removes nothing at that
    // path.
    auto discard = qScopeGuard([&] { remove(path); });
    fill(file);
    // Closed before the guard is dismissed, so that the file also goes if closing throws.
    file.close();
    discard.dismiss();
}

/// Where a chain of links ends, whether or not anything is there.
QString linkTarget(QString path)
{
    constexpr int longestChain = 40;
    for (int hop = 0; hop < longestChain; ++hop) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(native(path), notALink);
        // Reading a link fails both for an ordinary item and for a name that isn't there; either
        // one ends the chain.
        if (notALink)
            return path;
        // A relative target counts from the link's own folder, and an absolute one replaces it:
        // /a/b leading to c gives /a/c, leading to /d gives /d.
        path = Path::fromNative((native(Path::parent(path)) / target).c_str());
    }
    // Links that lead round in a circle end up here after 40 hops.
    throw fileProblem(path, u"saved", ELOOP);
}

/// An extracted folder may be read-only, which would keep its items from being removed.
void makeRemovable(const fs::path& path)
{
    std::error_code ignored;
    // The status of the item itself, so that a link to a folder elsewhere neither changes that
    // folder's permissions nor leads into it.
    if (!fs::is_directory(fs::symlink_status(path, ignored)))
        return;
    // Comes before the listing, which a folder without read permission would refuse.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator item(path, ignored), end; item != end; item.increment(ignored))
        makeRemovable(item->path());
}

} // namespace

Problem changedWhileRead(const QString& path)
{
    return Problem(u"“%1” changed while it was being read."_s.arg(Path::name(path)));
}

std::optional<Info> tryInfo(const QString& path)
{
    struct stat status {};
    if (::lstat(Path::native(path), &status) != 0)
        return {};
    const qint64 milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return Info{typeOf(status.st_mode), status.st_size, QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC),
                int(status.st_mode & 07777)};
}

Info info(const QString& path)
{
    const auto found = tryInfo(path);
    if (!found)
        throw fileProblem(path, u"opened", errno);
    return *found;
}

bool exists(const QString& path)
{
    return tryInfo(path).has_value();
}

bool resolves(const QString& path)
{
    struct stat status {};
    return ::stat(Path::native(path), &status) == 0;
}

bool isFolder(const QString& path)
{
    std::error_code ignored;
    return fs::is_directory(native(path), ignored);
}

qint64 size(const QString& path)
{
    std::error_code error;
    const auto bytes = fs::file_size(native(path), error);
    return error ? 0 : qint64(bytes);
}

QStringList list(const QString& folder)
{
    QStringList paths;
    std::error_code error;
    for (fs::directory_iterator item(native(folder), error), end; item != end; item.increment(error))
        paths.append(Path::fromNative(item->path().c_str()));
    // A failure to open or to advance makes the iterator equal to the end, so the loop stops and
    // the error is still set here. A partial list is never returned.
    if (error)
        throw fileProblem(folder, u"opened", error.value());
    // The file system gives items in no particular order.
    std::ranges::sort(paths, [](const QString& a, const QString& b) { return Unicode::compareCodePoints(a, b) < 0; });
    return paths;
}

QStringList listRecursively(const QString& folder)
{
    QStringList paths;
    for (const QString& path : list(folder)) {
        paths.append(path);
        // A link to a folder has the type link, so links in a circle can't make this recurse for
        // ever. An item that vanished after the listing stays in the result but isn't entered.
        if (const auto item = tryInfo(path); item && item->type == Info::Type::folder)
            paths.append(listRecursively(path));
    }
    return paths;
}

QByteArray read(const QString& path)
{
    return readStart(path, std::numeric_limits<qint64>::max());
}

QByteArray readStart(const QString& path, qint64 limit)
{
    QByteArray bytes = OpenFile::forReading(path).read(limit);
    bytes.squeeze();
    return bytes;
}

QString readText(const QString& path)
{
    auto text = Unicode::decodeUtf8(read(path));
    if (!text)
        throw notUtf8(path);
    if (text->startsWith(QChar::ByteOrderMark))
        text->remove(0, 1);
    return *std::move(text);
}

Problem notUtf8(const QString& path)
{
    return Problem(u"“%1” couldn’t be opened because it isn’t UTF-8 text."_s.arg(Path::name(path)));
}

void write(const QString& path, QByteArrayView bytes)
{
    writeNew(path, 0666, [&](OpenFile& file) { file.write(bytes); });
}

namespace {

/// Writes a draft beside the file and renames it over the file. Its mode is `mode` where given, else that of the file
/// it replaces, else `modeIfNew` (less what the umask takes away).
void swapIn(const QString& path, QByteArrayView bytes, int modeIfNew, std::optional<int> mode)
{
    // A rename over the link itself would put a plain file in its place.
    const QString target = linkTarget(path);
    if (const auto existing = tryInfo(target); existing && !mode)
        mode = existing->permissions;
    const QString draft = Path::join(Path::parent(target), u".saving-"_s + Uuid::fresh());
    try {
        // Where the mode is known, the draft starts out private and gets its mode through fchmod,
        // which the umask doesn't reduce: under umask 022 a file created with 0666 would end up as
        // 0644.
        writeNew(draft, mode ? 0600 : modeIfNew, [&](OpenFile& file) {
            if (mode)
                ::fchmod(file.descriptor(), *mode);
            file.write(bytes);
            // Comes before the rename, so that the name doesn't pass to content that a crash could
            // still lose.
            file.sync();
        });
    } catch (Problem& problem) {
        // The caller never heard of the draft, so the message gets the name that was asked for.
        throw Problem(problem.errorDescription.replace(Path::name(draft), Path::name(path)));
    }
    if (::rename(Path::native(draft), Path::native(target)) != 0) {
        // Kept first, since the calls inside remove() may change errno.
        const int error = errno;
        remove(draft);
        throw fileProblem(path, u"saved", error);
    }
}

} // namespace

void replace(const QString& path, QByteArrayView bytes, int modeIfNew)
{
    swapIn(path, bytes, modeIfNew, {});
}

void replacePrivately(const QString& path, QByteArrayView bytes)
{
    swapIn(path, bytes, 0600, 0600);
}

void copy(const QString& from, const QString& to)
{
    OpenFile source = OpenFile::forReading(from);
    struct stat status {};
    ::fstat(source.descriptor(), &status);
    // The mask leaves out the set-user-ID, set-group-ID and sticky bits.
    writeNew(to, int(status.st_mode & 0777), [&](OpenFile& file) {
        source.readChunks([&](QByteArrayView chunk) { file.write(chunk); });
        // Set after the last chunk, since each write moves the modification date to the present.
        const timespec times[] = {status.st_atim, status.st_mtim};
        ::futimens(file.descriptor(), times);
    });
}

void move(const QString& from, const QString& to)
{
    const QByteArray source = Path::native(from);
    const QByteArray target = Path::native(to);
    // The kernel checks and renames in one step, so an item that turns up at the target meanwhile
    // isn't overwritten.
    if (::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
        return;
    // Network file systems can't refuse to overwrite in the same call, so there we look first.
    const int error = errno;
    // Other errors are final, among them EEXIST for a taken name and EXDEV for a target on another
    // file system.
    if (error != EINVAL && error != ENOSYS)
        throw fileProblem(to, u"saved", error);
    if (exists(to))
        throw fileProblem(to, u"saved", EEXIST);
    if (::rename(source, target) != 0)
        throw fileProblem(to, u"saved", errno);
}

void createFolder(const QString& path, int mode)
{
    // Unlike createFolders(), this fails when the folder is already there.
    if (::mkdir(Path::native(path), mode) == 0)
        return;
    const int error = errno;
    throw Problem(
        u"A folder couldn’t be made in “%1”. %2."_s.arg(Path::name(Path::parent(path)), qt_error_string(error)));
}

void createFolders(const QString& path)
{
    std::error_code error;
    fs::create_directories(native(path), error);
    if (error)
        throw fileProblem(path, u"created", error.value());
}

bool remove(const QString& path) noexcept
{
    std::error_code error;
    fs::remove_all(native(path), error);
    // Items can't be removed from a folder without write permission, so a failure earns one more
    // try with permissions added. A path where nothing exists is no error and answers true.
    if (error) {
        makeRemovable(native(path));
        fs::remove_all(native(path), error);
    }
    return !error;
}

bool removeEmptyFolder(const QString& path) noexcept
{
    return ::rmdir(Path::native(path)) == 0;
}

} // namespace parvalo::Files
