/*
 * Draws a text on a pale label and lays it over the bottom right corner of a picture. The text is
 * measured once at a fixed font size, and a single scale then fits it to the picture, so that
 * measuring and drawing agree. The label is painted in a small image of its own, in the picture's
 * coordinates shifted by the label's corner.
 */
#include "processors/image/Watermark.h"

#include "platform/base/Problem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

namespace parvalo {
namespace {

constexpr int fontSize = 48;
/// The most of the picture that the text may take.
constexpr double widthShare = 0.6;
constexpr double heightShare = 0.1;
constexpr double padding = 4;
constexpr double inset = 10;
constexpr float labelOpacity = 0.75f;

QFont labelFont()
{
    QFont font(QStringList{u"Helvetica"_s, u"Liberation Sans"_s});
    font.setPixelSize(fontSize);
    font.setHintingPreference(QFont::PreferNoHinting); // It is drawn at another size than it is measured at.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

Image watermarked(const Image& image, const QString& text)
{
    // Fonts need a QGuiApplication; with a mere QCoreApplication, or none, this ends in a Problem.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Problem(u"Text rendering unavailable."_s);
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const QSizeF natural(metrics.horizontalAdvance(text), metrics.height());
    // An empty text has no width and stops here, which also keeps the divisions below from
    // dividing by zero.
    if (natural.isEmpty())
        throw Problem(u"Cannot draw watermark."_s);

    // The tighter limit wins: for a text of 400 by 56 on a picture of 1000 by 500, the width
    // allows 1.5 and the height 0.89, so the scale is 0.89.
    const double scale =
        std::min(widthShare * image.width() / natural.width(), heightShare * image.height() / natural.height());
    QRectF textBox({}, natural * scale);
    // The label reaches 4 pixels beyond the text, so it ends 6 pixels from the picture's edges.
    textBox.moveBottomRight({image.width() - inset, image.height() - inset});
    const QRectF labelBox = textBox.adjusted(-padding, -padding, padding, padding);
    const QRect area = labelBox.toAlignedRect();

    QImage label(area.size(), QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    QPainter painter(&label);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.fillRect(labelBox, QColor::fromRgbF(1, 1, 1, labelOpacity));
    painter.translate(textBox.topLeft());
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // `drawText` takes the baseline, so the ascent puts the top of the line at 0.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.end();
    return Image(label).over(image, area.topLeft());
}

} // namespace parvalo
