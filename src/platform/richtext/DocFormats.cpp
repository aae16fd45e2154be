/*
 * Works out the look of runs and paragraphs from lists of coded changes. The constructor reads the
 * fonts before the styles, since the default font is found by its number among them. A paragraph
 * starts from the defaults, takes the changes of its chain of styles and then its own; the result
 * for a style number is kept for the next paragraph that uses it. A run applies its changes to a
 * base in the same manner. The lists all pass through visit(), which charges the builder for them.
 */
#include "platform/richtext/DocFormats.h"

#include "platform/base/Cancellation.h"

namespace parvalo::RichText {
namespace {

/// The codes of the changes that matter here.
enum Change {
    deleted = 0x0800,
    fieldData = 0x0806,
    bold = 0x0835,
    italic = 0x0836,
    struck = 0x0837,
    hidden = 0x083C,
    highlight = 0x2A0C,
    underline = 0x2A3E,
    paletteColour = 0x2A42,
    script = 0x2A48,
    runStyle = 0x4A30,
    halfPoints = 0x4A43,
    font = 0x4A4F,
    picture = 0x6A03,
    symbol = 0x6A09,
    colour = 0x6870,
    shading = 0xCA71,

    // Alignment and both indents have an old and a new code, which are handled alike.
    oldAlignment = 0x2403,
    pageBreakBefore = 0x2407,
    inTable = 0x2416,
    rowEnd = 0x2417,
    innerRowEnd = 0x244C,
    alignment = 0x2461,
    listLevel = 0x260A,
    outlineLevel = 0x2640,
    list = 0x460B,
    tableChangesElsewhere = 0x646B,
    changesElsewhere = 0x6646,
    oldIndent = 0x840F,
    oldFirstLineIndent = 0x8411,
    indent = 0x845E,
    firstLineIndent = 0x8460,
    spaceBefore = 0xA413,
    spaceAfter = 0xA414,
    cellEdges = 0xD608,
};

/// Each change is a code, whose top bits tell the size of the value that follows it.
void forEachChange(Bytes changes, const std::function<void(int code, Bytes value)>& visit)
{
    constexpr int variable = 0;
    // Indexed by the top three bits: halfPoints, 0x4A43, gives 2 and so has 2 bytes, while
    // shading, 0xCA71, gives 6 and has its size in front of the value.
    constexpr int sizes[] = {1, 1, 2, 4, 2, 2, variable, 3};
    checkCancellation();
    while (changes.size() > 2) {
        const int code = changes.u16(0);
        qsizetype start = 2;
        qsizetype size = sizes[code >> 13];
        // This change alone has a size of two bytes, which is one more than the number of bytes
        // that follow it.
        if (code == cellEdges && changes.size() > 3) {
            size = changes.u16(start) - 1;
            start += 2;
        } else if (size == variable) {
            size = changes.u8(start++);
        }
        // A list that is cut short just ends here. The changes before that point stand, and the
        // file isn't refused.
        if (size < 0 || start + size > changes.size())
            return;
        visit(code, changes.part(start, size));
        changes = changes.from(start + size);
    }
}

bool toggled(Bytes value, bool inStyle)
{
    constexpr int asInStyle = 0x80;
    constexpr int unlikeStyle = 0x81;
    // Other values mean what they say, 0 for off and the rest for on, whatever the style has.
    return value.u8(0) == asInStyle ? inStyle : value.u8(0) == unlikeStyle ? !inStyle : value.u8(0) != 0;
}

Colour colourOfPalette(int number)
{
    constexpr quint32 palette[] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0xFFFF00, 0xFFFFFF,
                                   0x000080, 0x008080, 0x008000, 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};
    // Numbers count from 1, so 2 is 0x0000FF. 0 and anything above 16 give no colour.
    return number >= 1 && number <= std::ssize(palette) ? Colour(palette[number - 1]) : std::nullopt;
}

Colour colourOf(Bytes value)
{
    // A fourth byte other than 0 means automatic. The bytes FF 80 00 00 give 0xFF8000.
    const bool isAutomatic = value.size() < 4 || value.u8(3) != 0;
    return isAutomatic ? std::nullopt : Colour(value.u8(0) << 16 | value.u8(1) << 8 | value.u8(2));
}

QList<double> cellWidthsOf(Bytes definition)
{
    QList<double> widths;
    // The edges follow the count, 2 bytes each, with one more edge than cells. Edges at 100 and
    // 1540 make a cell 1440 twips wide.
    for (int cell = 0; cell < definition.u8(0); ++cell)
        widths.append(fromTwips(definition.i16(3 + 2 * cell) - definition.i16(1 + 2 * cell)));
    return widths;
}

/// Takes something that starts with its size, and is padded to an even one, off the front.
Bytes takeSized(Bytes& bytes)
{
    if (bytes.size() < 2)
        return {};
    const Bytes taken = bytes.part(2, bytes.u16(0));
    // A size of 3 moves on by 2 + 3 + 1 = 6 bytes. The padding may be absent at the very end,
    // hence the minimum.
    bytes = bytes.from(std::min(2 + taken.size() + taken.size() % 2, bytes.size()));
    return taken;
}

} // namespace

DocFormats::DocFormats(const DocFile& file, Builder& builder)
    : m_file(file)
    , m_builder(builder)
{
    constexpr double sizeWithoutStyles = 10;
    m_defaults.run.font.size = sizeWithoutStyles;
    readFonts();
    readStyles();
}

void DocFormats::readFonts()
{
    constexpr qsizetype nameAt = 39;
    const Bytes table = m_file.structure(DocFile::Structure::fonts);
    for (qsizetype at = 4; at < table.size() && m_fonts.size() < table.u16(0); at += 1 + table.u8(at)) {
        // The length byte doesn't count itself, and the name starts 39 bytes after it. A second
        // name can follow the first after a null, and is cut off.
        const QString names = table.utf16(at + 1 + nameAt, (table.u8(at) - nameAt) / 2);
        m_fonts.append(names.section(QChar::Null, 0, 0));
    }
}

void DocFormats::readStyles()
{
    constexpr qsizetype defaultFontAt = 12;
    constexpr int ofParagraphs = 1;
    constexpr int ofRuns = 2;
    Bytes sheet = m_file.structure(DocFile::Structure::styles);
    const Bytes header = takeSized(sheet);
    m_defaults.run.font.family = m_fonts.value(header.u16(defaultFontAt));
    while (m_styles.size() < header.u16(0)) {
        // Added before the entry is looked at, so that an empty one still takes up its number.
        // Styles refer to each other by these numbers.
        Style& style = m_styles.emplace_back();
        const Bytes entry = takeSized(sheet);
        if (entry.isEmpty())
            continue;
        // The low 4 bits hold the kind and the others the base: 0x0021 is a paragraph style based
        // on style 2.
        const int kind = entry.u16(2) & 0xF;
        style.base = entry.u16(2) >> 4;
        style.heading = headingOfOutlineLevel((entry.u16(0) & 0xFFF) - 1); // The built-in styles 1 to 9.
        const Bytes name = entry.from(header.u16(2));
        // The name has its length in front and a null behind, each of 2 bytes, so one of 4 letters
        // takes 2 * (4 + 2) = 12.
        Bytes rest = name.from(2 * (name.u16(0) + 2));
        // A paragraph style lists its paragraph changes before its run changes, so they must be
        // taken in this order. The former start with a style number of 2 bytes, which is skipped.
        if (const Bytes numberAndChanges = kind == ofParagraphs ? takeSized(rest) : Bytes();
            numberAndChanges.size() > 2)
            style.paragraphChanges = numberAndChanges.from(2);
        if (kind == ofParagraphs || kind == ofRuns)
            style.runChanges = takeSized(rest);
    }
}

QList<DocFormats::Style> DocFormats::chain(int number) const
{
    QList<Style> styles;
    // Goes from the style to its bases but puts each in front, so that later styles override their
    // bases when applied in order. The limit on the length ends a chain that goes round in a
    // circle, and an unknown number ends it too.
    for (; number >= 0 && number < m_styles.size() && styles.size() < longestStyleChain; number = styles.first().base)
        styles.prepend(m_styles[number]);
    return styles;
}

// Changes `run`, while `base` supplies what a toggle compares with. Codes without a case here are
// ignored.
void DocFormats::applyToRun(int code, Bytes value, const DocRun& base, DocRun& run) const
{
    switch (code) {
    case bold: run.font.isBold = toggled(value, base.font.isBold); break;
    case italic: run.font.isItalic = toggled(value, base.font.isItalic); break;
    case struck: run.isStruck = toggled(value, base.isStruck); break;
    case hidden: run.isHidden = toggled(value, base.isHidden); break;
    case deleted: run.isDeleted = toggled(value, false); break;
    case underline: run.isUnderlined = value.u8(0) != 0; break;
    // Values above the last one of the enum are lowered to it, as the file can hold any byte.
    case script: run.script = Script(std::min(value.u8(0), int(Script::lowered))); break;
    case halfPoints: run.font.size = value.u16(0) / 2.0; break;
    case font: run.font.family = m_fonts.value(value.u16(0)); break;
    case paletteColour: run.colour = colourOfPalette(value.u8(0)); break;
    case colour: run.colour = colourOf(value); break;
    case highlight: run.background = colourOfPalette(value.u8(0)); break;
    // The value holds two colours of 4 bytes, and the second is the background.
    case shading: run.background = value.size() >= 8 ? colourOf(value.from(4)) : std::nullopt; break;
    case picture: run.pictureOffset = value.u32(0); break;
    case fieldData: run.isFieldData = value.u8(0) != 0; break;
    case symbol: run.symbol = symbolCharacter(m_fonts.value(value.u16(0)), char16_t(value.u16(2))); break;
    }
}

void DocFormats::visit(Bytes changes, const std::function<void(int code, Bytes value)>& visitor) const
{
    // A run can name a chain of long styles many times over, and every run can do so.
    m_builder.charge(changes.size());
    forEachChange(changes, visitor);
}

DocRun DocFormats::run(Bytes changes, const DocRun& base) const
{
    // `styled` follows the run styles alone, so that a later toggle can refer to them. If a style
    // turns bold on and the run then says 0x81, `styled` is bold and the run ends up not bold.
    DocRun styled = base;
    DocRun run = base;
    visit(changes, [&](int code, Bytes value) {
        if (code != runStyle)
            return applyToRun(code, value, styled, run);
        for (const Style& style : chain(value.u16(0))) {
            // A style named within these changes is ignored, as applyToRun() has no case for it,
            // so styles can't nest without end.
            visit(style.runChanges, [&](int styleCode, Bytes styleValue) {
                applyToRun(styleCode, styleValue, base, styled);
                applyToRun(styleCode, styleValue, base, run);
            });
        }
    });
    return run;
}

void DocFormats::applyToParagraph(Bytes changes, DocParagraph& paragraph, bool mayRefer) const
{
    ParagraphStyle& style = paragraph.style;
    visit(changes, [&](int code, Bytes value) {
        switch (code) {
        case oldAlignment:
        case alignment: style.alignment = Alignment(std::min(value.u8(0), int(Alignment::justified))); break;
        case pageBreakBefore: style.startsPage = value.u8(0) != 0; break;
        case outlineLevel: style.heading = headingOfOutlineLevel(value.u8(0)); break;
        case oldIndent:
        case indent: style.indent = fromTwips(value.i16(0)); break;
        case oldFirstLineIndent:
        case firstLineIndent: style.firstLineIndent = fromTwips(value.i16(0)); break;
        case spaceBefore: style.spaceBefore = fromTwips(value.u16(0)); break;
        case spaceAfter: style.spaceAfter = fromTwips(value.u16(0)); break;
        case list: paragraph.list = value.i16(0); break;
        case listLevel: paragraph.level = value.u8(0); break;
        case inTable: paragraph.isInTable = value.u8(0) != 0; break;
        case rowEnd: paragraph.endsRow = value.u8(0) != 0; break;
        case innerRowEnd: paragraph.endsInnerRow = value.u8(0) != 0; break;
        case cellEdges: paragraph.cellWidths = cellWidthsOf(value); break;
        case changesElsewhere:
        case tableChangesElsewhere:
            // Only one reference is followed, and the list it leads to may not refer any further.
            // That rules out endless recursion.
            if (std::exchange(mayRefer, false)) {
                Bytes elsewhere = m_file.dataStream().from(value.u32(0));
                applyToParagraph(takeSized(elsewhere), paragraph, false);
            }
        }
    });
}

DocParagraph DocFormats::paragraph(qsizetype position)
{
    const Bytes changes = m_file.paragraphChanges(position);
    // Without a style number the paragraph has style 0.
    const int number = changes.size() < 2 ? 0 : changes.u16(0);
    if (!m_resolved.contains(number)) {
        DocParagraph resolved = m_defaults;
        for (const Style& style : chain(number)) {
            // A heading level passes on to the styles based on this one. It is set first, so an
            // outline level among the changes can override it.
            if (style.heading > 0)
                resolved.style.heading = style.heading;
            applyToParagraph(style.paragraphChanges, resolved, false);
            // Each style's run changes build on the result of its bases, which is also what their
            // toggles refer to.
            resolved.run = run(style.runChanges, resolved.run);
        }
        m_resolved.insert(number, resolved);
    }
    // A copy, so the paragraph's own changes don't reach the stored result.
    DocParagraph paragraph = m_resolved.value(number);
    if (changes.size() > 2)
        applyToParagraph(changes.from(2), paragraph, true);
    return paragraph;
}

} // namespace parvalo::RichText
