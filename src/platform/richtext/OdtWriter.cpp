/*
 * Writes a document as an OpenDocument text, a ZIP package of XML parts and pictures. The blocks
 * are walked first: they add markup to the body and register the styles, list styles and pictures
 * they use, which yields the names that the markup refers to. Only then is the content part put
 * together, since the style definitions stand before the body but aren't complete until the body
 * is. Styles are registered as their own XML text, so equal formatting shares one definition.
 */
#include "platform/base/Cancellation.h"
#include "platform/richtext/Writers.h"
#include "platform/richtext/Writing.h"
#include "platform/richtext/ZipWriter.h"

namespace parvalo::RichText {
namespace {

constexpr QStringView mediaType = u"application/vnd.oasis.opendocument.text";
// Starts with a space, as officePart() puts it right after the name of the root element.
constexpr QStringView rootAttributes = uR"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
                                       uR"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"
                                       uR"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
                                       uR"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
                                       uR"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
                                       uR"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")"
                                       uR"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
                                       uR"( xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.2")";
constexpr QStringView cellStyle =
    uR"(style:family="table-cell"><style:table-cell-properties fo:padding="3pt" fo:border="0.5pt solid #808080"/>)";

QString officePart(QStringView root, const QString& content)
{
    // One arg() call replaces all markers in a single pass. With chained calls, a %1 in the
    // document's own text would be taken for a marker.
    return u"%1<office:%2%3>%4</office:%2>"_s.arg(xmlDeclaration, root, rootAttributes, content);
}

QString manifestEntry(const QString& path, const QString& type)
{
    return uR"(<manifest:file-entry manifest:full-path="%1" manifest:media-type="%2"/>)"_s.arg(path, type);
}

QString commonStyles()
{
    QString xml = uR"(<office:styles><style:style style:name="Standard" style:family="paragraph"/>)"_s;
    for (int level = 1; level <= ParagraphStyle::headingLevels; ++level) {
        // Heading_20_1 is the encoded form of the name Heading 1. styleOf() builds the same names
        // for the parents of heading styles, so the two must match.
        xml += uR"(<style:style style:name="Heading_20_%1" style:display-name="Heading %1" style:family="paragraph")"
               uR"( style:parent-style-name="Standard" style:default-outline-level="%1">)"
               uR"(<style:paragraph-properties fo:keep-with-next="always"/></style:style>)"_s.arg(level);
    }
    return xml
           + uR"(</office:styles><office:automatic-styles><style:page-layout style:name="A4">)"
             uR"(<style:page-layout-properties fo:page-width="%1" fo:page-height="%2" fo:margin-top="%3")"
             uR"( fo:margin-bottom="%3" fo:margin-left="%3" fo:margin-right="%3"/></style:page-layout>)"
             uR"(</office:automatic-styles><office:master-styles>)"
             uR"(<style:master-page style:name="Standard" style:page-layout-name="A4"/></office:master-styles>)"_s.arg(
                 pointText(pageSize.width()), pointText(pageSize.height()), pointText(pageMargin));
}

/// The property for Western, Asian and complex scripts alike.
QString forAllScripts(QStringView property, const QString& value)
{
    return uR"( fo:%1="%2" style:%1-asian="%2" style:%1-complex="%2")"_s.arg(property, value);
}

// The result is also the key in the register. The link is left out, so spans that differ only in
// their link share a style. The text ends after the properties, with the style element still open
// for content() to close.
QString styleOf(const Look& look)
{
    QString xml =
        uR"(style:family="text"><style:text-properties fo:font-family="'%1'")"_s.arg(escaped(look.font.family))
        + forAllScripts(u"font-size", pointText(look.font.size));
    if (look.font.isBold)
        xml += forAllScripts(u"font-weight", u"bold"_s);
    if (look.font.isItalic)
        xml += forAllScripts(u"font-style", u"italic"_s);
    if (look.isUnderlined)
        xml += uR"( style:text-underline-style="solid")";
    if (look.isStruck)
        xml += uR"( style:text-line-through-style="solid")";
    if (look.script != Script::normal)
        xml += uR"( style:text-position="%1 58%")"_s.arg(look.script == Script::raised ? u"super"_s : u"sub"_s);
    if (look.colour)
        xml += uR"( fo:color="#%1")"_s.arg(hexDigits(*look.colour));
    if (look.background)
        xml += uR"( fo:background-color="#%1")"_s.arg(hexDigits(*look.background));
    return xml + u"/>"_s;
}

QString styleOf(const Paragraph& paragraph)
{
    // Indexed by the value of the alignment, so the names must keep the order of the enumerators.
    constexpr QStringView alignments[] = {u"start", u"center", u"end", u"justify"};
    const ParagraphStyle& style = paragraph.style;
    // A heading of level 2 has Heading_20_2 as its parent and is kept with the next paragraph
    // through it; level 0 is plain text and hangs on Standard.
    QString xml =
        uR"(style:family="paragraph" style:parent-style-name="%1"><style:paragraph-properties)"
        uR"( fo:text-align="%2" fo:margin-top="%3" fo:margin-bottom="%4")"_s.arg(
            style.heading > 0 ? u"Heading_20_%1"_s.arg(style.heading) : u"Standard"_s,
            alignments[int(alignmentOnPage(paragraph))], pointText(style.spaceBefore), pointText(style.spaceAfter));
    if (style.indent != 0 || style.firstLineIndent != 0)
        xml += uR"( fo:margin-left="%1" fo:text-indent="%2")"_s.arg(pointText(style.indent),
                                                                    pointText(style.firstLineIndent));
    if (style.startsPage)
        xml += uR"( fo:break-before="page")";
    if (paragraph.isRightToLeft())
        xml += uR"( style:writing-mode="rl-tb")";
    return xml + u"/>"_s;
}

QString listLevel(const ListItem& item)
{
    // Indexed by the marker's value; the blank fills the place of the bullet, which has no number
    // format. The assertion catches a marker added without its character, but not a change of
    // order.
    constexpr QStringView formats = u" 1aAiI";
    static_assert(size_t(formats.size()) == markerCount);
    const bool isBullet = item.marker == Marker::bullet;
    const QString label =
        isBullet
            ? uR"(text:bullet-char="%1")"_s.arg(item.label())
            : uR"(style:num-format="%1" style:num-prefix="%2" style:num-suffix="%3" text:start-value="%4")"_s.arg(
                formats[int(item.marker)], escaped(item.prefix), escaped(item.suffix), QString::number(item.number));
    // Levels count from 0 in the item and from 1 in the file. The space before and the label's
    // width add up to the item's indent: with a step of 18 and an indent of 36, they are 18 points
    // each.
    return uR"(<text:list-level-style-%1 text:level="%2" %3><style:list-level-properties text:space-before="%4")"
           uR"( text:min-label-width="%5"/></text:list-level-style-%1>)"_s.arg(
               isBullet ? u"bullet"_s : u"number"_s, QString::number(item.level + 1), label,
               pointText(item.indent() - ListItem::indentStep), pointText(ListItem::indentStep));
}

/// Readers collapse white space, so all but a single space after a letter is spelled out.
QString spelledOut(const QString& text, bool& isAfterSpace)
{
    QString xml;
    // Escaping comes first, as it would otherwise mangle the elements added here. Of two spaces
    // between letters, the first stays a plain space and the second becomes a text:s element.
    for (const QChar unit : escaped(text)) {
        if (unit == u'\t')
            xml += u"<text:tab/>";
        else if (unit == QChar::LineSeparator)
            xml += u"<text:line-break/>";
        else if (unit == u' ' && isAfterSpace)
            xml += u"<text:s/>";
        else
            xml += unit;
        // Tabs and line separators count as space too, so a space after one is spelled out. The
        // flag outlives the call and carries over to the paragraph's next span.
        isAfterSpace = unit.isSpace();
    }
    return xml;
}

class OdtWriter {
public:
    QByteArray write(const Document& document)
    {
        for (const Block& block : document.blocks)
            std::visit([this](const auto& content) { add(content); }, block);
        m_body += m_lists.moveTo({});

        ZipWriter zip;
        // The format wants the type first in the package and uncompressed, so that it can be
        // recognised from the leading bytes.
        zip.addStored(u"mimetype"_s, mediaType.toUtf8());
        zip.addCompressed(u"content.xml"_s, officePart(u"document-content", content()));
        zip.addCompressed(u"styles.xml"_s, officePart(u"document-styles", commonStyles()));
        QString manifest = manifestEntry(u"/"_s, mediaType.toString()) + manifestEntry(u"content.xml"_s, u"text/xml"_s)
                           + manifestEntry(u"styles.xml"_s, u"text/xml"_s);
        for (const Picture* picture : m_pictures.values()) {
            zip.addStored(pathOf(picture), picture->bytes);
            manifest += manifestEntry(pathOf(picture), u"image/"_s + picture->format());
        }
        zip.addCompressed(u"META-INF/manifest.xml"_s,
                          uR"(%1<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0")"
                          uR"( manifest:version="1.2">%2</manifest:manifest>)"_s.arg(xmlDeclaration, manifest));
        return zip.finish();
    }

private:
    QString content() const
    {
        QString xml = u"<office:automatic-styles>"_s;
        // The position in values() has to equal what indexOf() returned, because the names in the
        // body were built from it: the first style registered is S0 in both places.
        for (qsizetype index = 0; const QString& style : m_styles.values())
            xml += uR"(<style:style style:name="S%1" %2</style:style>)"_s.arg(QString::number(index++), style);
        for (qsizetype index = 0; const QString& levels : m_listStyles.values())
            xml += uR"(<text:list-style style:name="L%1">%2</text:list-style>)"_s.arg(QString::number(index++), levels);
        return xml + u"</office:automatic-styles><office:body><office:text>"_s + m_body
               + u"</office:text></office:body>"_s;
    }

    // A lookup with a side effect: a style not met before is registered and so gets its definition
    // in content().
    QString nameOf(const QString& style) { return u"S%1"_s.arg(m_styles.indexOf(style)); }

    QString pathOf(const Picture* picture)
    {
        // Pictures are told apart by address: one object used twice is one file, while two objects
        // with equal bytes are two.
        return u"Pictures/%1.%2"_s.arg(m_pictures.indexOf(picture)).arg(picture->format());
    }

    QString openList(const ListItem& item)
    {
        QString levels;
        // The list style describes the levels up to the item's own. For an item at level 2, levels
        // 0 and 1 come from default items and level 2 from the item itself. The start value is
        // part of a numbered level's text, so lists that begin at different numbers get different
        // styles.
        for (int level = 0; level < item.level; ++level)
            levels += listLevel({.level = level});
        return uR"(<text:list text:style-name="L%1">)"_s.arg(m_listStyles.indexOf(levels + listLevel(item)));
    }

    QString markup(const Span& span, bool& isAfterSpace)
    {
        if (!span.picture) {
            return uR"(<text:span text:style-name="%1">%2</text:span>)"_s.arg(nameOf(styleOf(span.look)),
                                                                              spelledOut(span.text, isAfterSpace));
        }
        return uR"(<draw:frame text:anchor-type="as-char" svg:width="%1" svg:height="%2"><draw:image xlink:href="%3")"
               uR"( xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/></draw:frame>)"_s.arg(
                   pointText(span.pictureSize.width()), pointText(span.pictureSize.height()),
                   pathOf(span.picture.get()));
    }

    void add(const Paragraph& paragraph)
    {
        checkCancellation();
        const int heading = paragraph.style.heading;
        // Must come before the start tag, since it opens or closes the lists around this
        // paragraph.
        m_body += m_lists.moveTo(paragraph.style.item);
        m_body += heading > 0 ? uR"(<text:h text:outline-level="%1")"_s.arg(heading) : u"<text:p"_s;
        m_body += uR"( text:style-name="%1">)"_s.arg(nameOf(styleOf(paragraph)));
        // A paragraph starts as if after a space, because readers would drop a plain space at its
        // very beginning.
        bool isAfterSpace = true;
        for (const Span& span : paragraph.spans) {
            const QString xml = markup(span, isAfterSpace);
            if (span.look.link.isEmpty())
                m_body += xml;
            else
                m_body +=
                    uR"(<text:a xlink:type="simple" xlink:href="%1">%2</text:a>)"_s.arg(escaped(span.look.link), xml);
        }
        m_body += heading > 0 ? u"</text:h>"_s : u"</text:p>"_s;
    }

    void add(const Table& table)
    {
        // The columns are gathered ahead of the table's start tag, whose style needs their total:
        // widths of 100 and 150 give a table of 250 points. Columns of equal width share a style.
        double tableWidth = 0;
        QString columns;
        for (const double width : table.columnWidths) {
            tableWidth += width;
            columns += uR"(<table:table-column table:style-name="%1"/>)"_s.arg(
                nameOf(uR"(style:family="table-column"><style:table-column-properties style:column-width="%1"/>)"_s.arg(
                    pointText(width))));
        }
        const QString style = uR"(style:family="table"><style:table-properties style:width="%1" table:align="left")"
                              uR"( table:border-model="collapsing"/>)"_s.arg(pointText(tableWidth));
        m_body += m_lists.moveTo({}) + uR"(<table:table table:style-name="%1">)"_s.arg(nameOf(style)) + columns;
        for (const auto& row : table.rows) {
            m_body += u"<table:table-row>";
            for (const Cell& cell : row)
                add(cell);
            m_body += u"</table:table-row>";
        }
        m_body += u"</table:table>";
    }

    void add(const Cell& cell)
    {
        m_body += uR"(<table:table-cell table:style-name="%1" table:number-columns-spanned="%2">)"_s.arg(
            nameOf(cellStyle.toString()), QString::number(cell.columns));
        for (const Paragraph& paragraph : cell.paragraphs)
            add(paragraph);
        // A list can't reach beyond its cell, so it is closed before the end tag.
        m_body += m_lists.moveTo({}) + u"</table:table-cell>"_s;
        // Covered cells keep the row's count of columns: a cell over 3 columns is followed by one
        // covered cell repeated 2 times.
        if (cell.columns > 1)
            m_body += uR"(<table:covered-table-cell table:number-columns-repeated="%1"/>)"_s.arg(cell.columns - 1);
    }

    QString m_body;
    Register<QString> m_styles; ///< Each from its family on, and without its end tag.
    Register<QString> m_listStyles;
    Register<const Picture*> m_pictures;
    // The first callback holds this, so a writer mustn't be copied or moved: the copy's lists
    // would register their styles with the original.
    ListNesting m_lists{{[this](const ListItem& item) { return openList(item); },
                         [](const ListItem&) { return u"</text:list>"_s; }, u"<text:list-item>"_s,
                         u"</text:list-item>"_s}};
};

} // namespace

QByteArray writeOdt(const Document& document)
{
    // Takes a new writer for each document, as write() adds to the body and the registers without
    // ever resetting them.
    return OdtWriter().write(document);
}

} // namespace parvalo::RichText
