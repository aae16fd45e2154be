/*
 * Opens a .doc file and makes its text and formats reachable by character position. The main
 * stream comes first, because its flags tell which table stream holds the other structures. The
 * pieces then yield the text and a map from positions to byte offsets, while the format pages
 * yield lists of ranges sorted by offset. A lookup turns a position into an offset and searches
 * one of those lists.
 */
#include "platform/richtext/DocFile.h"

#include "platform/richtext/CompoundFile.h"

namespace parvalo::RichText {
namespace {

constexpr int signature = 0xA5EC;
constexpr int versionOfWord97 = 0xC0;
constexpr qsizetype flagsAt = 0x0A;
constexpr int isEncrypted = 0x0100;
constexpr int usesSecondTable = 0x0200;
constexpr qsizetype storyLengthsAt = 0x4C;
constexpr qsizetype structuresAt = 0x9A;
constexpr qsizetype pageSize = 512;

Bytes runChangesIn(Bytes page, qsizetype at)
{
    return page.part(at + 1, page.u8(at));
}

// The length counts words, the first of which includes the length byte: 5 gives 2 * 5 - 1 = 9
// bytes. If it is 0, the next byte holds the number of whole words.
Bytes paragraphChangesIn(Bytes page, qsizetype at)
{
    const int words = page.u8(at);
    return words ? page.part(at + 1, 2 * words - 1) : page.part(at + 2, 2 * page.u8(at + 1));
}

} // namespace

DocFile::Ranges::Ranges(Bytes bytes, qsizetype recordSize)
    : m_bytes(bytes)
    , m_recordSize(recordSize)
    , m_count(std::max<qsizetype>(bytes.size() - 4, 0) / (4 + recordSize))
{
}

Bytes DocFile::Ranges::record(qsizetype index) const
{
    return m_bytes.part(4 * (m_count + 1) + index * m_recordSize, m_recordSize);
}

DocFile::DocFile(QByteArrayView bytes)
{
    const CompoundFile file(bytes);
    m_main = file.stream(u"WordDocument"_s);
    const int flags = mainStream().u16(flagsAt);
    if (mainStream().u16(0) != signature || mainStream().u16(2) < versionOfWord97 || (flags & isEncrypted))
        refuse();
    m_table = file.stream(flags & usesSecondTable ? u"1Table"_s : u"0Table"_s);
    m_data = file.stream(u"Data"_s);
    readPieces();
    m_runs = readFormatPages(Structure::runPages);
    m_paragraphs = readFormatPages(Structure::paragraphPages);
}

Bytes DocFile::structure(Structure which) const
{
    return structureAndRest(which).part(0, mainStream().u32(structuresAt + 8 * int(which) + 4));
}

Bytes DocFile::structureAndRest(Structure which) const
{
    // The list has 8 bytes for each structure: its offset in the table stream, then its length.
    // The offset of an empty one is ignored.
    const Bytes place = mainStream().part(structuresAt + 8 * int(which), 8);
    return place.u32(4) == 0 ? Bytes() : Bytes(m_table).from(place.u32(0));
}

qsizetype DocFile::storyStart(Story story) const
{
    // The stories follow one another in the text, so each starts at the sum of the lengths before
    // it.
    qsizetype start = 0;
    for (int earlier = 0; earlier < int(story); ++earlier)
        start += mainStream().u32(storyLengthsAt + 4 * earlier);
    return start;
}

void DocFile::readPieces()
{
    constexpr int formatRecord = 1;
    constexpr qsizetype isSingleByte = 0x40000000;
    Bytes table = structure(Structure::pieces);
    // Blocks of formatting may precede the table. Each has a byte for its type and two for its
    // size, hence the 3.
    while (table.u8(0) == formatRecord)
        table = table.from(3 + table.u16(1));
    const Ranges pieces(table.part(5, table.u32(1)), 8);

    for (qsizetype index = 0; index < pieces.count(); ++index) {
        // There can't be more text than there are bytes, unless pieces name the same ones again and again.
        if (pieces.start(index) != m_text.size() || pieces.end(index) > m_main.size())
            refuse();
        // As each piece has to start where the text so far ends, an index into m_text is also the
        // file's own position.
        const qsizetype length = pieces.end(index) - pieces.start(index);
        const qsizetype place = pieces.record(index).u32(2);
        if (place & isSingleByte) {
            // The bit marks one byte per character, and the offset is then stored doubled:
            // 0x40000800 means byte 0x400.
            m_pieces.append({m_text.size(), (place & ~isSingleByte) / 2, 1});
            m_text += decodeCodePage(mainStream().part(m_pieces.last().offset, length).view(), 1252);
        } else {
            m_pieces.append({m_text.size(), place, 2});
            m_text += mainStream().utf16(place, length);
        }
    }
}

QList<DocFile::Formatted> DocFile::readFormatPages(Structure which) const
{
    constexpr qsizetype pageNumberBits = 0x3FFFFF;
    const bool isOfRuns = which == Structure::runPages;
    // A run's record is only the place of its changes. A paragraph's has 12 more bytes, which
    // aren't used here.
    const qsizetype recordSize = isOfRuns ? 1 : 13;
    const Ranges pages = ranges(which, 4);
    if (pages.count() > m_main.size() / pageSize)
        refuse();

    QList<Formatted> formatted;
    for (qsizetype number = 0; number < pages.count(); ++number) {
        const Bytes page = mainStream().part((pages.record(number).u32(0) & pageNumberBits) * pageSize, pageSize);
        // The last byte of a page holds the number of its entries.
        const Ranges entries(page.part(0, 4 + page.u8(pageSize - 1) * (4 + recordSize)), recordSize);
        for (qsizetype index = 0; index < entries.count(); ++index) {
            // The place is counted in words from the start of the page. 0 means no changes, so no
            // range is kept.
            if (const qsizetype at = 2 * entries.record(index).u8(0)) {
                formatted.append({entries.start(index), entries.end(index),
                                  isOfRuns ? runChangesIn(page, at) : paragraphChangesIn(page, at)});
            }
        }
    }
    // changesAt() does a binary search by start, which needs this order.
    std::ranges::stable_sort(formatted, {}, &Formatted::start);
    return formatted;
}

Bytes DocFile::changesAt(const QList<Formatted>& ranges, qsizetype position) const
{
    // Takes the last piece that starts at or before the position, which has to lie within the
    // text. With a piece at position 100, offset 2048 and 2 bytes per character, position 103 is
    // at offset 2054.
    const Piece& piece = *std::prev(std::ranges::upper_bound(m_pieces, position, {}, &Piece::position));
    const qsizetype offset = piece.offset + (position - piece.position) * piece.unitSize;
    const auto after = std::ranges::upper_bound(ranges, offset, {}, &Formatted::start);
    // An offset in a gap between ranges has no changes.
    return after != ranges.begin() && offset < std::prev(after)->end ? std::prev(after)->changes : Bytes();
}

Bytes DocFile::runChanges(qsizetype position) const
{
    return changesAt(m_runs, position);
}

Bytes DocFile::paragraphChanges(qsizetype position) const
{
    return changesAt(m_paragraphs, position);
}

} // namespace parvalo::RichText
