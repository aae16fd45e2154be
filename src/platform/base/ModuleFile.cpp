/*
 * Reads the ELF headers of a library through ordinary file access, without mapping it.
 * readHeaders() first makes sure that the file is of the native kind, then compares each loadable
 * segment with the file's size, and only then follows the dynamic section to the names of the
 * needed libraries. Offsets and counts come from the file itself, so they are checked against its
 * size before use.
 */
#include "platform/base/ModuleFile.h"

#include <QFile>

#include <cstring>

#include <elf.h>
#include <link.h>

namespace parvalo::Modules {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Entry = ElfW(Dyn);

// Files of the other word size lay out these records differently, so the structures here wouldn't
// fit them.
constexpr unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

/// `count` records of `Record` from `offset`, or none when the file doesn't hold them all.
template <class Record>
QList<Record> recordsAt(QFile& file, quint64 offset, quint64 count)
{
    const quint64 size = file.size();
    // The offset is compared first so that the subtraction can't wrap, and the count by division
    // so that a huge one can't overflow a product. Passing this also bounds the allocation below
    // by the file's size.
    if (offset > size || count > (size - offset) / sizeof(Record) || !file.seek(qint64(offset)))
        return {};
    QList<Record> records(static_cast<qsizetype>(count));
    const qint64 bytes = qint64(count * sizeof(Record));
    if (file.read(reinterpret_cast<char*>(records.data()), bytes) != bytes)
        return {};
    return records;
}

bool liesWithin(const Segment& segment, quint64 size)
{
    return segment.p_offset <= size && segment.p_filesz <= size - segment.p_offset;
}

/// Where in the file the loader finds what it maps at `address`.
std::optional<quint64> offsetOf(const QList<Segment>& segments, quint64 address)
{
    for (const Segment& segment : segments) {
        // Measured by the size in the file, not in memory: what lies beyond it is filled with
        // zeros and has no bytes to read. With a segment at address 0x2000 and offset 0x1000,
        // address 0x2010 is found at 0x1010.
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz)
            return segment.p_offset + (address - segment.p_vaddr);
    }
    return {};
}

QStringList neededOf(QFile& file, const QList<Segment>& segments)
{
    const auto dynamic = std::ranges::find(segments, PT_DYNAMIC, &Segment::p_type);
    if (dynamic == segments.end())
        return {};
    const QList<Entry> entries = recordsAt<Entry>(file, dynamic->p_offset, dynamic->p_filesz / sizeof(Entry));
    // The string table is given by address, its size and the names by separate entries in no fixed
    // order. So the names are kept as offsets into the table until all entries are read.
    std::optional<quint64> strings;
    quint64 stringBytes = 0;
    QList<quint64> names;
    for (const Entry& entry : entries) {
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_STRTAB)
            strings = offsetOf(segments, entry.d_un.d_ptr);
        else if (entry.d_tag == DT_STRSZ)
            stringBytes = entry.d_un.d_val;
        else if (entry.d_tag == DT_NEEDED)
            names.append(entry.d_un.d_val);
    }
    const QList<char> table = strings ? recordsAt<char>(file, *strings, stringBytes) : QList<char>();
    QStringList needed;
    for (const quint64 name : names) {
        if (name >= quint64(table.size()))
            continue;
        const char* start = table.data() + name;
        // The length is limited to the rest of the table, so a last name without a terminator
        // isn't read past its end.
        needed.append(QFile::decodeName(QByteArray(start, qsizetype(qstrnlen(start, table.size() - name)))));
    }
    return needed;
}

} // namespace

FileHeaders readHeaders(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<Header> header = recordsAt<Header>(file, 0, 1);
    if (header.isEmpty() || std::memcmp(header[0].e_ident, ELFMAG, SELFMAG) != 0
        || header[0].e_ident[EI_CLASS] != nativeClass || header[0].e_phentsize != sizeof(Segment))
        return {};
    const QList<Segment> segments = recordsAt<Segment>(file, header[0].e_phoff, header[0].e_phnum);
    const quint64 size = file.size();
    for (const Segment& segment : segments) {
        // Only what is mapped counts here; other segments may lie anywhere. One that reaches past
        // the end settles the answer, and the names are then left empty.
        if (segment.p_type == PT_LOAD && !liesWithin(segment, size))
            return {.whole = false};
    }
    return {.needed = neededOf(file, segments)};
}

} // namespace parvalo::Modules
