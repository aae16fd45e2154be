/*
 * Builds an RTF file from small functions that each return a piece of markup, and a class that
 * joins the pieces. The body is written first, because fonts, colours and lists get their numbers
 * as paragraphs refer to them. The tables that declare those numbers are built afterwards and put
 * in front of the body. Blocks must be added in document order, and a writer object serves one
 * document, as its body and registers are not reset.
 */
#include "platform/base/Cancellation.h"
#include "platform/richtext/Writers.h"
#include "platform/richtext/Writing.h"

namespace parvalo::RichText {
namespace {

// Nothing ends the number here, so a caller must go on with a backslash, a brace, a space or
// another character that can't belong to it.
QByteArray word(const char* name, qint64 value)
{
    return '\\' + QByteArray(name) + QByteArray::number(value);
}

QByteArray length(const char* name, double points)
{
    return word(name, qRound(points * twipsPerPoint));
}

QByteArray byteEscape(qsizetype byte)
{
    return "\\'" + QByteArray(1, char(byte)).toHex();
}

QByteArray encoded(QStringView text)
{
    QByteArray rtf;
    for (const QChar unit : text) {
        if (unit == u'\\' || unit == u'{' || unit == u'}')
            rtf.append('\\').append(unit.toLatin1());
        else if (unit == u'\t')
            rtf += "\\tab ";
        else if (unit == QChar::LineSeparator)
            rtf += "\\line ";
        else if (unit > u'~')
            rtf += word("u", qint16(unit.unicode())) + byteEscape('?');
        else if (unit >= u' ')
            rtf += unit.toLatin1();
    }
    return rtf;
}

// The list table and the paragraphs both take their indents from here, so the two agree. The
// negative first-line indent hangs the label to the left of the text.
QByteArray listIndents(const ListItem& item)
{
    return length("fi", -ListItem::indentStep) + length("li", item.indent());
}

QByteArray listLevel(const ListItem& item)
{
    // Indexed by the marker's value, so the entries must keep the order of that enumeration; the
    // assertion checks only their count.
    constexpr int formats[] = {23, 0, 4, 3, 2, 1};
    static_assert(std::size(formats) == markerCount);
    const bool isBullet = item.marker == Marker::bullet;
    // The label starts with its length; a byte stands for the number, and its place is listed apart.
    const QByteArray label = isBullet ? byteEscape(1) + encoded(item.label())
                                      : byteEscape(item.prefix.size() + 1 + item.suffix.size()) + encoded(item.prefix)
                                            + byteEscape(item.level) + encoded(item.suffix);
    // With the prefix "(" and the suffix ")" at level 0, the label is \'03(\'00) and the number's
    // place is \'02, counted from 1 after the length byte.
    return "{\\listlevel" + word("levelnfc", formats[int(item.marker)]) + word("levelstartat", item.number)
           + "\\levelfollow0{\\leveltext" + label + ";}{\\levelnumbers"
           + (isBullet ? QByteArray() : byteEscape(item.prefix.size() + 1)) + ";}" + listIndents(item) + '}';
}

QByteArray listTables(const QList<ListItem>& lists)
{
    QByteArray definitions;
    QByteArray uses;
    // The same number, from 1, serves as template, list and override, and matches what
    // ListRegister returned for the \ls of the paragraphs.
    for (qsizetype number = 1; const ListItem& first : lists) {
        definitions += "{\\list" + word("listtemplateid", number);
        for (int level = 0; level < ListItem::levelCount; ++level)
            definitions += listLevel(level == first.level ? first : ListItem{.level = level});
        definitions += word("listid", number) + "}\n";
        uses += "{\\listoverride" + word("listid", number) + "\\listoverridecount0" + word("ls", number) + '}';
        ++number;
    }
    return lists.isEmpty() ? QByteArray()
                           : "{\\*\\listtable\n" + definitions + "}{\\*\\listoverridetable" + uses + "}\n";
}

// A style's number is its heading level, with 0 for normal text, which lets formatOf refer to it
// without a lookup.
QByteArray styleSheet()
{
    QByteArray rtf = "{\\stylesheet{\\s0 Normal;}";
    for (int level = 1; level <= ParagraphStyle::headingLevels; ++level)
        rtf +=
            '{' + word("s", level) + word("outlinelevel", level - 1) + " heading " + QByteArray::number(level) + ";}";
    return rtf + "}\n";
}

QByteArray pictureOf(const Span& span)
{
    const Picture& picture = *span.picture;
    // The goal sizes are in twips and set how large the picture appears. The space ends the last
    // control word, as the hexadecimal digits after it would otherwise be read as part of its
    // number.
    return "{\\pict" + QByteArray(picture.isJpeg ? "\\jpegblip" : "\\pngblip") + word("picw", picture.pixels.width())
           + word("pich", picture.pixels.height()) + length("picwgoal", span.pictureSize.width())
           + length("pichgoal", span.pictureSize.height()) + ' ' + picture.bytes.toHex() + '}';
}

class RtfWriter {
public:
    QByteArray write(const Document& document)
    {
        // Registers the default font first, so that it gets number 0, which \deff0 names.
        m_fonts.indexOf(Font().family);
        for (const Block& block : document.blocks)
            std::visit([this](const auto& content) { add(content); }, block);
        // A table must not end the document, so an empty paragraph follows it.
        if (m_body.endsWith("\\row\n"))
            add(Paragraph());
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + fontsAndColours() + styleSheet()
               + listTables(m_lists.lists()) + length("paperw", pageSize.width()) + length("paperh", pageSize.height())
               + length("margl", pageMargin) + length("margr", pageMargin) + length("margt", pageMargin)
               + length("margb", pageMargin) + '\n' + m_body + "}\n";
    }

private:
    QByteArray fontsAndColours() const
    {
        QByteArray rtf = "{\\fonttbl";
        for (qsizetype index = 0; QString family : m_fonts.values())
            rtf += '{' + word("f", index++) + "\\fnil " + encoded(family.remove(u';')) + ";}";
        // The lone semicolon is an empty entry 0, the automatic colour, so registered colours
        // start at 1 and runOf adds 1 to their index. For 0xff8000 the entry reads
        // \red255\green128\blue0.
        rtf += "}\n{\\colortbl;";
        for (const quint32 colour : m_colours.values())
            rtf += word("red", colour >> 16) + word("green", colour >> 8 & 0xFF) + word("blue", colour & 0xFF) + ';';
        return rtf + "}\n";
    }

    QByteArray runOf(const Span& span)
    {
        const Look& look = span.look;
        const std::pair<bool, const char*> switches[] = {
            {look.font.isBold, "\\b"},
            {look.font.isItalic, "\\i"},
            {look.isUnderlined, "\\ul"},
            {look.isStruck, "\\strike"},
            {look.script == Script::raised, "\\super"},
            {look.script == Script::lowered, "\\sub"},
        };
        // Sizes count in half points, so 10.5 becomes 21. The braces keep the look from reaching
        // the next run.
        QByteArray rtf = '{' + word("f", m_fonts.indexOf(look.font.family)) + word("fs", qRound(look.font.size * 2));
        for (const auto& [isOn, name] : switches)
            rtf += isOn ? name : "";
        if (look.colour)
            rtf += word("cf", m_colours.indexOf(*look.colour) + 1);
        if (look.background)
            rtf += word("chcbpat", m_colours.indexOf(*look.background) + 1);
        return rtf + ' ' + encoded(span.text) + '}';
    }

    QByteArray formatOf(const Paragraph& paragraph)
    {
        constexpr const char* alignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        const ParagraphStyle& style = paragraph.style;
        QByteArray rtf = word("s", style.heading) + length("sb", style.spaceBefore) + length("sa", style.spaceAfter);
        if (style.heading > 0)
            rtf += word("outlinelevel", style.heading - 1) + "\\keepn";
        if (paragraph.isRightToLeft())
            rtf += "\\rtlpar";
        rtf += alignments[int(alignmentOnPage(paragraph))];
        if (style.startsPage)
            rtf += "\\pagebb";
        if (!style.item)
            return rtf + length("li", style.indent) + length("fi", style.firstLineIndent);
        // \listtext holds the finished label for readers that don't know lists. Calling listOf
        // changes the register, so it must happen once for each item.
        return rtf + word("ls", m_lists.listOf(*style.item)) + word("ilvl", style.item->level)
               + listIndents(*style.item) + "{\\listtext " + encoded(style.item->label()) + "\\tab}";
    }

    void add(const Paragraph& paragraph, const char* start = "", const char* end = "\\par")
    {
        checkCancellation();
        // \pard and \plain clear what the paragraph before set.
        m_body += "\\pard\\plain" + (start + formatOf(paragraph));
        for (const Span& span : paragraph.spans) {
            const QByteArray content = span.picture ? pictureOf(span) : runOf(span);
            if (span.look.link.isEmpty()) {
                m_body += content;
            } else {
                // The address stands in quotation marks, so one inside it is written as %22.
                const QByteArray link = encoded(QString(span.look.link).replace(u'"', u"%22"_s));
                m_body += "{\\field{\\*\\fldinst{HYPERLINK \"" + link + "\"}}{\\fldrslt" + content + "}}";
            }
        }
        m_isAfterItem = paragraph.style.item.has_value();
        m_body.append(end).append('\n');
    }

    void add(const Table& table)
    {
        // Tables that touch would become one, and some readers lose the end of a list that touches a table.
        if (m_body.endsWith("\\row\n") || m_isAfterItem)
            add(Paragraph{.spans = {{u" "_s}}});
        for (const auto& row : table.rows) {
            m_body += "\\trowd\\trgaph60";
            double edge = 0;
            for (const Cell& cell : row) {
                for (const char side : {'t', 'l', 'b', 'r'})
                    m_body.append("\\clbrdr").append(side).append("\\brdrs\\brdrw10");
                // Each \cellx gives a right edge, not a width: cells of 100 and 50 points give
                // 2000 and 3000. Rounding the running sum keeps rounding errors from adding up.
                m_body += length("cellx", edge += cell.width);
            }
            for (const Cell& cell : row) {
                for (const Paragraph& paragraph : cell.paragraphs)
                    add(paragraph, "\\intbl", &paragraph == &cell.paragraphs.last() ? "\\cell" : "\\par");
            }
            m_body += "\\row\n";
        }
    }

    QByteArray m_body;
    Register<QString> m_fonts;
    Register<quint32> m_colours;
    ListRegister m_lists;
    bool m_isAfterItem = false;
};

} // namespace

QByteArray writeRtf(const Document& document)
{
    return RtfWriter().write(document);
}

} // namespace parvalo::RichText
