#include "platform/richtext/Reader.h"

#include "platform/richtext/Package.h"
#include "platform/richtext/Reading.h"

namespace parvalo::RichText {

Document read(const QByteArray& bytes)
{
    constexpr qsizetype startSize = 16; // With room for a byte-order mark or an empty line.
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return readDoc(bytes);
    if (const qsizetype start = bytes.left(startSize).indexOf("{\\rtf"); start >= 0)
        return readRtf(QByteArrayView(bytes).sliced(start));
    const Package package(bytes);
    return package.has(u"content.xml"_s) ? readOdt(package) : readDocx(package);
}

} // namespace parvalo::RichText
