/*
 * Numbers the characters of hidden text and builds the parts of a PDF font that go with those
 * numbers. encode and width give a new character its code through codeOf, so widths, toUnicode and
 * glyphMap are complete only once the last text has passed through. program doesn't depend on the
 * text.
 */
#include "platform/pdf/HiddenFont.h"

#include "platform/base/Unicode.h"

#include <QFontMetricsF>
#include <QtEndian>

namespace parvalo::Pdf {
namespace {

// Only the low 16 bits of a word are kept, which is why program passes a 32-bit sum as two halves.
QByteArray bigEndian(std::initializer_list<qsizetype> words)
{
    QByteArray bytes;
    for (const qsizetype word : words)
        bytes.append(char(word >> 8)).append(char(word));
    return bytes;
}

QByteArray hex(qsizetype word)
{
    return bigEndian({word}).toHex();
}

// The table's size must be a multiple of 4, or the last read would run past its end; program pads
// it first. The sum wraps at 32 bits, as TrueType has it.
quint32 checksum(const QByteArray& table)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4)
        sum += qFromBigEndian<quint32>(table.constData() + at);
    return sum;
}

int helveticaWidth(const QString& character)
{
    QFont font(u"Helvetica"_s);
    font.setPixelSize(int(HiddenFont::unitsPerEm));
    font.setHintingPreference(QFont::PreferNoHinting);
    return qRound(QFontMetricsF(font).horizontalAdvance(character));
}

} // namespace

int HiddenFont::codeOf(char32_t codePoint)
{
    // A new entry starts at 0, which is never given out as a code, so 0 means that the character
    // is new.
    int& code = m_codes[codePoint];
    if (code == 0) {
        const QString text = Unicode::fromCodePoint(codePoint);
        m_characters.append({text, helveticaWidth(text)});
        code = int(m_characters.size());
    }
    return code;
}

QByteArray HiddenFont::encode(const QString& text)
{
    QByteArray codes;
    for (const char32_t codePoint : text.toUcs4())
        codes += hex(codeOf(codePoint));
    return '<' + codes + '>';
}

double HiddenFont::width(const QString& text)
{
    int units = 0;
    for (const char32_t codePoint : text.toUcs4()) {
        const int code = codeOf(codePoint);
        units += m_characters[code - 1].width;
    }
    return units / unitsPerEm;
}

QByteArray HiddenFont::widths() const
{
    QByteArray list;
    for (const Character& character : m_characters)
        list += QByteArray::number(character.width) + ' ';
    return "[1 [" + list + "]]";
}

QByteArray HiddenFont::toUnicode() const
{
    QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                     "1 begincodespacerange <0000> <ffff> endcodespacerange\n";
    for (qsizetype index = 0; index < m_characters.size(); ++index) {
        map += "1 beginbfchar <" + hex(index + 1) + "> <";
        // A character beyond U+FFFF takes two UTF-16 units: U+1F600 becomes d83d and de00.
        for (const QChar unit : m_characters[index].text)
            map += hex(unit.unicode());
        map += "> endbfchar\n";
    }
    return map + "endcmap CMapName currentdict /CMap defineresource pop end end\n";
}

QByteArray HiddenFont::glyphMap() const
{
    // Code 0 gets glyph 0 and the used codes all get glyph 1, so three characters give 0, 1, 1, 1.
    return bigEndian({0}) + bigEndian({1}).repeated(m_characters.size());
}

QByteArray HiddenFont::program()
{
    constexpr int em = int(unitsPerEm);
    constexpr int glyphs = 2;
    const std::pair<QByteArray, QByteArray> tables[] = {
        {"glyf", bigEndian({0, 0})},
        {"head", bigEndian({1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5, 3, em}) + QByteArray(16, 0)
                     + bigEndian({0, 0, em, em, 0, 3, 2, 0, 0})},
        {"hhea", bigEndian({1, 0, em, 0, 0, em, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, glyphs})},
        {"hmtx", bigEndian({em / 2, 0, em / 2, 0})},
        {"loca", bigEndian({0, 0, 0})},
        {"maxp", bigEndian({1, 0, glyphs, 0, 0, 0, 0, 1}) + QByteArray(16, 0)},
    };
    constexpr qsizetype count = std::size(tables);
    constexpr qsizetype directoryBytes = 12 + 16 * count;

    // The largest power of two within 6 tables is 4, hence 64 as 4 * 16, 2 as its logarithm, and
    // 32 left over. From 8 tables on, 64 and 2 would no longer hold.
    QByteArray directory = bigEndian({1, 0, count, 64, 2, 16 * count - 64});
    QByteArray body;
    for (const auto& [tag, table] : tables) {
        const QByteArray padded = table.leftJustified((table.size() + 3) / 4 * 4, 0);
        const quint32 sum = checksum(padded);
        // The length given is the one before padding: loca has 6 bytes but takes up 8.
        directory += tag + bigEndian({sum >> 16, sum, 0, directoryBytes + body.size(), 0, table.size()});
        body += padded;
    }
    return directory + body;
}

} // namespace parvalo::Pdf
