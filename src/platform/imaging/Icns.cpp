/*
 * Packs PNGs into an icon container and takes them out again, without looking inside them. Both
 * directions use `pngSlots` to translate between a side in pixels and a four-letter type, and
 * `block` frames the single elements as well as the whole file.
 */
#include "platform/imaging/Icns.h"

#include "platform/base/Problem.h"

#include <QtEndian>

#include <algorithm>

namespace parvalo::Icns {
namespace {

struct Slot {
    int side;
    QByteArrayView type;
};

constexpr Slot pngSlots[] = {{16, "icp4"}, {32, "icp5"}, {128, "ic07"}, {256, "ic08"}, {512, "ic09"}};
constexpr qsizetype typeLength = 4;
constexpr qsizetype headerLength = 8;

/// The file and each of its elements are a type, a length that includes this header, and the content.
QByteArray block(QByteArrayView type, const QByteArray& content)
{
    // Padding the type to eight bytes makes the room that the length is then written into.
    QByteArray header = type.toByteArray().leftJustified(headerLength);
    // The length is big-endian and counts the header: a PNG of 100 bytes gets 108.
    qToBigEndian(quint32(headerLength + content.size()), header.data() + typeLength);
    return header + content;
}

} // namespace

QByteArray write(const QList<Element>& elements)
{
    QByteArray content;
    for (const Element& element : elements) {
        const auto slot = std::ranges::find(pngSlots, element.side, &Slot::side);
        if (slot == std::end(pngSlots))
            throw Problem(u"Icon encoding failed."_s);
        content += block(slot->type, element.png);
    }
    return block("icns", content);
}

QList<Element> read(const QByteArray& file)
{
    QList<Element> elements;
    for (qsizetype start = headerLength; start + headerLength <= file.size();) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + start + typeLength);
        // A length below eight would stall the loop or move it backwards, and one past the end
        // would read outside the file. Either ends the reading, and the elements found so far are
        // returned.
        if (length < headerLength || length > file.size() - start)
            break;
        const auto slot = std::ranges::find(pngSlots, QByteArrayView(file).sliced(start, typeLength), &Slot::type);
        if (slot != std::end(pngSlots))
            elements.append({slot->side, file.sliced(start + headerLength, length - headerLength)});
        start += length;
    }
    return elements;
}

} // namespace parvalo::Icns
