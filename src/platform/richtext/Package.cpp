/*
 * Unpacks a whole ZIP file into memory on construction and then serves its parts by name. Names
 * from the archive and from callers go through the same normalisation, so spellings that differ
 * only in case, a leading slash or percent encoding meet. XML is parsed on first request and kept,
 * under one allowance of nodes for the whole package.
 */
#include "platform/richtext/Package.h"

#include "platform/base/Cancellation.h"
#include "platform/richtext/Reading.h"

#include <QDir>
#include <QScopeGuard>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>

namespace parvalo::RichText {
namespace {

constexpr qsizetype unpackedLimit = 256 * 1024 * 1024;

QString keyOf(const QString& name)
{
    // For example, word/./My%20Part.xml becomes /word/my part.xml.
    return QDir::cleanPath(u'/' + QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8()))).toLower();
}

QByteArray unpack(archive* reader, qsizetype limit)
{
    QByteArray bytes;
    char block[64 * 1024];
    while (const la_ssize_t size = archive_read_data(reader, block, sizeof block)) {
        checkCancellation();
        if (size < 0)
            refuse();
        if (bytes.size() + size > limit)
            refuseAsTooLarge();
        bytes.append(block, size);
    }
    return bytes;
}

} // namespace

Package::Package(const QByteArray& bytes)
{
    // Names that don't fit the locale's encoding would be dropped.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t outerLocale = ::uselocale(utf8);
    archive* reader = archive_read_new();
    const auto cleanUp = qScopeGuard([&] {
        archive_read_free(reader);
        ::uselocale(outerLocale);
    });
    archive_read_support_format_zip_seekable(reader);
    if (archive_read_open_memory(reader, bytes.constData(), size_t(bytes.size())) != ARCHIVE_OK)
        refuse();

    qsizetype room = unpackedLimit;
    archive_entry* entry = nullptr;
    for (int status; (status = archive_read_next_header(reader, &entry)) != ARCHIVE_EOF;) {
        if (status < ARCHIVE_WARN)
            refuse();
        // Checks the size that the entry declares, before unpacking it. unpack() counts the real
        // bytes against the same room, which shrinks part by part.
        if (archive_entry_size(entry) > room)
            refuseAsTooLarge();
        const QByteArray part = unpack(reader, room);
        room -= part.size();
        m_parts.insert(keyOf(QString::fromUtf8(archive_entry_pathname(entry))), part);
    }
}

bool Package::has(const QString& name) const
{
    return m_parts.contains(keyOf(name));
}

QByteArray Package::bytes(const QString& name) const
{
    return m_parts.value(keyOf(name));
}

const XmlNode& Package::xml(const QString& name) const
{
    // The empty node goes in first and stays for a missing part. References handed out earlier
    // remain valid, as a std::map doesn't move its elements.
    const auto [place, isNew] = m_parsed.try_emplace(keyOf(name));
    if (const QByteArray part = isNew ? bytes(name) : QByteArray(); !part.isEmpty())
        place->second = XmlNode::parse(part, m_nodeAllowance);
    return place->second;
}

} // namespace parvalo::RichText
