/*
 * Writes a Document as a .docx file held in memory. write() turns the blocks into one growing
 * string of body XML, and on the way registers each list, link and picture that it meets.
 * package() then puts the body and its companion files into a zip and writes out those registers.
 * It has to run last, because the numbers given out while writing the body must match the ids in
 * the numbering and relationship files.
 */
#include "platform/base/Cancellation.h"
#include "platform/richtext/Writers.h"
#include "platform/richtext/Writing.h"
#include "platform/richtext/ZipWriter.h"

namespace parvalo::RichText {
namespace {

// Begins with a space, as wordPart puts it straight after the name of the root element.
constexpr QStringView namespaces =
    uR"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    uR"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    uR"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    uR"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
    uR"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture")";

// A picture's format() serves as its file extension, so each format that can occur needs a Default
// entry here. package() fills in %1, the prefix that the three overrides share.
constexpr QStringView contentTypes =
    uR"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    uR"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    uR"(<Default Extension="xml" ContentType="application/xml"/>)"
    uR"(<Default Extension="png" ContentType="image/png"/><Default Extension="jpeg" ContentType="image/jpeg"/>)"
    uR"(<Override PartName="/word/document.xml" ContentType="%1.document.main+xml"/>)"
    uR"(<Override PartName="/word/styles.xml" ContentType="%1.styles+xml"/>)"
    uR"(<Override PartName="/word/numbering.xml" ContentType="%1.numbering+xml"/></Types>)";

// %1 is the size, which both the frame and the picture inside it state. %2 numbers this drawing
// and %3 the stored picture, so one picture can appear in several drawings.
constexpr QStringView drawing =
    uR"(<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">)"
    uR"(<wp:extent %1/><wp:docPr id="%2" name="Picture %2"/><a:graphic>)"
    uR"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic>)"
    uR"(<pic:nvPicPr><pic:cNvPr id="%2" name="Picture %2"/><pic:cNvPicPr/></pic:nvPicPr>)"
    uR"(<pic:blipFill><a:blip r:embed="picture%3"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)"
    uR"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext %1/></a:xfrm><a:prstGeom prst="rect"/></pic:spPr>)"
    uR"(</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)";

// Escapes the value itself, so callers pass plain text. Both values go in through one arg call,
// which leaves a "%1" inside the value, as list labels have, untouched.
QString setting(QStringView name, const QString& value)
{
    return uR"(<w:%1 w:val="%2"/>)"_s.arg(name, escaped(value));
}

QString wordPart(QStringView root, const QString& content)
{
    // The content can hold list labels such as "%1." and any text of the document, so it must be
    // the last thing filled in or go in together with the rest, as here.
    return u"%1<w:%2%3>%4</w:%2>"_s.arg(xmlDeclaration, root, namespaces, content);
}

QString relationship(const QString& id, QStringView type, const QString& target)
{
    return uR"(<Relationship Id="%1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%2")"
           uR"( Target="%3"%4/>)"_s.arg(id, type, escaped(target),
                                        type == u"hyperlink" ? uR"( TargetMode="External")"_s : QString());
}

QString relationshipPart(const QString& content)
{
    return uR"(%1<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%2</Relationships>)"_s
        .arg(xmlDeclaration, content);
}

QString styles()
{
    // Sizes are in half points, so 24 means 12 points.
    QString xml = uR"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>)"
                  uR"(<w:rPr><w:sz w:val="24"/></w:rPr></w:style>)"_s;
    for (int level = 1; level <= ParagraphStyle::headingLevels; ++level) {
        // paragraphProperties refers to these ids, such as "Heading2". Outline levels count from
        // 0, so heading 2 has level 1. Bold and italic stay off here because runProperties writes
        // them only for spans that have them.
        xml += uR"(<w:style w:type="paragraph" w:styleId="Heading%1"><w:name w:val="heading %1"/>)"
               uR"(<w:basedOn w:val="Normal"/><w:pPr><w:keepNext/><w:outlineLvl w:val="%2"/></w:pPr>)"
               uR"(<w:rPr><w:b w:val="0"/><w:i w:val="0"/></w:rPr></w:style>)"_s.arg(level)
                   .arg(level - 1);
    }
    return xml;
}

QString listLevel(const ListItem& item)
{
    // Indexed by the value of Marker, so the order must follow that enumeration. The assertion
    // below checks only the number of entries.
    constexpr QStringView formats[] = {u"bullet",      u"decimal",    u"lowerLetter",
                                       u"upperLetter", u"lowerRoman", u"upperRoman"};
    static_assert(std::size(formats) == markerCount);
    // A numbered item at level 1 with the prefix "(" and the suffix ")" gives "(%2)", since
    // placeholders count levels from 1.
    const QString label = item.marker == Marker::bullet
                              ? item.label()
                              : item.prefix + u'%' + QString::number(item.level + 1) + item.suffix;
    return uR"(<w:lvl w:ilvl="%1">)"_s.arg(item.level) + setting(u"start", QString::number(item.number))
           + setting(u"numFmt", formats[int(item.marker)].toString()) + setting(u"lvlText", label)
           + uR"(<w:pPr><w:ind w:left="%1" w:hanging="%2"/></w:pPr></w:lvl>)"_s.arg(twips(item.indent()),
                                                                                    twips(ListItem::indentStep));
}

QString numbering(const QList<ListItem>& lists)
{
    // Kept apart because the format wants all definitions ahead of the first instance.
    QString definitions;
    QString instances;
    for (qsizetype index = 0; index < lists.size(); ++index) {
        // Ids start at 1, as a numId of 0 stands for no list. The numbers that paragraphProperties
        // gets from listOf have to agree with these.
        definitions += uR"(<w:abstractNum w:abstractNumId="%1">)"_s.arg(index + 1);
        // The levels above the item's own get default entries, so an item at level 2 is preceded
        // by levels 0 and 1.
        for (int level = 0; level < lists[index].level; ++level)
            definitions += listLevel({.level = level});
        definitions += listLevel(lists[index]) + u"</w:abstractNum>"_s;
        instances += uR"(<w:num w:numId="%1"><w:abstractNumId w:val="%1"/></w:num>)"_s.arg(index + 1);
    }
    return definitions + instances;
}

QString runProperties(const Span& span)
{
    const Look& look = span.look;
    // The elements below follow the order that the schema lays down for run properties, so a new
    // one has to go in at its place. The same holds for paragraphProperties.
    QString xml = uR"(<w:rPr><w:rFonts w:ascii="%1" w:hAnsi="%1" w:cs="%1"/>)"_s.arg(escaped(look.font.family));
    if (look.font.isBold)
        xml += u"<w:b/><w:bCs/>";
    if (look.font.isItalic)
        xml += u"<w:i/><w:iCs/>";
    if (look.isStruck)
        xml += u"<w:strike/>";
    if (look.colour)
        xml += setting(u"color", hexDigits(*look.colour));
    // Rounds to the nearest half point: 10.5 gives 21, and so does 10.3.
    const QString halfPoints = QString::number(qRound(look.font.size * 2));
    xml += setting(u"sz", halfPoints) + setting(u"szCs", halfPoints);
    if (look.isUnderlined)
        xml += setting(u"u", u"single"_s);
    if (look.background)
        xml += uR"(<w:shd w:val="clear" w:color="auto" w:fill="%1"/>)"_s.arg(hexDigits(*look.background));
    if (look.script != Script::normal)
        xml += setting(u"vertAlign", look.script == Script::raised ? u"superscript"_s : u"subscript"_s);
    return xml + u"</w:rPr>"_s;
}

QString textRun(const Span& span)
{
    const QString open = uR"(<w:t xml:space="preserve">)"_s;
    // Escaping has to come first, as it would otherwise spoil the elements put in for tabs and
    // line breaks. Each of those closes the text element and opens a new one after itself.
    QString text = escaped(span.text);
    text.replace(u'\t', u"</w:t><w:tab/>"_s + open).replace(QChar::LineSeparator, u"</w:t><w:br/>"_s + open);
    return u"<w:r>"_s + runProperties(span) + open + text + u"</w:t></w:r>"_s;
}

class DocxWriter {
public:
    QByteArray write(const Document& document)
    {
        for (const Block& block : document.blocks)
            std::visit([this](const auto& content) { add(content); }, block);
        // The section properties must be the last child of the body, so they follow all blocks.
        m_body += uR"(<w:sectPr><w:pgSz w:w="%1" w:h="%2"/><w:pgMar w:top="%3" w:right="%3" w:bottom="%3" w:left="%3")"
                  uR"( w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>)"_s.arg(
                      twips(pageSize.width()), twips(pageSize.height()), twips(pageMargin));
        return package();
    }

private:
    QByteArray package() const
    {
        ZipWriter zip;
        const QString types = contentTypes.arg(u"application/vnd.openxmlformats-officedocument.wordprocessingml");
        zip.addCompressed(u"[Content_Types].xml"_s, xmlDeclaration.toString() + types);
        zip.addCompressed(u"_rels/.rels"_s,
                          relationshipPart(relationship(u"main"_s, u"officeDocument", u"word/document.xml"_s)));
        zip.addCompressed(u"word/document.xml"_s, wordPart(u"document", u"<w:body>"_s + m_body + u"</w:body>"_s));
        zip.addCompressed(u"word/styles.xml"_s, wordPart(u"styles", styles()));
        zip.addCompressed(u"word/numbering.xml"_s, wordPart(u"numbering", numbering(m_lists.lists())));

        QString related = relationship(u"styles"_s, u"styles", u"styles.xml"_s)
                          + relationship(u"numbering"_s, u"numbering", u"numbering.xml"_s);
        // The ids link0, link1 and so on must come out in the order in which indexOf gave out the
        // numbers used in the body. The pictures below depend on the same rule.
        for (qsizetype index = 0; const QString& link : m_links.values())
            related += relationship(u"link%1"_s.arg(index++), u"hyperlink", link);
        for (qsizetype index = 0; const Picture* picture : m_pictures.values()) {
            const QString id = u"picture%1"_s.arg(index++);
            const QString name = u"media/%1.%2"_s.arg(id, picture->format());
            related += relationship(id, u"image", name);
            // The relationship names "media/picture0.png" relative to the word folder, so the
            // entry in the zip needs that folder in front. The bytes are stored as they are, since
            // PNG and JPEG are compressed already.
            zip.addStored(u"word/"_s + name, picture->bytes);
        }
        zip.addCompressed(u"word/_rels/document.xml.rels"_s, relationshipPart(related));
        return zip.finish();
    }

    QString paragraphProperties(const Paragraph& paragraph)
    {
        // Indexed by the value of Alignment, so the order must follow that enumeration.
        constexpr QStringView alignments[] = {u"left", u"center", u"right", u"both"};
        const ParagraphStyle& style = paragraph.style;
        QString xml = u"<w:pPr>"_s;
        if (style.heading > 0)
            xml += setting(u"pStyle", u"Heading%1"_s.arg(style.heading));
        if (style.startsPage)
            xml += u"<w:pageBreakBefore/>";
        if (style.item) {
            xml += u"<w:numPr>"_s + setting(u"ilvl", QString::number(style.item->level))
                   + setting(u"numId", QString::number(m_lists.listOf(*style.item))) + u"</w:numPr>"_s;
        }
        if (paragraph.isRightToLeft())
            xml += u"<w:bidi/>";
        xml += uR"(<w:spacing w:before="%1" w:after="%2"/>)"_s.arg(twips(style.spaceBefore), twips(style.spaceAfter));
        // A first line indent of -18 points is written as a hanging indent of 360 twips, because
        // the sign lies in the attribute's name. With both at 0 nothing is written, and a list
        // item keeps the indent of its level.
        if (style.indent != 0 || style.firstLineIndent != 0) {
            const QString firstLine = style.firstLineIndent < 0 ? u"hanging"_s : u"firstLine"_s;
            xml += uR"(<w:ind w:left="%1" w:%2="%3"/>)"_s.arg(twips(style.indent), firstLine,
                                                              twips(qAbs(style.firstLineIndent)));
        }
        return xml + setting(u"jc", alignments[int(alignmentFromStart(paragraph))].toString()) + u"</w:pPr>"_s;
    }

    QString pictureRun(const Span& span)
    {
        // A width of 72 points becomes 914400 EMU, which is one inch.
        const QSize emus = (span.pictureSize * emusPerPoint).toSize();
        // The drawing number goes up with each use and starts at 1, while spans that share a
        // Picture object share its index and so its stored file.
        return drawing.arg(uR"(cx="%1" cy="%2")"_s.arg(emus.width()).arg(emus.height()), QString::number(++m_drawings),
                           QString::number(m_pictures.indexOf(span.picture.get())));
    }

    void add(const Paragraph& paragraph)
    {
        // Runs for paragraphs in table cells too, so a long table can also be cancelled midway.
        checkCancellation();
        m_body += u"<w:p>"_s + paragraphProperties(paragraph);
        for (const Span& span : paragraph.spans) {
            const QString run = span.picture ? pictureRun(span) : textRun(span);
            if (span.look.link.isEmpty()) {
                m_body += run;
            } else {
                const QString link = QString::number(m_links.indexOf(span.look.link));
                // Link and run are filled in by one call, so a "%1" in the text of the run stays
                // as it is.
                m_body += uR"(<w:hyperlink r:id="link%1">%2</w:hyperlink>)"_s.arg(link, run);
            }
        }
        m_body += u"</w:p>";
    }

    void add(const Table& table)
    {
        if (m_body.endsWith(u"</w:tbl>"))
            m_body += u"<w:p/>"; // Tables that touch would become one.
        m_body += uR"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders>)";
        for (const auto* side : {u"top", u"left", u"bottom", u"right", u"insideH", u"insideV"})
            m_body += uR"(<w:%1 w:val="single" w:sz="4" w:color="808080"/>)"_s.arg(QStringView(side));
        // With the fixed layout the widths of the grid below hold, rather than being fitted to the
        // content.
        m_body += uR"(</w:tblBorders><w:tblLayout w:type="fixed"/></w:tblPr><w:tblGrid>)";
        for (const double width : table.columnWidths)
            m_body += uR"(<w:gridCol w:w="%1"/>)"_s.arg(twips(width));
        m_body += u"</w:tblGrid>";
        for (const auto& row : table.rows) {
            m_body += u"<w:tr>";
            for (const Cell& cell : row)
                add(cell);
            m_body += u"</w:tr>";
        }
        m_body += u"</w:tbl>";
    }

    void add(const Cell& cell)
    {
        m_body += uR"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/>)"_s.arg(twips(cell.width))
                  + setting(u"gridSpan", QString::number(cell.columns)) + u"</w:tcPr>"_s;
        // The format requires a paragraph in a cell, so this relies on the cell having at least
        // one.
        for (const Paragraph& paragraph : cell.paragraphs)
            add(paragraph);
        m_body += u"</w:tc>";
    }

    QString m_body;
    ListRegister m_lists;
    Register<QString> m_links;
    // Holds plain pointers into the document, which must stay alive until package() has copied out
    // the bytes.
    Register<const Picture*> m_pictures;
    int m_drawings = 0;
};

} // namespace

QByteArray writeDocx(const Document& document)
{
    // The body and the registers only grow, so each document gets a new writer.
    return DocxWriter().write(document);
}

} // namespace parvalo::RichText
