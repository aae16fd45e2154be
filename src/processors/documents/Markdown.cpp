#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"
#include "processors/documents/Documents.h"

#include <map>

namespace parvalo::Documents {
namespace {

using RichText::Paragraph;
using RichText::Span;

/// Sizes are compared as whole numbers, so that one that lies exactly on a threshold falls on the right side of it.
qint64 hundredths(double size)
{
    return qRound64(size * 100);
}

qint64 bodySize(const QList<Paragraph>& paragraphs)
{
    std::map<qint64, qsizetype> lengths;
    for (const Paragraph& paragraph : paragraphs) {
        for (const Span& span : paragraph.spans)
            lengths[hundredths(span.look.font.size)] += span.text.size();
    }
    const auto commonest = std::ranges::max_element(lengths, {}, [](const auto& entry) { return entry.second; });
    return commonest == lengths.end() ? hundredths(RichText::Font().size) : commonest->first;
}

/// Marks that closed at the start of a line, after a break, would be read as text.
bool isSpaceOrBreak(char32_t codePoint)
{
    return Unicode::isSpaceOrTab(codePoint) || codePoint == QChar::LineSeparator;
}

QString emphasised(QString piece, const RichText::Font& font)
{
    piece.remove(u'\n');
    const QStringView core = Unicode::trimmedView(piece, isSpaceOrBreak);
    if (core.isEmpty())
        return piece;
    const qsizetype start = core.data() - piece.constData();
    const qsizetype end = start + core.size();
    const QString marks((font.isItalic ? 1 : 0) + (font.isBold ? 2 : 0), u'*');
    return piece.insert(end, marks).insert(start, marks);
}

/// A line break within a paragraph, as in an address, becomes a hard break: a backslash before the line's end. The
/// lines after it are indented as far as the first one's text, so that they stay in its list item.
QString withHardBreaks(const QString& text, qsizetype indent)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(QChar::LineSeparator))
        lines.append(Unicode::trimSpaces(line));
    // At either end of a paragraph, the backslash would be read as text.
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    QString joined;
    for (const QString& line : std::as_const(lines)) {
        if (!joined.isEmpty()) {
            // After a backslash of the text, one more would only make it literal: two spaces break the line instead.
            joined.append(joined.endsWith(u'\\') ? u"  \n"_s : u"\\\n"_s).append(QString(indent, u' '));
        }
        joined.append(line);
    }
    return joined;
}

/// A heading is one line in Markdown, so a line break within one becomes a space.
QString headingText(const QString& text)
{
    QStringList words;
    for (const QStringView line : QStringView(text).split(QChar::LineSeparator, Qt::SkipEmptyParts)) {
        if (const QString trimmed = Unicode::trimSpaces(line); !trimmed.isEmpty())
            words.append(trimmed);
    }
    return words.join(u' ');
}

QString listLine(const RichText::ListItem& item, const QString& text, const RichText::Look& look)
{
    // Only with white space after it is a sign or a number a marker: "-5 °C" and "1.5 kg" are the item's own text.
    static const Regex typedMarker(uR"(^\s*(?:[•◦▪‣]\s*|(?:[\-*]|\d+[.)])\s+))"_s);
    const QString marker =
        QString(2 * item.level, u' ') + (item.marker == RichText::Marker::decimal ? u"1. "_s : u"- "_s);
    const QString itemText = Unicode::trimSpaces(runs({{typedMarker.replaced(text, u""), look}}));
    return marker + withHardBreaks(itemText, marker.size());
}

QString lineOf(const Paragraph& paragraph, const QString& text, qint64 body)
{
    const RichText::Look& first = std::ranges::find_if_not(paragraph.spans, &QString::isEmpty, &Span::text)->look;
    if (paragraph.style.item)
        return listLine(*paragraph.style.item, text, first);
    const qint64 hundredfold = hundredths(first.font.size) * 100;
    if (hundredfold >= 160 * body)
        return u"# "_s + headingText(text);
    if (hundredfold >= 130 * body)
        return u"## "_s + headingText(text);
    if (hundredfold > 105 * body)
        return u"### "_s + headingText(text);
    return withHardBreaks(Unicode::trimSpaces(runs(paragraph.spans)), 0);
}

} // namespace

QString runs(const QList<Span>& spans)
{
    QString result;
    for (qsizetype index = 0; index < spans.size();) {
        const RichText::Font& font = spans[index].look.font;
        QString piece;
        for (; index < spans.size() && (spans[index].look.font == font || spans[index].text.isEmpty()); ++index)
            piece += spans[index].text;
        result += emphasised(piece, font);
    }
    return result;
}

QString markdown(const RichText::Document& document)
{
    const QList<Paragraph> paragraphs = document.paragraphs();
    const qint64 body = bodySize(paragraphs);
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs) {
        const QString text = Unicode::trimSpaces(paragraph.text());
        const QString line = text.isEmpty() ? text : lineOf(paragraph, text, body);
        const bool continuesList = line.startsWith(u'-') || line.startsWith(u"1.");
        if (!lines.isEmpty() && !lines.last().isEmpty() && !continuesList)
            lines.append(QString());
        if (!line.isEmpty())
            lines.append(line);
    }
    return Unicode::trimmedView(lines.join(u'\n'), Unicode::isLineBreak).toString() + u'\n';
}

} // namespace parvalo::Documents
