/*
 * Writes a document as a single HTML page. The body is built first, block by block, and the
 * declarations met on the way are registered as numbered classes. The head is joined on
 * afterwards, when the classes are known, so a writer serves for one document. Lists are opened
 * and closed through ListNesting, which has to be told about a paragraph before its tag is
 * written.
 */
#include "platform/base/Cancellation.h"
#include "platform/richtext/Writers.h"
#include "platform/richtext/Writing.h"

namespace parvalo::RichText {
namespace {

// The style element stays open for the classes that write() adds. object-fit keeps a picture's
// proportions where max-width narrows it.
constexpr QStringView head =
    u"<html>\n<head>\n<meta charset=\"UTF-8\">\n<title></title>\n<style>\n"
    u"p, li, h1, h2, h3, h4, h5, h6 { margin: 0; font-weight: normal; white-space: pre-wrap }\n"
    u"ul, ol { margin: 0; white-space: normal }\n"
    u"table { border-collapse: collapse }\n"
    u"td { border: 1px solid #808080; padding: 2pt 4pt; vertical-align: top }\n"
    u"img { max-width: 100%; object-fit: contain }\n";

QString wrapped(QStringView tag, const QString& content)
{
    return u"<%1>%2</%1>"_s.arg(tag, content);
}

/// Only what can't end the rule or the style sheet.
QString familyName(QString family)
{
    return family.removeIf([](QChar unit) { return !unit.isLetterOrNumber() && unit != u' ' && unit != u'-'; });
}

// Equal looks have to give the same string, since it is the key under which they share a class.
QString declarationsOf(const Look& look)
{
    QString css = u"font-family: '%1'; font-size: %2"_s.arg(familyName(look.font.family), pointText(look.font.size));
    if (look.colour)
        css += u"; color: #"_s + hexDigits(*look.colour);
    if (look.background)
        css += u"; background: #"_s + hexDigits(*look.background);
    return css;
}

QString declarationsOf(const Paragraph& paragraph)
{
    // Indexed by the alignment's value, so the order of the names has to follow that type.
    constexpr QStringView alignments[] = {u"start", u"center", u"right", u"justify"};
    const ParagraphStyle& style = paragraph.style;
    QString css = u"margin-top: %1; margin-bottom: %2; margin-inline-start: %3; text-indent: %4; text-align: %5"_s.arg(
        pointText(style.spaceBefore), pointText(style.spaceAfter), pointText(style.indent),
        pointText(style.firstLineIndent), alignments[int(alignmentFromStart(paragraph))]);
    // The block's own font size sets the least height of its lines; without this, small text would
    // stand on lines of the browser's default size.
    if (!paragraph.spans.isEmpty())
        css += u"; font-size: "_s + pointText(paragraph.spans.first().look.font.size);
    if (style.startsPage)
        css += u"; page-break-before: always";
    return css;
}

ListNesting::Tags listTags()
{
    const auto open = [](const ListItem& item) {
        // The place in the string is the marker's value. The assertion catches a changed count but
        // not a changed order.
        constexpr QStringView types = u" 1aAiI";
        static_assert(size_t(types.size()) == markerCount);
        if (item.marker == Marker::bullet)
            return u"<ul>"_s;
        // A list that goes on after other text is opened anew, and start gives it the right
        // number, such as 5 after four items.
        return uR"(<ol type="%1" start="%2">)"_s.arg(types[int(item.marker)]).arg(item.number);
    };
    const auto close = [](const ListItem& item) { return item.marker == Marker::bullet ? u"</ul>"_s : u"</ol>"_s; };
    return {open, close, u"<li>"_s, u"</li>"_s};
}

class HtmlWriter {
public:
    QByteArray write(const Document& document)
    {
        for (const Block& block : document.blocks)
            std::visit([this](const auto& content) { add(content); }, block);
        leaveLists();
        QString html = head.toString();
        // The index has to agree with the number that classOf wrote into the body.
        for (qsizetype index = 0; const QString& declarations : m_classes.values())
            html += u".s%1 { %2 }\n"_s.arg(QString::number(index++), declarations);
        return (html + u"</style>\n</head>\n<body>\n"_s + m_body + u"</body>\n</html>\n"_s).toUtf8();
    }

private:
    QString classOf(const QString& declarations) { return uR"( class="s%1")"_s.arg(m_classes.indexOf(declarations)); }
    void leaveLists() { m_body += m_lists.moveTo({}); }

    QString markup(const Span& span)
    {
        if (span.picture) {
            const QSize pixels = (span.pictureSize / pointsPerPixel).toSize();
            return uR"(<img alt="" width="%1" height="%2" src="data:image/%3;base64,%4">)"_s.arg(
                QString::number(pixels.width()), QString::number(pixels.height()), span.picture->format(),
                QString::fromLatin1(span.picture->bytes.toBase64()));
        }
        const Look& look = span.look;
        // Listed from the innermost tag out, so bold raised text gets sup inside b.
        const std::pair<bool, QStringView> tags[] = {
            {look.script == Script::raised, u"sup"},
            {look.script == Script::lowered, u"sub"},
            {look.isStruck, u"s"},
            {look.isUnderlined, u"u"},
            {look.font.isItalic, u"i"},
            {look.font.isBold, u"b"},
        };
        // Escaping comes first, as it would turn the inserted break tags into text.
        QString html = escaped(span.text).replace(QChar::LineSeparator, u"<br>"_s);
        for (const auto& [applies, tag] : tags)
            html = applies ? wrapped(tag, html) : html;
        return u"<span%1>%2</span>"_s.arg(classOf(declarationsOf(look)), html);
    }

    void add(const Paragraph& paragraph)
    {
        checkCancellation();
        const ParagraphStyle& style = paragraph.style;
        const QString tag = style.heading > 0 ? u"h%1"_s.arg(style.heading) : u"p"_s;
        m_body += m_lists.moveTo(style.item) + u'<' + tag + classOf(declarationsOf(paragraph));
        m_body += paragraph.isRightToLeft() ? uR"( dir="rtl">)"_s : u">"_s;
        for (const Span& span : paragraph.spans) {
            const QString& link = span.look.link;
            // Both values go in with one arg call, so a %20 in the link isn't taken for a place to
            // fill.
            m_body += link.isEmpty() ? markup(span) : uR"(<a href="%1">%2</a>)"_s.arg(escaped(link), markup(span));
        }
        // Without a line break an empty paragraph would have no height.
        if (paragraph.spans.isEmpty())
            m_body += u"<br>";
        // An item's li is still open here and keeps white space, so a newline would show.
        m_body += u"</%1>"_s.arg(tag) + (style.item ? QString() : u"\n"_s);
    }

    void add(const Table& table)
    {
        leaveLists();
        m_body += u"<table>\n";
        for (const auto& row : table.rows) {
            m_body += u"<tr>\n";
            for (const Cell& cell : row) {
                m_body += uR"(<td colspan="%1" style="width: %2">)"_s.arg(cell.columns).arg(pointText(cell.width));
                for (const Paragraph& paragraph : cell.paragraphs)
                    add(paragraph);
                // Closes the lists of this cell, so that none runs on into the next.
                leaveLists();
                m_body += u"</td>\n";
            }
            m_body += u"</tr>\n";
        }
        m_body += u"</table>\n";
    }

    QString m_body;
    Register<QString> m_classes;
    ListNesting m_lists{listTags()};
};

} // namespace

QByteArray writeHtml(const Document& document)
{
    return HtmlWriter().write(document);
}

} // namespace parvalo::RichText
