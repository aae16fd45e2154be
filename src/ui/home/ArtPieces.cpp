/*
 * Builds small pictures out of capsules, shapes, symbols, texts and filled paths, all as Figure
 * values. Simple pieces such as bars(), page() and fileTile() are combined into whole
 * illustrations by the functions whose names end in Art. Figures made from paths go through
 * filled(), by way of filledWithin() where a rounded frame has to cut them.
 */
#include "ui/home/ArtPieces.h"

#include "platform/base/Literals.h"
#include "ui/kit/Painter.h"

#include <QPainterPath>

#include <cmath>

namespace parvalo::Draw {
namespace {

constexpr double pictureRadius = 7;

// A photograph keeps its colours in both appearances.
const Ink dusk(QColor(0x5e, 0x5c, 0xe6));
const Ink sunset(QColor(0xff, 0x9f, 0x5a));
const Ink sun(QColor(0xff, 0xf3, 0xc4));

Figure filled(QSizeF size, const QPainterPath& path, Ink ink)
{
    return Figure(size, [path, ink](Painter& painter) { painter.fillPath(path, ink.color()); });
}

/// Cut as a path, because a painter's clip has jagged edges.
Figure filledWithin(QSizeF size, double radius, const QPainterPath& path, Ink ink)
{
    // Qt flattens curves coarsely when it intersects paths, so that is done on enlarged ones.
    constexpr double enlargement = 16;
    const QTransform enlarged = QTransform::fromScale(enlargement, enlargement);
    QPainterPath frame;
    frame.addRoundedRect(QRectF({}, size), radius, radius);
    // Both outlines are enlarged 16 times, intersected and brought back to size, which shrinks the
    // flattening errors with them.
    return filled(size, enlarged.inverted().map(enlarged.map(frame).intersected(enlarged.map(path))), ink);
}

Surface eveningSky(double radius)
{
    return Surface{dusk, radius}.fadingTo(sunset, Surface::Fade::down);
}

Figure portrait(double side, Ink ink)
{
    QPainterPath person;
    person.addEllipse(QPointF(0.5, 0.38) * side, 0.17 * side, 0.17 * side);
    // The shoulders' ellipse ends below the square: with a side of 56 it runs from about 34 to 76.
    // filledWithin() cuts it at the frame.
    person.addEllipse(QPointF(0.5, 0.98) * side, 0.33 * side, 0.37 * side);
    return filledWithin({side, side}, pictureRadius, person, ink);
}

Figure chequerboard(double side)
{
    constexpr int across = 7;
    const double square = side / across;
    QPainterPath squares;
    // Odd indexes alternate from row to row only because 7 is odd: row 0 gets columns 1, 3 and 5,
    // row 1 gets 0, 2, 4 and 6. An even count would give stripes.
    for (int index = 1; index < across * across; index += 2)
        squares.addRect(index % across * square, index / across * square, square, square);
    return filled({side, side}, squares, {Ink::primary, 0.14})
        .clipped(pictureRadius)
        .on({{Ink::primary, 0.06}, pictureRadius});
}

/// The frame with two handles that marks what a trim keeps.
Figure selection(double width, double height, Ink tint)
{
    const Figure handle = shape(7, height, {tint, 3.5}).under(capsule(1, 12, {Ink::black, 0.45}));
    return shape(width, height, Surface{Ink::clear, 5}.outlined(tint, 2))
        .under(handle, Qt::AlignLeft)
        .under(handle, Qt::AlignRight);
}

} // namespace

QPolygonF mountain(const QRectF& bounds)
{
    // Takes fractions of the bounds, with 0 at the top, so the first peak touches the upper edge
    // and the second stays a fifth below it.
    const auto at = [&](double across, double down) {
        return bounds.topLeft() + QPointF(across * bounds.width(), down * bounds.height());
    };
    return QList<QPointF>{at(0, 1), at(0.35, 0), at(0.55, 0.5), at(0.75, 0.2), at(1, 1)};
}

Figure landscape(double width, double height, const Surface& sky, double mountainHeight)
{
    QPainterPath peaks;
    peaks.addPolygon(mountain({0, height - mountainHeight, width, mountainHeight}));
    peaks.closeSubpath();
    // The peaks are cut with the sky's own radius, or their lower corners would stick out of it.
    return filledWithin({width, height}, sky.radius, peaks, {Ink::white, 0.35}).on(sky);
}

Figure photo(double w, double h)
{
    // Small photos get a smaller radius: 7 at a height of 48, but about 4.3 at 26.
    const double radius = std::min(pictureRadius, h / 6);
    return landscape(w, h, eveningSky(radius), 0.48 * h)
        .under(capsule(h / 6, h / 6, sun).moved(0.26 * w, -0.22 * h))
        .shadowed(3, radius);
}

Figure print(int count)
{
    return column(each(count,
                       [](int line) {
                           return capsule(line == 0 ? 26 : 38, 3, {Tint::gray, 0.45});
                       }),
                  4, Qt::AlignLeft);
}

Figure page(double scale, bool lines)
{
    const Figure sheet = shape(54, 72, {QColor(0xfa, 0xfa, 0xfa), 4}).shadowed(3, 4);
    // Scaling comes last, so the lines and the shadow shrink with the sheet. Eight lines of 3 with
    // gaps of 4 take 52 of its 72.
    return (lines ? sheet.under(print(8)) : sheet).scaled(scale);
}

Figure textLines(int count, double width)
{
    constexpr double raggedEnds[] = {1, 0.84, 0.94};
    const auto line = [=](int index) {
        // The last line is short, like the end of a paragraph. Five lines of 64 come out at 64,
        // 53.8, 60.2, 64 and 38.4.
        return capsule(width * (index + 1 == count ? 0.6 : raggedEnds[index % 3]), 4, {Ink::primary, 0.3});
    };
    return column(each(count, line), 5, Qt::AlignLeft);
}

Figure code(const QStringList& lines, Ink tint)
{
    const auto line = [&](int index) { return text(lines[index], Font::caption.mono().medium(), tint); };
    return column(each(int(lines.size()), line), 2, Qt::AlignLeft).padded(10, 8).on({tint.opacity(0.11), 8});
}

Figure badge(const QString& label, Ink tint)
{
    // Used only for its size, which a Figure needs at once. The letters that show are drawn at
    // painting, with the colour chosen then.
    const Figure letters = text(label, Font::caption.bold());
    // Which of black and white can be read on the tint depends on the appearance.
    const Figure readable(letters.size(), [label, tint](Painter& painter) {
        text(label, Font::caption.bold(), Look::textOn(tint)).paint(painter, {});
    });
    return readable.padded(7, 3).on({tint, Surface::capsule});
}

Figure note(const QString& label, int fontSize, double horizontalPadding, double verticalPadding)
{
    return text(label, Font(fontSize).bold(), Ink::white)
        .padded(horizontalPadding, verticalPadding)
        .on({{Ink::black, 0.6}, Surface::capsule});
}

Figure fileTile(const QString& label, Ink tint, const QString& size)
{
    constexpr double width = 48;
    constexpr double height = 60;
    constexpr double fold = 14;
    QPainterPath sheet;
    // The outline lies 1 beyond the tile, so the frame alone shapes the outer edges. The slanted
    // side still runs through (34, 0) and (48, 14), the ends of the fold's own slanted side below.
    sheet.addPolygon(QList<QPointF>{
        {-1, -1}, {width - fold - 1, -1}, {width + 1, fold + 1}, {width + 1, height + 1}, {-1, height + 1}, {-1, -1}});
    QPainterPath corner({width - fold, 0});
    corner.lineTo(width, fold);
    // Goes along the bottom of the fold to (38, 14), then round a quarter circle of radius 4 to
    // (34, 10). Filling closes the path back to its start.
    corner.arcTo(width - fold, fold - 8, 8, 8, 270, -90);
    const Figure tile = filledWithin({width, height}, pictureRadius, sheet, tint.opacity(0.2))
                            .under(filled({width, height}, corner, tint.opacity(0.5)))
                            .under(text(label, Font::subheadline.bold(), tint).moved(0, 6));
    return size.isEmpty() ? tile : captioned(tile, size);
}

Figure arrow()
{
    return symbol(u"arrow.right"_s, Font::caption.bold(), Ink::secondary);
}

Figure bars(int count, const std::function<double(int)>& height, const std::function<Ink(int)>& ink)
{
    return row(each(count, [&](int bar) { return capsule(3, height(bar), ink(bar)); }), 3);
}

Figure captioned(const Figure& figure, const QString& caption, Ink ink)
{
    return column({figure, text(caption, Font::caption.semibold(), ink)}, 6);
}

Figure beforeAndAfter(const Figure& before, const Figure& after, double spacing)
{
    return row({before, arrow(), after}, spacing);
}

Figure formatsArt(const QString& from, const QStringList& to, Ink tint)
{
    const auto target = [&](int index) {
        return shape(52, 20, {tint.opacity(0.2), 6}).under(text(to[index], Font::caption.bold(), tint));
    };
    return beforeAndAfter(fileTile(from, Ink::secondary), column(each(int(to.size()), target), 4), 12);
}

Figure shrinkArt(const QString& from, const QString& to, Ink tint)
{
    const auto size = [](const QString& label, double width, Ink bar, Ink ink) {
        return column({text(label, Font::callout.bold(), ink), capsule(width, 10, bar)}, 3, Qt::AlignLeft);
    };
    return column({size(from, 140, {Ink::primary, 0.18}, Ink::secondary), size(to, 36, tint, tint)}, 10, Qt::AlignLeft);
}

Figure resizeArt(const QString& from, const QString& to)
{
    const Figure former = shape(62, 48, Surface{Ink::clear, pictureRadius}.outlined(Ink::tertiary).dashed(3, 3));
    // The captions add height below the pictures, so the arrow is raised to stay level with the
    // pictures' middle.
    return row({captioned(photo(62, 48), from), arrow().moved(0, -9),
                captioned(former.under(photo(34, 26), Qt::AlignLeft | Qt::AlignBottom), to)},
               8);
}

Figure cutoutArt()
{
    constexpr double side = 56;
    return beforeAndAfter(portrait(side, {Ink::white, 0.92}).on(eveningSky(pictureRadius)).shadowed(3, pictureRadius),
                          chequerboard(side).under(portrait(side, Tint::blue)));
}

Figure exifArt()
{
    const QStringList fields{u"Location"_s, u"Camera"_s, u"Date"_s};
    const auto removed = [&](int index) {
        return row({symbol(u"xmark.circle.fill"_s, Font::caption, Tint::red),
                    text(fields[index], Font::caption, Ink::secondary)},
                   5);
    };
    return row({photo(64, 50), column(each(int(fields.size()), removed), 4, Qt::AlignLeft)}, 12);
}

Figure trimArt(bool audio, Ink tint)
{
    // Looks random but is the same at each painting. The product lies between 0 and 1, so heights
    // stay between 6 and 30.
    const auto loudness = [](int bar) { return std::abs(std::sin(1.3 * bar) * std::cos(0.37 * bar)) * 24 + 6; };
    const auto frame = [](int index) {
        return landscape(29, 36, eveningSky(3), 13).faded(index == 0 || index == 4 ? 0.3 : 1);
    };
    // Both strips are 153 wide: 26 bars of 3 with gaps of 3, or five frames of 29 with gaps of 2.
    // The selection of 101 on their middle spans 26 to 127, which takes in bars 5 to 20 or frames
    // 1 to 3, the ones that aren't faded.
    const Figure strip = audio
                             ? bars(26, loudness, [&](int bar) { return tint.opacity(bar < 5 || bar > 20 ? 0.3 : 1); })
                             : row(each(5, frame), 2);
    return captioned(layers({strip, selection(101, 44, tint)}), u"0:12 – 0:47"_s);
}

} // namespace parvalo::Draw
