/*
 * Writes out list labels and converts between documents and plain text. Document::text() puts each
 * item's label, built with numeral(), before the paragraph's own text, and takes its paragraphs
 * from paragraphs(), which flattens tables row by row. Document::plain() goes the other way but
 * makes no list items, so a label in its input stays ordinary text.
 */
#include "platform/richtext/Document.h"

namespace parvalo::RichText {
namespace {

/// Beyond this, letters and Roman numerals are no longer readable.
constexpr int largestSpelledNumber = 3999;

QString letters(int number)
{
    // After z the letter is repeated: 27 gives "aa" and 53 "aaa". The number has to be at least 1,
    // which numeral() sees to.
    constexpr int alphabet = 26;
    return QString((number - 1) / alphabet + 1, QChar(u'a' + (number - 1) % alphabet));
}

QString roman(int number)
{
    // Values have to fall, with pairs such as "iv" in their place among them, because the largest
    // that fits is taken first: 14 gives "x" and then "iv".
    constexpr std::pair<int, QStringView> signs[] = {
        {1000, u"m"}, {900, u"cm"}, {500, u"d"}, {400, u"cd"}, {100, u"c"}, {90, u"xc"}, {50, u"l"},
        {40, u"xl"},  {10, u"x"},   {9, u"ix"},  {5, u"v"},    {4, u"iv"},  {1, u"i"},
    };
    QString text;
    for (const auto& [value, sign] : signs) {
        for (; number >= value; number -= value)
            text += sign;
    }
    return text;
}

} // namespace

QString numeral(int number, Marker marker)
{
    if (number < 1 || number > largestSpelledNumber)
        return QString::number(number);
    switch (marker) {
    case Marker::lowerLetter: return letters(number);
    case Marker::upperLetter: return letters(number).toUpper();
    case Marker::lowerRoman: return roman(number);
    case Marker::upperRoman: return roman(number).toUpper();
    default: return QString::number(number);
    }
}

QString ListItem::label() const
{
    constexpr QStringView bullets = u"•◦▪";
    // Deeper levels go through the bullets again: level 4 gives 4 % 3 = 1, the same as level 1.
    if (marker == Marker::bullet)
        return bullets[level % bullets.size()];
    return prefix + numeral(number, marker) + suffix;
}

bool ListItem::follows(const ListItem& other) const
{
    if (level != other.level || marker != other.marker)
        return false;
    // "2.5)" follows "2.4)", but "3.5)" doesn't, as its prefix differs. The numbers of bullets
    // don't count.
    return marker == Marker::bullet || (number == other.number + 1 && prefix == other.prefix && suffix == other.suffix);
}

QString Paragraph::text() const
{
    QString text;
    for (const Span& span : spans)
        text += span.text;
    return text;
}

Document Document::plain(const QString& text, const Font& font)
{
    // Pairs have to be replaced before single carriage returns, or each pair would end two lines.
    QStringList lines = QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').split(u'\n');
    // So "a\n" gives one paragraph, "a\n\n" gives two, and an empty text gives none.
    if (lines.last().isEmpty())
        lines.removeLast();
    Document document;
    for (const QString& line : lines)
        document.blocks.append(Paragraph{.spans = {{.text = line, .look = {.font = font}}}});
    return document;
}

QList<Paragraph> Document::paragraphs() const
{
    QList<Paragraph> all;
    for (const Block& block : blocks) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            all.append(*paragraph);
            continue;
        }
        for (const auto& row : std::get<Table>(block).rows) {
            for (const Cell& cell : row)
                all.append(cell.paragraphs);
        }
    }
    return all;
}

QString Document::text() const
{
    QString text;
    for (const Paragraph& paragraph : paragraphs()) {
        if (paragraph.style.item)
            text += paragraph.style.item->label() + u'\t';
        text += paragraph.text() + u'\n';
    }
    return text;
}

} // namespace parvalo::RichText
