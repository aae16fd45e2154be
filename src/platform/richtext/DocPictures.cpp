/*
 * Gathers picture entries, and the shapes that show them, from a .doc file's drawings, and cuts
 * out bitmaps on demand. The constructor walks the record trees once; ofShape() then goes from
 * shape to entry to bitmap. inLine() doesn't need these tables, since it finds the entry behind
 * the picture's own header in the data stream. Both end in bitmapOf() and turn a Problem into an
 * empty result.
 */
#include "platform/richtext/DocPictures.h"

namespace parvalo::RichText {
namespace {

enum RecordType { pictureEntry = 0xF007, shapeId = 0xF00A, shapeOptions = 0xF00B };

/// Drawings are trees of these.
struct Record {
    static constexpr qsizetype headerSize = 8;

    /// Takes one off the front.
    static Record take(Bytes& bytes)
    {
        // A size that runs past the end is cut to what is left, so that the step over the content
        // stays within the data.
        const Record record{bytes.u16(2), bytes.u16(0) >> 4, (bytes.u16(0) & 0xF) == 0xF,
                            bytes.part(headerSize, std::min(bytes.u32(4), bytes.size() - headerSize))};
        bytes = bytes.from(headerSize + record.content.size());
        return record;
    }

    int type;
    int instance;
    bool isContainer;
    Bytes content;
};

} // namespace

DocPictures::DocPictures(const DocFile& file)
    : m_file(file)
{
    try {
        // What all drawings share, and then each drawing after a byte that tells whose it is.
        for (Bytes rest = file.structure(DocFile::Structure::drawings); rest.size() >= Record::headerSize;) {
            collect(Record::take(rest).content, 0);
            rest = rest.isEmpty() ? rest : rest.from(1);
        }
    } catch (const Problem&) {
        // Those that were found until then still serve.
    }
}

void DocPictures::collect(Bytes records, int depth)
{
    constexpr int deepest = 16;
    constexpr qsizetype optionSize = 6;
    constexpr int pictureOption = 0x4104;
    while (records.size() >= Record::headerSize && depth < deepest) {
        const Record record = Record::take(records);
        if (record.isContainer) {
            collect(record.content, depth + 1);
        } else if (record.type == pictureEntry) {
            // The order has to be kept: shapes name an entry by its place in this list, counted
            // from 1.
            m_entries.append(record.content);
        } else if (record.type == shapeId) {
            // Options are filed under the last id seen, so a shape's id has to come before them.
            m_shape = record.content.i32(0);
        } else if (record.type == shapeOptions) {
            for (int option = 0; option < record.instance; ++option) {
                if (record.content.u16(option * optionSize) == pictureOption)
                    m_entryOfShape.insert(m_shape, record.content.i32(option * optionSize + 2));
            }
        }
    }
}

QByteArray DocPictures::bitmapOf(Bytes entry) const
{
    constexpr qsizetype offsetAt = 28;
    constexpr qsizetype nameSizeAt = 33;
    constexpr qsizetype fixedSize = 36;
    constexpr qsizetype digestSize = 16;
    // The bitmap may follow the entry's name directly. If nothing follows, it lies in the main
    // stream at the stored offset.
    Bytes place = entry.from(fixedSize + entry.u8(nameSizeAt));
    if (place.isEmpty())
        place = m_file.mainStream().from(entry.u32(offsetAt));
    const Record bitmap = Record::take(place);
    // An odd instance means two digests, so 2 * 16 + 1 = 33 bytes are skipped; an even one means
    // 17.
    const int digests = 1 + bitmap.instance % 2;
    return bitmap.content.from(digests * digestSize + 1).view().toByteArray();
}

DocPictures::Found DocPictures::inLine(qsizetype offset) const
{
    constexpr int hasFileName = 0x66;
    constexpr qsizetype sizeAt = 28;
    constexpr qsizetype scaleAt = 32;
    constexpr int mostRecords = 8;
    try {
        const Bytes header = m_file.dataStream().part(offset, m_file.dataStream().u32(offset));
        // Scales are in thousandths: 2880 twips are 144 points, and a scale of 500 makes them 72.
        const auto side = [&](int at) { return fromTwips(header.i16(sizeAt + at)) * header.u16(scaleAt + at) / 1000; };
        Bytes records = header.from(header.u16(4));
        if (header.u16(6) == hasFileName)
            records = records.from(1 + records.u8(0));
        for (int count = 0; count < mostRecords; ++count) {
            if (const Record record = Record::take(records); record.type == pictureEntry)
                return {bitmapOf(record.content), {side(0), side(2)}};
        }
        return {};
    } catch (const Problem&) {
        return {};
    }
}

QByteArray DocPictures::ofShape(int shape) const
{
    try {
        // A shape without a picture gives 0 and so place -1, for which QList::value() returns
        // default Bytes.
        return bitmapOf(m_entries.value(qsizetype(m_entryOfShape.value(shape)) - 1));
    } catch (const Problem&) {
        return {};
    }
}

} // namespace parvalo::RichText
