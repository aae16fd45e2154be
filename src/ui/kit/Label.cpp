/*
 * Measures, wraps and paints a label's text itself, with QLabel holding the text. sizeHint() keeps
 * the natural width and linesAt() the lines for the last width asked; layout and painting both
 * draw on these. Changes to text, font, symbol, line limits or padding therefore go through
 * remeasure(), which drops both results. A change of ink only repaints.
 */
#include "ui/kit/Label.h"

#include "ui/kit/Announce.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Painter.h"
#include "ui/kit/Shaping.h"
#include "ui/kit/Symbols.h"
#include "ui/kit/Verbatim.h"

#include <QTextLayout>
#include <QtMath>

namespace parvalo {
namespace {

constexpr int symbolGap = 6;
constexpr int narrowestText = 24;
/// No line on any screen shows more, and measuring a pasted megabyte would stall the window.
constexpr qsizetype longestLine = 1000;

QString withLineSeparators(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', QChar::LineSeparator);
}

/// A screen reader reads a label's text, and would say the signs of the keys in it.
void nameKeysIn(QLabel* label, const QString& earlier, const QString& text)
{
    // A name that isn't the spoken form of the earlier text was given separately, so it is left
    // alone.
    if (!label->accessibleName().isEmpty() && label->accessibleName() != Keys::spoken(earlier))
        return;
    const QString said = Keys::spoken(text);
    // Without signs the name is cleared, and the reader falls back to the text itself.
    label->setAccessibleName(said == text ? QString() : said);
}

} // namespace

Label::Label(const QString& text, Font font, Ink ink)
    : m_font(font)
    , m_ink(ink)
{
    // Otherwise QLabel could take text with tags in it for rich text.
    setTextFormat(Qt::PlainText);
    setFont(font);
    QLabel::setText(text);
    nameKeysIn(this, {}, text);
    keepVerbatim(this, text);
}

Label* Label::remeasure()
{
    keepVerbatim(this, text());
    // No width is negative, so -1 makes both results count as missing.
    m_naturalWidth = m_wrappedWidth = -1;
    updateGeometry();
    update();
    return this;
}

Label* Label::setText(const QString& text)
{
    if (text == this->text())
        return this;
    // Needs the earlier text to recognise its own name, so it comes before QLabel::setText().
    nameKeysIn(this, this->text(), text);
    QLabel::setText(text);
    if (m_hiddenWhenEmpty)
        shown(!text.isEmpty());
    remeasure();
    // Last, when the new text, its name and its visibility are in place.
    if (m_announcing && !text.isEmpty())
        Announce::now(this);
    return this;
}

Label* Label::announcing()
{
    m_announcing = true;
    Announce::asAlert(this);
    return this;
}

Label* Label::styled(Font font)
{
    m_font = font;
    setFont(font);
    return remeasure();
}

Label* Label::ink(Ink ink)
{
    m_ink = ink;
    update();
    return this;
}

Label* Label::symbol(const QString& name, std::optional<Ink> ink)
{
    m_symbol = name;
    m_symbolInk = ink;
    return remeasure();
}

Label* Label::lines(int most)
{
    m_mostLines = most;
    return remeasure();
}

Label* Label::reservingLines(int count)
{
    m_leastLines = count;
    // With the least and the most lines equal, the height no longer depends on the width, and
    // hasHeightForWidth() says so.
    return lines(count);
}

Label* Label::elidingMiddle()
{
    m_elide = Qt::ElideMiddle;
    return lines(1);
}

Label* Label::centred()
{
    m_alignment = Qt::AlignHCenter;
    return this;
}

Label* Label::trailing()
{
    m_alignment = Qt::AlignRight;
    return this;
}

Label* Label::hiddenWhenEmpty()
{
    m_hiddenWhenEmpty = true;
    return shown(!text().isEmpty());
}

Label* Label::on(const Surface& surface, int horizontalPadding, int verticalPadding)
{
    m_surface = surface;
    m_padding = {horizontalPadding, verticalPadding};
    return remeasure();
}

int Label::lineHeight() const
{
    // At size 13 a line is 17 pixels high, or 18 when monospaced.
    return qRound(m_font.size * (m_font.monospaced ? 1.35 : 1.27));
}

int Label::baseline() const
{
    const QFontMetricsF metrics(font());
    // Centres ascent and descent in the line. With a height of 17, an ascent of 12 and a descent
    // of 3, the baseline is 13 below the padding.
    return m_padding.height() + qRound((lineHeight() + metrics.ascent() - metrics.descent()) / 2);
}

int Label::symbolWidth() const
{
    if (m_symbol.isEmpty())
        return 0;
    // The gap shrinks with the font: 4 at size 10, 5 at 13 and at most 6. A symbol without text
    // has none.
    return Symbols::side(m_font) + (text().isEmpty() ? 0 : std::min(symbolGap, m_font.size / 2 - 1));
}

// The reference is to the kept list, which a call with another width overwrites.
const QStringList& Label::linesAt(int width) const
{
    if (width == m_wrappedWidth)
        return m_wrapped;
    m_wrappedWidth = width;
    // At least 1, so that a label narrower than its padding and symbol still gets a line width to
    // wrap to.
    const int room = std::max(width - 2 * m_padding.width() - symbolWidth(), 1);
    // Text elided in the middle is left whole, because its end has to show.
    const bool isCapped = m_mostLines > 0 && m_elide == Qt::ElideRight;
    const QString whole = withLineSeparators(isCapped ? text().left(m_mostLines * longestLine) : text());
    // Wide enough for the natural width and without a break, the text needs no layout.
    if (width >= sizeHint().width() && !whole.contains(QChar::LineSeparator))
        return m_wrapped = {whole};

    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(whole, font());
    layout.setTextOption(wrapping);
    layout.beginLayout();
    m_wrapped.clear();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        // The last line allowed takes all that is left, breaks turned into spaces, and elides it.
        // With a limit of 0 this is never reached, so the lines are unlimited.
        if (m_wrapped.size() + 1 == m_mostLines) {
            const QString rest = whole.mid(line.textStart()).replace(QChar::LineSeparator, u' ');
            m_wrapped.append(QFontMetricsF(font()).elidedText(rest, m_elide, room));
            break;
        }
        // The separator counts as part of the line it ends, so it is taken out before drawing.
        m_wrapped.append(whole.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    layout.endLayout();
    return m_wrapped;
}

QSize Label::sizeHint() const
{
    if (m_naturalWidth < 0) {
        // A single line shows breaks as spaces, as linesAt() does, so it is measured that way.
        // Otherwise the widest line decides.
        const QString whole = m_mostLines == 1 ? text().replace(u'\n', u' ') : text();
        double widest = 0;
        for (const QString& line : whole.split(u'\n'))
            widest = std::max(widest, Shaping::advance(font(), line.left(longestLine)));
        // Rounded up with a pixel to spare: 40.2 becomes 42.
        m_naturalWidth = widest > 0 ? qCeil(widest) + 1 : 0;
    }
    // Holds only the height of the least lines; what wrapping adds comes from heightForWidth().
    return QSize(symbolWidth() + m_naturalWidth, m_leastLines * lineHeight()) + 2 * m_padding;
}

QSize Label::minimumSizeHint() const
{
    const QSize natural = sizeHint();
    // Only the text gives way, down to 24 pixels: a natural width of 100 can lose 76, one of 20
    // nothing. Symbol and padding keep their room.
    return {natural.width() - std::max(m_naturalWidth - narrowestText, 0), natural.height()};
}

bool Label::hasHeightForWidth() const
{
    return m_mostLines != m_leastLines && !text().isEmpty();
}

int Label::heightForWidth(int width) const
{
    return std::max(int(linesAt(width).size()), m_leastLines) * lineHeight() + 2 * m_padding.height();
}

void Label::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    if (m_surface)
        painter.surface(rect(), *m_surface);
    if (text().isEmpty()) {
        if (!m_symbol.isEmpty())
            painter.symbol(rect(), m_symbol, m_font, m_symbolInk.value_or(m_ink));
        return;
    }

    const QStringList lines = linesAt(width());
    const double room = width() - 2 * m_padding.width() - symbolWidth();
    // Centres the block when the label is taller than it needs. The width is the one just used, so
    // the lines aren't wrapped again.
    int top = (height() - heightForWidth(width())) / 2;
    painter.setPen(m_ink.color());
    for (qsizetype index = 0; index < lines.size(); ++index, top += lineHeight()) {
        double left = m_padding.width();
        // Trimmed, since the space at a wrapped line's end would push it off its place. With 100
        // of room and 60 of text, the line moves by 40 to the right edge or by 20 to the centre.
        if (m_alignment != Qt::AlignLeft)
            left += (room - Shaping::advance(font(), lines[index].trimmed())) / (m_alignment == Qt::AlignRight ? 1 : 2);
        if (index == 0 && !m_symbol.isEmpty()) {
            const QRectF frame(left, top + m_padding.height(), Symbols::side(m_font), lineHeight());
            painter.symbol(frame, m_symbol, m_font, m_symbolInk.value_or(m_ink));
        }
        // Later lines leave the symbol's width free too, so they start level with the first.
        Shaping::draw(painter, QPointF(left + symbolWidth(), top + baseline()), lines[index]);
    }
}

Label* Ui::label(const QString& text, Font font, Ink ink)
{
    return new Label(text, font, ink);
}

Label* Ui::note(const QString& text, Font font)
{
    return new Label(text, font, Ink::secondary);
}

Label* Ui::message(const QString& text, Font font)
{
    // Takes no room until setText() gives it something to say.
    return label(text, font, Tint::orange)->hiddenWhenEmpty();
}

Label* Ui::symbol(const QString& name, Font font, Ink ink)
{
    Label* symbol = label({}, font, ink)->symbol(name);
    symbol->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return symbol;
}

Label* Ui::badge(const QString& text, Ink tint, Font font)
{
    // The wash is 0.14 of the tint's own opacity, so a faded tint gets a fainter one.
    Label* badge = label(text, font, tint)->lines(1)->centred()->on({tint.opacity(0.14), Surface::capsule}, 6, 2);
    badge->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return badge;
}

Label* Ui::iconBadge(const QString& name, Ink tint, int side, double radius, Font font, double fill)
{
    return symbol(name, font, tint)->on({tint.opacity(fill), radius})->fixedSize(side, side);
}

} // namespace parvalo
