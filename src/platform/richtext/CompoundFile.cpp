/*
 * Finds the named streams of a compound file and joins each from its scattered sectors. The
 * constructor first gathers the sector table, which gives the number of the sector that follows
 * each one, and then uses it to read the directory, so the two steps can't change places. Streams
 * are joined on request: those under 4096 bytes from 64-byte sectors inside the root entry's
 * stream, larger ones from the sectors of the file itself.
 */
#include "platform/richtext/CompoundFile.h"

#include <QSet>

namespace parvalo::RichText {
namespace {

// Where the header keeps its fields.
constexpr qsizetype sectorShiftAt = 0x1E;
constexpr qsizetype tableSectorCountAt = 0x2C;
constexpr qsizetype directoryStartAt = 0x30;
constexpr qsizetype smallTableStartAt = 0x3C;
constexpr qsizetype moreTableSectorsAt = 0x44;
constexpr qsizetype tableSectorsAt = 0x4C;
constexpr qsizetype headerSize = 512;

// Where an entry of the directory keeps its own.
constexpr qsizetype nameSizeAt = 0x40;
constexpr qsizetype leftAt = 0x44;
constexpr qsizetype rightAt = 0x48;
constexpr qsizetype childAt = 0x4C;
constexpr qsizetype startAt = 0x74;
constexpr qsizetype sizeAt = 0x78;
constexpr qsizetype entrySize = 128;

// Numbers from here up name no sector or entry: they end a chain or a branch of the directory.
constexpr qsizetype firstSpecialNumber = 0xFFFFFFFA;
constexpr qsizetype smallStreamLimit = 4096;
constexpr qsizetype smallSectorSize = 64;

/// The last sector of a file may be cut short.
Bytes sectorOf(Bytes sectors, qsizetype sectorSize, qsizetype number)
{
    const Bytes rest = sectors.from(number * sectorSize);
    return rest.part(0, std::min(sectorSize, rest.size()));
}

// Joins the sectors from the start on. The table holds 4 bytes for each sector, so the number that
// follows sector 5 is at byte 20.
QByteArray chain(Bytes sectors, qsizetype sectorSize, const QByteArray& table, qsizetype start)
{
    QByteArray bytes;
    qsizetype left = sectors.size() / sectorSize + 1; // A longer chain goes round in a circle.
    for (qsizetype number = start; number < firstSpecialNumber; number = Bytes(table).u32(4 * number)) {
        if (--left < 0)
            refuse();
        bytes += sectorOf(sectors, sectorSize, number).view();
    }
    return bytes;
}

} // namespace

CompoundFile::CompoundFile(QByteArrayView bytes)
    : m_file(bytes)
    , m_sectorSize(m_file.u16(sectorShiftAt) == 12 ? 4096 : 512)
{
    readSectorTable();
    readDirectory();
}

Bytes CompoundFile::sector(qsizetype number) const
{
    // Sector 0 comes after the header, which takes up a whole sector even where that is 4096
    // bytes.
    return sectorOf(m_file.from(m_sectorSize), m_sectorSize, number);
}

void CompoundFile::readSectorTable()
{
    const qsizetype count = m_file.u32(tableSectorCountAt);
    if (count > m_file.size() / m_sectorSize)
        refuse();
    // The header has room for the first (512 - 76) / 4 = 109 numbers of table sectors.
    Bytes numbers = m_file.part(tableSectorsAt, headerSize - tableSectorsAt);
    qsizetype more = m_file.u32(moreTableSectorsAt);
    for (qsizetype index = 0; index < count; ++index) {
        if (numbers.isEmpty()) {
            // Further numbers fill sectors whose last 4 bytes point to the next such sector, so
            // these are taken before `more` moves on.
            numbers = sector(more).part(0, m_sectorSize - 4);
            more = sector(more).u32(m_sectorSize - 4);
        }
        m_sectorTable += sector(numbers.u32(0)).view();
        numbers = numbers.from(4);
    }
}

void CompoundFile::readDirectory()
{
    m_directory = chain(m_file.from(m_sectorSize), m_sectorSize, m_sectorTable, m_file.u32(directoryStartAt));
    QSet<qsizetype> seen;
    // The entries form a tree, entered at the child of the root, which is entry 0. Children of
    // other entries aren't followed, which keeps to the top level, and `seen` stops circles.
    for (QList<qsizetype> waiting{Bytes(m_directory).u32(childAt)}; !waiting.isEmpty();) {
        const qsizetype number = waiting.takeLast();
        if (number >= firstSpecialNumber || seen.contains(number))
            continue;
        seen.insert(number);
        const Bytes entry = Bytes(m_directory).part(number * entrySize, entrySize);
        // The size of the name is in bytes and includes a closing null: 26 gives 12 letters. The
        // entries are views of m_directory, which mustn't change after this.
        m_entries.insert(entry.utf16(0, std::max(entry.u16(nameSizeAt) / 2 - 1, 0)), entry);
        waiting << entry.u32(leftAt) << entry.u32(rightAt);
    }
}

QByteArray CompoundFile::stream(const QString& name) const
{
    const Bytes entry = m_entries.value(name);
    if (entry.isEmpty() || entry.u32(sizeAt) == 0)
        return {};
    const auto largeChain = [this](qsizetype start) {
        return chain(m_file.from(m_sectorSize), m_sectorSize, m_sectorTable, start);
    };
    const qsizetype size = entry.u32(sizeAt);
    QByteArray bytes;
    if (size < smallStreamLimit) {
        // The root entry's own stream holds the small sectors, and they have a table of their own.
        const QByteArray smallSectors = largeChain(Bytes(m_directory).u32(startAt));
        bytes =
            chain(Bytes(smallSectors), smallSectorSize, largeChain(m_file.u32(smallTableStartAt)), entry.u32(startAt));
    } else {
        bytes = largeChain(entry.u32(startAt));
    }
    if (bytes.size() < size)
        refuse();
    // Drops the unused rest of the last sector.
    bytes.truncate(size);
    return bytes;
}

} // namespace parvalo::RichText
