/*
 * Breaks a paragraph into lines with QTextLayout and hands each one to the caller with its height,
 * pictures and label. Text and formats gather in m_text and m_formats until setStretch turns them
 * into a layout and empties them. A picture travels as a placeholder in the text and waits in
 * m_pictures until finished finds its line. Positions in both lists count from the start of the
 * current stretch. Lengths come in as points and are multiplied by unitsPerPoint, so results are
 * in those finer units.
 */
#include "platform/richtext/Typesetting.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Shaping.h"
#include "platform/richtext/Writing.h"

#include <QFontMetricsF>

namespace parvalo::RichText {
namespace {

/// Setting a text takes more than linear time and can't be interrupted, so a longer one is set in stretches.
constexpr qsizetype longestStretch = 20'000;
constexpr double tabStep = 36;
constexpr double labelGap = 4;
/// A no-break space is widened to make room for a picture. A line may break on either side of it.
constexpr QStringView placeholder = u"\u200B\u00A0\u200B";

QFont fontOf(const Font& font)
{
    QFont result(font.family);
    // Beyond this Qt's metrics overflow, and the line fits on no page either way.
    result.setPixelSize(qRound(std::min(font.size, textHeight) * unitsPerPoint));
    result.setBold(font.isBold);
    result.setItalic(font.isItalic);
    result.setHintingPreference(QFont::PreferNoHinting);
    // Ligatures have no character of their own, and would be lost to searching.
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

QTextCharFormat formatOf(const Look& look)
{
    QTextCharFormat format;
    format.setFont(fontOf(look.font));
    format.setFontUnderline(look.isUnderlined);
    format.setFontStrikeOut(look.isStruck);
    format.setForeground(QColor::fromRgb(look.colour.value_or(0)));
    if (look.background)
        format.setBackground(QColor::fromRgb(*look.background));
    if (look.script != Script::normal) {
        format.setVerticalAlignment(look.script == Script::raised ? QTextCharFormat::AlignSuperScript
                                                                  : QTextCharFormat::AlignSubScript);
    }
    return format;
}

QTextOption optionOf(const Paragraph& paragraph)
{
    constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    QTextOption option(alignments[int(alignmentOnPage(paragraph))]);
    option.setTextDirection(paragraph.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(tabStep * unitsPerPoint);
    return option;
}

/// How much of a text to take so that it ends after a line break or a word, if there is one within the room.
qsizetype lengthThatFits(QStringView text, qsizetype room)
{
    if (text.size() <= room)
        return text.size();
    // A line separator anywhere within the room wins over a later space, because the line breaks
    // there anyway and the cut doesn't show.
    for (const QChar separator : {QChar(QChar::LineSeparator), QChar(u' ')}) {
        if (const qsizetype place = text.first(room).lastIndexOf(separator); place >= 0)
            return place + 1;
    }
    return text[room].isLowSurrogate() ? room + 1 : room;
}

class Typesetter {
public:
    Typesetter(const Paragraph& paragraph, double width, const std::function<void(const SetLine&)>& use)
        : m_paragraph(paragraph)
        , m_use(use)
        , m_option(optionOf(paragraph))
        , m_font(paragraph.spans.isEmpty() ? Font() : paragraph.spans.first().look.font)
        , m_width(width * unitsPerPoint)
    {
        const ParagraphStyle& style = paragraph.style;
        // The indents are capped so that room for text remains: at a width of 200 points, an
        // indent of 150 becomes 100, and the first line starts between 0 and 150.
        m_indent = std::min(style.item ? style.item->indent() : style.indent, width / 2) * unitsPerPoint;
        m_firstIndent = std::clamp(m_indent + style.firstLineIndent * unitsPerPoint, 0.0, m_width * 3 / 4);
    }

    void run()
    {
        for (const Span& span : m_paragraph.spans) {
            if (span.picture)
                addPicture(span);
            for (QStringView rest = span.text; !rest.isEmpty();) {
                const qsizetype length = lengthThatFits(rest, longestStretch);
                addText(rest.first(length), span.look);
                rest = rest.sliced(length);
                // The end of a layout breaks the line by itself, so a separator left at the end
                // would add an empty line.
                if (!rest.isEmpty() && m_text.endsWith(QChar::LineSeparator))
                    m_text.chop(1);
                if (!rest.isEmpty())
                    setStretch();
            }
            // Many short spans can add up to a long stretch, so the limit is also checked after
            // each span.
            if (m_text.size() > longestStretch)
                setStretch();
        }
        // An empty paragraph is still set, which gives one line with the height of its font.
        if (m_isFirstLine || !m_text.isEmpty())
            setStretch();
    }

private:
    struct PendingPicture {
        int position;
        std::shared_ptr<const Picture> picture;
        QSizeF size;
    };

    bool isRightToLeft() const { return m_option.textDirection() == Qt::RightToLeft; }

    void addText(QStringView text, const Look& look)
    {
        QTextCharFormat format = formatOf(look);
        while (!text.isEmpty()) {
            const bool isShaped = Unicode::needsShaping(text.front().unicode());
            // A space stays in the run before it and doesn't split the text. The first character
            // can't differ from itself, so each pass takes at least one.
            const auto differs = [&](QChar unit) {
                return Unicode::needsShaping(unit.unicode()) != isShaped && unit != u' ';
            };
            const qsizetype length = std::ranges::find_if(text, differs) - text.begin();
            format.setFontStyleStrategy(isShaped ? QFont::PreferDefault : QFont::PreferNoShaping);
            m_formats.append({int(m_text.size()), int(length), format});
            m_text += text.first(length);
            text = text.sliced(length);
        }
    }

    void addPicture(const Span& span)
    {
        QSizeF size = span.pictureSize * unitsPerPoint;
        // The larger indent counts, as it isn't known yet which line the picture lands on. A
        // picture that is too large shrinks in proportion, and a smaller one keeps its size.
        const QSizeF room(m_width - std::max(m_indent, m_firstIndent) - 1, (textHeight - 12) * unitsPerPoint);
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room, Qt::KeepAspectRatio);
        QTextCharFormat format = formatOf({});
        const int position = int(m_text.size()) + 1;
        m_formats.append({position - 1, int(placeholder.size()), format});
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // Letter spacing adds to the character's own advance, so the difference makes the no-break
        // space as wide as the picture.
        format.setFontLetterSpacing(size.width() - QFontMetricsF(fontOf({})).horizontalAdvance(placeholder[1]));
        m_formats.append({position, 1, format});
        m_pictures.append({position, span.picture, size});
        m_text += placeholder;
    }

    /// Also makes room for it, should it be wider than the indent.
    std::shared_ptr<QTextLayout> setLabel()
    {
        const QFont font = fontOf({m_font.family, m_font.size});
        auto label = std::make_shared<QTextLayout>(m_paragraph.style.item->label(), font);
        QTextOption option;
        option.setTextDirection(m_option.textDirection());
        option.setWrapMode(QTextOption::NoWrap);
        label->setTextOption(option);
        label->setCacheEnabled(true);
        label->beginLayout();
        QTextLine line = label->createLine();
        const double start = std::max(m_indent - ListItem::indentStep * unitsPerPoint, 0.0);
        line.setLineWidth(m_width - start);
        line.setPosition({isRightToLeft() ? 0 : start, 0});
        label->endLayout();
        // On a wide enough line, with a start at 18 points and an indent of 36, a label 10 points
        // wide leaves the text at 36, and one 20 wide moves it to 42. The bounds stay in order
        // because m_indent is at most half of the width.
        m_firstIndent =
            std::clamp(start + line.naturalTextWidth() + labelGap * unitsPerPoint, m_indent, m_width * 3 / 4);
        return label;
    }

    void setStretch()
    {
        // The label comes before the lines, since setLabel can move m_firstIndent, which the first
        // line uses.
        const auto label = m_isFirstLine && m_paragraph.style.item ? setLabel() : nullptr;
        auto layout = std::make_shared<QTextLayout>(std::exchange(m_text, {}), fontOf(m_font));
        layout->setTextOption(m_option);
        layout->setFormats(std::exchange(m_formats, {}));
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            checkCancellation();
            const double indent = std::exchange(m_isFirstLine, false) ? m_firstIndent : m_indent;
            line.setLineWidth(m_width - indent);
            // Lines that run from the right start at 0 and are merely shorter, which leaves the
            // indent at the right edge.
            line.setPosition({isRightToLeft() ? 0 : indent, 0});
        }
        layout->endLayout();
        for (int number = 0; number < layout->lineCount(); ++number)
            m_use(finished({.layout = layout, .number = number, .label = number == 0 ? label : nullptr}));
    }

    /// Stands the line's pictures and label on its baseline, which tall pictures push down.
    SetLine finished(SetLine set)
    {
        QTextLine line = set.layout->lineAt(set.number);
        double ascent = line.ascent();
        // Pictures wait in text order, so only the first needs a look. They are taken by lines of
        // their own stretch, before positions start again from 0.
        while (!m_pictures.isEmpty() && m_pictures.first().position < line.textStart() + line.textLength()) {
            const auto [position, picture, size] = m_pictures.takeFirst();
            // In right-to-left text the position after the picture lies to its left, so the
            // smaller of the two is its left edge.
            const double left = std::min(line.cursorToX(position), line.cursorToX(position + 1));
            set.pictures.append({picture, QRectF({left, 0}, size)});
            ascent = std::max(ascent, size.height());
        }
        for (SetLine::PlacedPicture& placed : set.pictures)
            placed.area.moveBottom(ascent);
        // With a line ascent of 200 and a picture 500 high, the line moves down by 300, and text
        // and picture share the baseline.
        line.setPosition({line.x(), ascent - line.ascent()});
        if (set.label) {
            QTextLine label = set.label->lineAt(0);
            label.setPosition({label.x(), ascent - label.ascent()});
        }
        // A negative leading would let the next line overlap this one, so it counts as 0.
        set.height = ascent + line.descent() + std::max(line.leading(), 0.0);
        return set;
    }

    const Paragraph& m_paragraph;
    const std::function<void(const SetLine&)>& m_use;
    const QTextOption m_option;
    const Font m_font;
    const double m_width;
    double m_indent;
    double m_firstIndent;
    bool m_isFirstLine = true;

    // The stretch that is being gathered.
    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
    QList<PendingPicture> m_pictures;
};

} // namespace

void typeset(const Paragraph& paragraph, double width, const std::function<void(const SetLine&)>& use)
{
    Typesetter(paragraph, width, use).run();
}

} // namespace parvalo::RichText
