#pragma once

#include "platform/base/Literals.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace parvalo {
class Problem;
}

/// The disk. Failures are Problems that name the file; only replace() ever overwrites.
namespace parvalo::Files {

struct Info {
    enum class Type { regular, folder, link, other };
    Type type;
    qint64 size;
    QDateTime modified;
    int permissions;

    bool isRegular() const { return type == Type::regular; }
};

/// Of the item itself: a link is not followed.
Info info(const QString& path);
std::optional<Info> tryInfo(const QString& path);
/// Whether the name is taken, if only by a dangling link.
bool exists(const QString& path);
/// Whether there is an item at the end of any links.
bool resolves(const QString& path);
/// Follows links.
bool isFolder(const QString& path);
/// The failure of work whose source someone else changed while it was being read.
Problem changedWhileRead(const QString& path);
/// 0 when the size can't be read. Follows links.
qint64 size(const QString& path);

/// The paths of a folder's items, hidden ones included, in the order of their names' code points.
QStringList list(const QString& folder);
/// The same with everything below it, each folder before its items. Links are listed, not followed.
QStringList listRecursively(const QString& folder);

QByteArray read(const QString& path);
/// At most the first `limit` bytes.
QByteArray readStart(const QString& path, qint64 limit);
/// Strict UTF-8. A leading byte-order mark is dropped.
QString readText(const QString& path);
/// "“a.txt” couldn’t be opened because it isn’t UTF-8 text."
Problem notUtf8(const QString& path);

/// Makes a new file, and leaves none when it fails.
void write(const QString& path, QByteArrayView bytes);
/// Swaps the whole content in one move, or makes the file. An existing file keeps its permissions, and a link
/// stays a link to the new content.
void replace(const QString& path, QByteArrayView bytes, int modeIfNew = 0666);
/// The same for what only its owner may read: the file has mode 0600 afterwards, whatever it had before.
void replacePrivately(const QString& path, QByteArrayView bytes);
/// Byte for byte into a new file, with the permissions and the modification date. Can be cancelled.
void copy(const QString& from, const QString& to);
/// Renames a file or folder within one file system.
void move(const QString& from, const QString& to);

void createFolder(const QString& path, int mode = 0777);
/// With any missing parents. An existing folder is fine.
void createFolders(const QString& path);
/// Removes a file, or a folder with all it holds. Answers whether nothing is left.
bool remove(const QString& path) noexcept;
/// Removes a folder only when it holds nothing. Answers whether it did.
bool removeEmptyFolder(const QString& path) noexcept;

} // namespace parvalo::Files
