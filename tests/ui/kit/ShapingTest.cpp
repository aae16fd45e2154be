/*
 * Holds the kit's own text drawing and measuring to Qt's results, pixel for pixel and without
 * tolerance. Sample lines in several scripts are combined with fonts, display scales and
 * fractional origins, and both drawings go through one helper so that their painter state is the
 * same. Whether a line fits is checked in one direction with Qt's eliding as the judge.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Font.h"
#include "ui/kit/Shaping.h"

#include <QFontMetricsF>
#include <QPainter>

namespace parvalo {
namespace {

const QString lines[] = {u"Resize Images"_s,          u"Make pictures smaller for the web, in one go"_s,
                         u"Règle « naïve » — café"_s, u"العربية and English"_s,
                         u"日本語のテキスト"_s,       u"1920x1080 -> 720p"_s,
                         u"  spaced   out  "_s,       u"office ffl"_s};
QFont underlined(QFont font)
{
    font.setUnderline(true);
    return font;
}

const QFont fonts[] = {Font::body,          Font::headline,       Font::caption.bold(),
                       Font::title2.bold(), Font::callout.mono(), underlined(Font::body)};

QImage drawnWith(double scale, const QFont& font, const std::function<void(QPainter&)>& draw)
{
    // The size is given in logical units, so at a scale of 1.5 the image has 630 by 60 pixels.
    QImage image(QSize(420, 40) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    // The pen lets the ground through a little, so glyphs painted twice over would come out darker
    // and fail the comparison.
    painter.setPen(QColor(20, 30, 40, 220));
    // As a widget is painted, moved to its place in the window.
    painter.translate(0.5, 0.25);
    draw(painter);
    return image;
}

TEST(Shaping, DrawsAndMeasuresEachLineAsQtDoesTwiceOver)
{
    // Eight lines in six fonts at three scales and four origins make 576 pictures by Qt, each
    // compared twice.
    for (const QFont& font : fonts) {
        for (const QString& line : lines) {
            for (const double scale : {1.0, 1.5, 2.0}) {
                // The last is where a centred line starts: half of a width in 64ths.
                for (const QPointF origin :
                     {QPointF(4, 26), QPointF(4.5, 26), QPointF(7.25, 25.75), QPointF(6399.0 / 128, 26)}) {
                    const QImage qt = drawnWith(scale, font, [&](QPainter& p) { p.drawText(origin, line); });
                    // The second time comes from what the first kept.
                    for (int time = 0; time < 2; ++time) {
                        const QImage ours =
                            drawnWith(scale, font, [&](QPainter& p) { Shaping::draw(p, origin, line); });
                        EXPECT_EQ(ours, qt)
                            << line.toStdString() << " at " << scale << "x, " << origin.x() << ", " << origin.y();
                    }
                }
            }
            EXPECT_EQ(Shaping::advance(font, line), QFontMetricsF(font).horizontalAdvance(line));
            // Asking again must give the identical number, so the answer may not depend on whether
            // the line was measured before.
            EXPECT_EQ(Shaping::advance(font, line), QFontMetricsF(font).horizontalAdvance(line));
        }
    }
}

TEST(Shaping, SaysALineFitsOnlyWhereQtWouldLeaveItUncut)
{
    const QFont font = Font::body;
    for (const QString& line : lines) {
        const double width = QFontMetricsF(font).horizontalAdvance(line);
        // Half of a 64th to either side of the width tests the rounding at the very edge.
        for (const double room : {width - 1, width - 1.0 / 128, width, width + 1.0 / 128, width + 1}) {
            const bool uncut = QFontMetricsF(font).elidedText(line, Qt::ElideRight, room) == line;
            // A false answer is allowed even where Qt would leave the line whole. A true one is a
            // promise, since a line wrongly said to fit would be drawn uncut.
            if (Shaping::fits(font, line, room)) {
                EXPECT_TRUE(uncut) << line.toStdString() << " in " << room;
            }
        }
        EXPECT_TRUE(Shaping::fits(font, line, width));
        EXPECT_FALSE(Shaping::fits(font, line, width - 1));
    }
    // A line of variants is Qt's own business.
    EXPECT_FALSE(Shaping::fits(font, u"Long\x9cShort"_s, 1000));
}

} // namespace
} // namespace parvalo
