/*
 * Turns a reader's calls into blocks whose values lie within bounds. Text, pictures and notes
 * gather as spans of the open paragraph, which endParagraph moves to the block list or, inside a
 * table, to the open cell; endCell, endRow and leaving the table build up from there. Open fields
 * form a stack that decides whether text is an instruction or is shown. Work is charged to the
 * shared builder as it comes in. finish() closes what is still open and is to be called last.
 */
#include "platform/richtext/Flow.h"

#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"
#include "platform/richtext/TableGrid.h"
#include "platform/richtext/Units.h"

namespace parvalo::RichText {
namespace {

constexpr double largestFontSize = 1638;
constexpr qsizetype longestFamily = 64;
constexpr qsizetype deepestField = 64;
constexpr double largestSpace = 200;

// Breaks are tested first, since those among the control characters would otherwise be dropped by
// the last test. Of the other control characters just the tab is kept.
QString shownText(QStringView text, const Font& font)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar unit : text) {
        if (Unicode::isLineBreak(unit.unicode()))
            shown += QChar::LineSeparator;
        else if (unit.category() == QChar::Other_PrivateUse)
            shown += symbolCharacter(font.family, unit.unicode());
        else if (unit >= u' ' || unit == u'\t')
            shown += unit;
    }
    return shown;
}

/// A link to a script or a local file would be a trap in the converted document.
bool isWebLink(const QString& link)
{
    return std::ranges::any_of(std::initializer_list<QStringView>{u"http://", u"https://", u"ftp://", u"mailto:"},
                               [&](QStringView start) { return link.startsWith(start, Qt::CaseInsensitive); });
}

QString linkOfInstruction(const QString& instruction)
{
    static const Regex hyperlink(uR"re(^\s*+HYPERLINK\s++"?([^"\s][^"]*+)"?(?:\s*+\\l\s*+"([^"]++)")?)re"_s);
    const auto match = hyperlink.first(instruction);
    if (!match)
        return {};
    return match->text(1).trimmed() + (match->has(2) ? u'#' + match->text(2) : QString());
}

bool isNearlyWhite(quint32 colour)
{
    // Each channel needs its three highest bits, so it has to be 224 or more: 0xE0F0FF passes,
    // 0xFFFFD0 doesn't.
    constexpr quint32 light = 0xE0E0E0;
    return (colour & light) == light;
}

ParagraphStyle bounded(ParagraphStyle style)
{
    // The indent is bounded first because the first line may hang back by no more than that: with
    // an indent of 20, -30 becomes -20. Items get none, as their level sets their place.
    style.indent = style.item ? 0 : std::clamp(style.indent, 0.0, textWidth / 2);
    style.firstLineIndent = style.item ? 0 : std::clamp(style.firstLineIndent, -style.indent, textWidth / 4);
    style.spaceBefore = std::clamp(style.spaceBefore, 0.0, largestSpace);
    style.spaceAfter = std::clamp(style.spaceAfter, 0.0, largestSpace);
    return style;
}

} // namespace

Flow::Flow(Builder& builder)
    : m_builder(builder)
{
}

Flow::Field* Flow::unfinishedField()
{
    // Searched from the innermost outwards. Text in the result of a field that is nested in
    // another's instruction still belongs to that instruction. The pointer holds until m_fields
    // changes.
    const auto field = std::find_if(m_fields.rbegin(), m_fields.rend(), [](auto& each) { return !each.isInResult; });
    return field == m_fields.rend() ? nullptr : &*field;
}

Look Flow::lookOf(const RunFormat& format) const
{
    Look look = format;
    look.font.size = std::clamp(look.font.size, 1.0, largestFontSize);
    if (look.font.family.isEmpty() || look.font.family.size() > longestFamily)
        look.font.family = Font().family;
    // The shading of cells and shapes isn't kept, and white text would vanish without it.
    if (look.colour && !look.background && isNearlyWhite(*look.colour))
        look.colour.reset();
    // Outermost first, so the link of the innermost field wins, also over the one in the format.
    // The check for a web link comes after, to cover both sources.
    for (const Field& field : m_fields) {
        if (!field.link.isEmpty())
            look.link = field.link;
    }
    if (!isWebLink(look.link))
        look.link.clear();
    return look;
}

void Flow::addText(QStringView text, const RunFormat& format)
{
    m_builder.charge(text.size() * qsizetype(sizeof(QChar)));
    if (format.isDeleted)
        return;
    // Deleted text never gets into an instruction, but hidden text does, which is why that check
    // comes later.
    if (Field* field = unfinishedField()) {
        field->instruction += text;
        return;
    }
    const QString shown = shownText(text, format.font);
    if (shown.isEmpty() || format.isHidden)
        return;
    m_builder.countText(shown);
    const Look look = lookOf(format);
    if (m_spans.isEmpty() || m_spans.last().picture || m_spans.last().look != look) {
        m_builder.charge(qsizetype(sizeof(Span)) + look.link.size());
        m_builder.countPiece();
        m_spans.append({.look = look});
    }
    m_spans.last().text += shown;
}

void Flow::addPicture(const QByteArray& bytes, QSizeF size, const RunFormat& format)
{
    if (format.isHidden || format.isDeleted || unfinishedField())
        return;
    const auto picture = m_builder.picture(bytes);
    if (!picture)
        return;
    // Empty also means that just one side is zero or less; then the pixels decide.
    if (size.isEmpty())
        size = QSizeF(picture->pixels) * pointsPerPixel;
    if (size.width() > textWidth || size.height() > textHeight)
        size.scale(textWidth, textHeight, Qt::KeepAspectRatio);
    // The lower limit of 1 comes after the scaling, which can make a long thin picture thinner
    // than that.
    m_spans.append({.look = lookOf(format), .picture = picture, .pictureSize = size.expandedTo({1, 1})});
    m_builder.charge(qsizetype(sizeof(Span)) + m_spans.last().look.link.size());
    m_builder.countPiece();
}

void Flow::addNote(const Blocks& note, RunFormat format)
{
    if (format.isHidden || format.isDeleted)
        return;
    format.script = Script::raised;
    addText(m_builder.addNote(note), format);
}

void Flow::addAside(const Blocks& blocks)
{
    // Blocks with text wait for the end of the paragraph. Without text, their pictures join the
    // current line and the rest is dropped.
    if (!Document{blocks}.text().trimmed().isEmpty()) {
        m_asides.append(blocks);
        return;
    }
    // A frame around nothing but pictures.
    for (const Paragraph& paragraph : Document{blocks}.paragraphs())
        std::ranges::copy_if(paragraph.spans, std::back_inserter(m_spans), [](auto& span) { return !!span.picture; });
}

void Flow::addPageBreak()
{
    // The style is known only when the paragraph ends, so the spans so far are set aside. An empty
    // list is kept too, as it still marks a break.
    m_builder.charge(sizeof(Paragraph));
    m_beforeBreaks.append(std::exchange(m_spans, {}));
}

void Flow::endParagraph(ParagraphStyle style)
{
    // An instruction that never ends would swallow the rest of the text.
    m_fields.removeIf([](const Field& field) { return !field.isInResult; });
    if (m_beforeBreaks.isEmpty())
        appendParagraph(std::exchange(m_spans, {}), style);
    // Each piece with content becomes a paragraph, and the first takes the list label. "a", break,
    // "b" gives "a" with the label and "b" on a new page without it. With nothing after the break,
    // m_startsPage waits for the next paragraph.
    for (const QList<Span>& spans : std::exchange(m_beforeBreaks, {})) {
        if (!spans.isEmpty()) {
            appendParagraph(spans, style);
            style.item.reset();
        }
        m_startsPage = true;
    }
    if (!m_spans.isEmpty())
        appendParagraph(std::exchange(m_spans, {}), style);
    for (const Block& block : std::exchange(m_asides, {}))
        append(block);
}

void Flow::appendParagraph(QList<Span> spans, ParagraphStyle style)
{
    m_builder.charge(sizeof(Block));
    m_builder.countPiece();
    if (style.heading > 0 && style.item && style.item->marker != Marker::bullet) {
        // A numbered heading is a heading, not a list.
        if (!spans.isEmpty())
            spans.prepend({style.item->label() + u' ', spans.first().look});
        style.item.reset();
    }
    // The exchange stands first so that the flag is used up even if the style starts a page
    // itself; otherwise the next paragraph would start one too.
    style.startsPage = (std::exchange(m_startsPage, false) || style.startsPage) && !m_isInTable;
    append(Paragraph{std::move(spans), bounded(style)});
}

void Flow::append(const Block& block)
{
    if (m_isInTable)
        m_cell.append(Document{{block}}.paragraphs());
    else
        m_blocks.append(block);
}

void Flow::beginField()
{
    // The outermost field is given up, so a later endField can find the stack empty and then does
    // nothing.
    if (m_fields.size() == deepestField)
        m_fields.removeFirst();
    m_fields.emplace_back();
}

void Flow::beginFieldResult()
{
    if (m_fields.isEmpty() || m_fields.last().isInResult)
        return;
    m_fields.last() = {.isInResult = true, .link = linkOfInstruction(m_fields.last().instruction)};
}

void Flow::endField()
{
    if (!m_fields.isEmpty())
        m_fields.removeLast();
}

void Flow::setInTable(bool isInTable)
{
    if (m_isInTable && !isInTable)
        endTable();
    m_isInTable = isInTable;
}

// The cell's paragraph has to be ended first, as spans still open would go to the next cell.
void Flow::endCell()
{
    m_builder.charge(sizeof(Cell) + sizeof(Paragraph));
    m_builder.countPiece();
    if (m_cell.isEmpty())
        m_cell.append(Paragraph{});
    m_row.append({std::exchange(m_cell, {})});
}

void Flow::endRow(const QList<double>& widths)
{
    if (!m_cell.isEmpty())
        endCell();
    // A missing or zero width becomes an even share: a quarter of the text width in a row of four.
    for (qsizetype index = 0; index < m_row.size(); ++index)
        m_row[index].width = widths.value(index) > 0 ? widths[index] : textWidth / double(m_row.size());
    if (!m_row.isEmpty())
        m_rows.append(std::exchange(m_row, {}));
}

void Flow::endTable()
{
    endRow({});
    if (!m_rows.isEmpty())
        m_blocks.append(tableOf(std::exchange(m_rows, {})));
}

Blocks Flow::finish()
{
    // The table is closed first, so that an open paragraph lands after it and not in a cell.
    setInTable(false);
    if (hasOpenParagraph())
        endParagraph({});
    return m_blocks + m_asides;
}

} // namespace parvalo::RichText
