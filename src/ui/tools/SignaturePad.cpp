/*
 * Turns strokes or a typed name into a cropped picture on a transparent ground, and hands it to
 * the owner's callback. The paper collects strokes and reports when the button is let go; the name
 * field lies on top of it and reports edits. Both ways end in inked(), which sets the margin and
 * the resolution. The ready mark follows setReady() rather than the callback, so the owner has to
 * call it. Loading and saving are static and don't touch the pad.
 */
#include "ui/tools/SignaturePad.h"

#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Painter.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainterPath>

#include <cmath>

namespace parvalo {
namespace {

constexpr double pixelsPerPoint = 3;
constexpr QMarginsF inkMargin{4, 4, 4, 4};
constexpr int padHeight = 110;
constexpr int longestName = 200; ///< Many more characters would be wider than a picture can be.
const QColor pencil(142, 142, 147);

void drawStrokes(QPainter& painter, const QList<QPolygonF>& strokes)
{
    painter.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each stroke is a copy, so the point added for a click stays out of the list.
    for (QPolygonF stroke : strokes) {
        if (stroke.size() == 1)
            stroke.append(stroke.first() + QPointF(0.5, 0)); // A click leaves a dot.
        painter.drawPolyline(stroke);
    }
}

/// What is drawn within the bounds, with a margin around it.
QImage inked(const QRectF& bounds, const std::function<void(QPainter&)>& draw)
{
    const QRectF area = bounds.marginsAdded(inkMargin);
    // A drawing of 100 by 40 grows by 4 on each side to 108 by 48, which makes 324 by 144 pixels.
    QImage image((area.size() * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling before the shift keeps the shift in the drawing's own units. It brings the corner of
    // the margin to the picture's origin.
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.translate(-area.topLeft());
    draw(painter);
    return image;
}

} // namespace

/// White in both appearances, with the line to sign on. It takes strokes unless a name is being typed.
class SignaturePad::Paper : public Chain<Paper> {
public:
    QList<QPolygonF> strokes;
    bool typing = false;
    bool hasSignature = false;
    Action onStroke;

protected:
    void paintEvent(QPaintEvent*) override
    {
        Painter painter(this, Painter::WhenDisabled::stay);
        painter.surface(rect(), Surface{Ink::white, 10}.outlined({Ink::black, 0.14}));
        painter.fillRect(16, height() - 23, width() - 32, 1, Ink(pencil).opacity(0.4).color());
        if (typing)
            return;
        // A remembered signature isn't painted here, but it does away with the invitation to sign.
        if (strokes.isEmpty() && !hasSignature)
            painter.text(rect(), u"Sign here"_s, Font::body, pencil);
        drawStrokes(painter, strokes);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (typing || event->button() != Qt::LeftButton)
            return;
        m_drawing = true;
        strokes.append(QPolygonF{event->position()});
        update();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The list can be emptied from outside in the middle of a stroke, and last() needs an
        // element.
        if (!m_drawing || strokes.isEmpty())
            return;
        strokes.last().append(event->position());
        update();
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        // Reports once for a stroke, not for every move. A release with no stroke begun here is
        // passed over.
        if (std::exchange(m_drawing, false))
            onStroke();
    }

private:
    bool m_drawing = false;
};

SignaturePad::SignaturePad(std::function<void(const QImage&)> onChange)
    : m_onChange(std::move(onChange))
    , m_paper((new Paper)->named(u"Signature"_s)->wide()->fixedHeight(padHeight))
    , m_name(Ui::field(u"Your name"_s, [this](const QString& text) { m_onChange(render(text)); })->plain())
    , m_ready(Ui::label(u"Ready"_s, Font::caption, Tint::green)->symbol(u"checkmark.circle.fill"_s))
{
    // The paper stays white when the interface is dark, so the field can't use the interface's
    // text colours.
    QPalette onPaper;
    onPaper.setColor(QPalette::Text, Qt::black);
    onPaper.setColor(QPalette::PlaceholderText, pencil);
    m_name->setPalette(onPaper);
    m_name->setFont(script(34));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setMaxLength(longestName);
    // The field is a child of the paper and covers part of it, so it has to be hidden for strokes
    // to reach the paper there.
    Row{m_name->wide()->fixedHeight(60)}.padding(10, 0).attachTo(m_paper);
    m_paper->onStroke = [this] { m_onChange(render(m_paper->strokes)); };

    Segmented* mode = Ui::segmented({u"Draw"_s, u"Type"_s}, 0, [this](int index) { setTyping(index == 1); });
    Column{
        mode->named(u"How to sign"_s)->wide(), m_paper,
        Row{Ui::button(Labels::clear, [this] { clear(); })->small()->named(u"Clear signature"_s), Stretch{}, m_ready}}
        .attachTo(this);
    // Brings the cursor and the field into line with the first segment, once all the widgets
    // exist.
    setTyping(false);
}

void SignaturePad::setReady(bool ready)
{
    m_ready->shown(ready);
    m_paper->hasSignature = ready;
    m_paper->update();
}

void SignaturePad::setTyping(bool typing)
{
    // The strokes and the name both outlast a change of mode. The change itself reports nothing;
    // the next stroke or edit does.
    m_paper->typing = typing;
    m_paper->setCursor(typing ? Qt::ArrowCursor : Qt::CrossCursor);
    m_paper->update();
    m_name->shown(typing);
    if (typing)
        m_name->setFocus();
}

void SignaturePad::clear()
{
    m_paper->strokes.clear();
    m_paper->update();
    m_name->setText({});
    // Reports the null picture outright, so the owner hears of it even if the pad held nothing.
    m_onChange({});
}

QImage SignaturePad::render(const QList<QPolygonF>& strokes)
{
    // Joined only to find the bounds. The strokes are drawn one by one, or lines would link them.
    // A single click has bounds of no size, and the margin alone makes its picture 24 pixels
    // square.
    QPolygonF points;
    for (const QPolygonF& stroke : strokes)
        points.append(stroke);
    if (points.isEmpty())
        return {};
    return inked(points.boundingRect(), [&](QPainter& painter) { drawStrokes(painter, strokes); });
}

QImage SignaturePad::render(const QString& text)
{
    if (Unicode::trimSpaces(text).isEmpty())
        return {};
    const QFont font = script(44);
    const QFontMetricsF metrics(font);
    QPainterPath letters;
    // The baseline is at 0, so the line's box begins at minus the ascent.
    letters.addText(0, 0, font, text);
    // The flourishes of a script reach out of its line.
    const QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    // The union keeps at least the full line height, even for a name without tall letters.
    return inked(line | letters.boundingRect(), [&](QPainter& painter) {
        // Letters of a script overlap, and a path's default odd-even rule would leave holes where
        // they cross.
        letters.setFillRule(Qt::WindingFill);
        painter.fillPath(letters, Qt::black);
    });
}

QFont SignaturePad::script(int points)
{
    QFont font(u"Kaushan Script"_s);
    // In pixels, so the size doesn't depend on the screen's resolution.
    font.setPixelSize(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage SignaturePad::saved()
{
    // Null when nothing is stored or the data can't be decoded, which reads as no signature.
    return QImage::fromData(Settings::signature.value(), "PNG");
}

void SignaturePad::save(const QImage& image)
{
    QBuffer png;
    // A null picture, or one that can't be encoded, removes the remembered signature instead of
    // leaving the former one in place.
    if (!image.isNull() && image.save(&png, "PNG"))
        Settings::signature.set(png.data());
    else
        Settings::signature.remove();
}

} // namespace parvalo
