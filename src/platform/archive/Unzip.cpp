/*
 * Extracts ZIP archives with libarchive, reading the file twice. The first pass adds up the
 * declared sizes and throws before anything is written if they would leave too little room. The
 * second writes entry by entry at absolute paths below the folder's canonical path, checking
 * names, data and the remaining room on the way. When all entries are there, the symbolic links
 * are followed to see where they lead. A failure or cancellation leaves what was already written
 * in place.
 */
#include "platform/archive/Unzip.h"

#include "platform/archive/DiskSpace.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Path.h"
#include "platform/base/Unicode.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <archive.h>
#include <archive_entry.h>

#include <climits>
#include <clocale>
#include <filesystem>

namespace parvalo::Archive {
namespace {

using Handle = std::unique_ptr<archive, int (*)(archive*)>;

constexpr size_t blockBytes = 256 * 1024;

Problem escapes()
{
    return Problem(u"This archive points outside its folder, so it wasn’t extracted."_s);
}

Problem tooLittleRoom()
{
    return Problem(u"This archive would leave too little room on the disk, so it wasn’t extracted."_s);
}

Problem unreadable()
{
    return Problem(
        u"The archive extractor could not process this selection. Check file format and track availability."_s);
}

/// A name that isn't UTF-8 was written in the format's original code page, 437.
QString decodedName(const char* bytes)
{
    if (!bytes)
        throw unreadable();
    if (const auto text = Unicode::decodeUtf8(bytes))
        return *text;
    constexpr QStringView upperHalf = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                      u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
    static_assert(upperHalf.size() == 128);
    // Latin-1 turns each byte into the unit of the same value, so units from 128 up become table
    // positions: byte 129 takes entry 1, ü.
    QString name = QString::fromLatin1(bytes);
    for (QChar& unit : name)
        unit = unit.unicode() < 128 ? unit : upperHalf[unit.unicode() - 128];
    return name;
}

// Looks at every level on the way down, so that nothing is written through a link, not even one
// that this archive made earlier: after a link a, the entry a/b stops at a. The length is taken in
// UTF-8 bytes and must stay below PATH_MAX, which includes the closing null.
QString placeFor(const QString& name, const QString& root)
{
    if (name.startsWith(u'/'))
        throw escapes();
    QString path = root;
    for (const QString& component : name.split(u'/', Qt::SkipEmptyParts)) {
        path = Path::join(path, component);
        const auto existing = Files::tryInfo(path);
        if (component == u".." || (existing && existing->type == Files::Info::Type::link))
            throw escapes();
    }
    // For a longer path libarchive would change the working folder of the whole program.
    if (path.toUtf8().size() >= PATH_MAX)
        throw fileProblem(path, u"saved", ENAMETOOLONG);
    return path;
}

void extract(archive* reader, archive* disk, archive_entry* entry, const QString& root)
{
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
        throw unreadable();
    const QString path = placeFor(decodedName(archive_entry_pathname(entry)), root);
    // A name without components leaves the root itself, which exists already.
    if (path == root)
        return;
    // libarchive now writes to the very place that was checked, whatever the working folder. It
    // reads these bytes in the locale's encoding, which unzip() sets to UTF-8.
    archive_entry_copy_pathname(entry, path.toUtf8());
    // The owner can read each file and enter each folder whatever the archive recorded, as
    // checkLinks() must walk them: a folder's 0500 becomes 0700, a file's 0000 becomes 0400.
    archive_entry_set_perm(entry, archive_entry_perm(entry) | (type == AE_IFDIR ? 0700 : 0400));

    // libarchive's warnings are negative too, so in writing they fail the extraction, while the
    // loops over headers let them pass.
    const auto checkWritten = [&](la_ssize_t status) {
        if (status >= ARCHIVE_OK)
            return;
        // Without the system's reason, it was the entry that didn't add up, such as a file that holds more than the
        // size it declares.
        if (const int error = archive_errno(disk); error > 0)
            throw fileProblem(path, u"saved", error);
        throw unreadable();
    };
    checkWritten(archive_write_header(disk, entry));
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (int status; (status = archive_read_data_block(reader, &block, &size, &offset)) != ARCHIVE_EOF;) {
        // A wrong checksum is only a warning to libarchive.
        if (status != ARCHIVE_OK)
            throw unreadable();
        checkCancellation();
        // The data of folders and links is read as well, so that its status is checked, but only a
        // file's is written.
        if (type == AE_IFREG) {
            checkWritten(archive_write_data_block(disk, block, size, offset));
            // The sizes that an archive declares may be less than what it holds.
            if (const std::optional<qint64> room = spareRoom(root); room && *room < 0)
                throw tooLittleRoom();
        }
    }
    checkWritten(archive_write_finish_entry(disk));
}

// Runs last, because a link may lead to an entry that comes after it. A relative target starts at
// the link's own folder: from root/a/b, ../c resolves to root/c and passes, while ../../c lands
// beside the root and throws.
void checkLinks(const QString& root)
{
    namespace fs = std::filesystem;
    for (const QString& item : Files::listRecursively(root)) {
        std::error_code error;
        const fs::path link = item.toStdString();
        const fs::path target = fs::read_symlink(link, error);
        // Reading a link fails for ordinary files and folders, which are skipped here.
        if (error)
            continue;
        // An absolute target replaces the parent path in this join. What doesn't exist is resolved
        // by its name alone, so a link to nothing is judged too. The slash in the comparison keeps
        // a neighbour such as root2 from passing as root, and also refuses a link to the root
        // itself.
        const fs::path resolved = fs::weakly_canonical(link.parent_path() / target, error);
        if (error || !QString::fromStdString(resolved).startsWith(root + u'/'))
            throw escapes();
    }
}

// The reader borrows the descriptor without closing it, so the source must outlive the reader;
// callers declare the source first.
Handle readerOf(const OpenFile& source)
{
    Handle reader(archive_read_new(), archive_read_free);
    // Only by the table of contents at its end can a cut-off archive be told from a whole one.
    archive_read_support_format_zip_seekable(reader.get());
    // A null value switches the option off, so a Mac's metadata files come out as ordinary
    // entries.
    archive_read_set_format_option(reader.get(), "zip", "mac-ext", nullptr);
    if (archive_read_open_fd(reader.get(), source.descriptor(), blockBytes) != ARCHIVE_OK)
        throw unreadable();
    return reader;
}

/// Before anything is written, by the sizes in the table of contents.
void checkDeclaredSizes(const QString& file, const QString& root)
{
    // When the system can't tell the room, there is nothing to compare with, and extraction goes
    // ahead.
    std::optional<qint64> room = spareRoom(root);
    if (!room)
        return;
    const OpenFile source = OpenFile::forReading(file);
    const Handle reader = readerOf(source);
    archive_entry* entry = nullptr;
    // Stops as soon as the room falls below 0: with 10 MB to spare, entries of 6 and 5 MB leave 4
    // and then −1. A size that is missing or negative counts as 0.
    for (int status; *room >= 0 && (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        if (status < ARCHIVE_WARN)
            throw unreadable();
        checkCancellation();
        *room -= archive_entry_size_is_set(entry) ? std::max<qint64>(archive_entry_size(entry), 0) : 0;
    }
    if (*room < 0)
        throw tooLittleRoom();
}

} // namespace

void unzip(const QString& file, const QString& folder)
{
    // libarchive hands names over in the locale's encoding, and drops those that don't fit it.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // uselocale() changes this thread alone, and the guard puts its locale back when an exception
    // leaves too.
    const auto restoreLocale = qScopeGuard([outer = ::uselocale(utf8)] { ::uselocale(outer); });

    // Resolved first, because checkLinks() compares resolved targets with this path by prefix, and
    // placeFor() looks for links only below it.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        throw fileProblem(folder, u"opened", ENOENT);
    checkDeclaredSizes(file, root);

    const OpenFile source = OpenFile::forReading(file);
    const Handle reader = readerOf(source);
    const Handle disk(archive_write_disk_new(), archive_write_free);
    // libarchive refuses links and ".." on the way as well. Its option against absolute paths
    // would refuse what extract() hands over.
    archive_write_disk_set_options(disk.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                   | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    archive_entry* entry = nullptr;
    for (int status; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        if (status < ARCHIVE_WARN)
            throw unreadable();
        checkCancellation();
        extract(reader.get(), disk.get(), entry, root);
    }
    checkLinks(root);
}

} // namespace parvalo::Archive
