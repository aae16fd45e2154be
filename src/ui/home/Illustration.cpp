/*
 * Draws a small scene for each tool screen, often as a before and an after. illustration() picks
 * the scene and hands the screen's tint to those that use it. The scenes are put together from the
 * Draw functions and shared art pieces, and come back as figures that are painted later. Lists
 * given to layers() run from back to front.
 */
#include "ui/home/Illustration.h"

#include "ui/home/ArtPieces.h"
#include "ui/kit/Painter.h"

#include <QPainterPath>

#include <cmath>

namespace parvalo::Draw {
namespace {

constexpr Qt::Alignment lastCorner = Qt::AlignBottom | Qt::AlignRight;

Figure clip(double width, double height)
{
    const double side = height / 2;
    // For a clip 54 high the disc is 27 across and the symbol's font size is 16, as the cast drops
    // the fraction.
    const Figure play = symbol(u"play.fill"_s, Font(int(side * 0.6)), Ink::white).moved(1, 0);
    return photo(width, height).under(capsule(side, side, {Ink::black, 0.4}).under(play));
}

Figure compressedVideo(Ink tint)
{
    // The row centres the arrow on the pictures and captions together, so it is raised to sit
    // nearer the pictures.
    return row({captioned(clip(80, 54), u"248 MB"_s), arrow().moved(0, -9), captioned(clip(48, 32), u"31 MB"_s, tint)},
               10);
}

Figure mergedPages(Ink tint)
{
    // The loose pages turn by -10, 0 and 10 degrees and shift by -13, 0 and 13, while the bound
    // ones step 3 points down and to the left.
    const auto loose = [](int index) { return page(0.72).turned((index - 1) * 10).moved((index - 1) * 13, 0); };
    const auto bound = [](int index) { return page().moved(3 - 3 * index, 3 * index - 3); };
    // Moving and turning don't enlarge a figure, so framed() reserves the width that the spread
    // pages and the overhanging badge take up.
    return beforeAndAfter(layers(each(3, loose)).framed(74),
                          layers(each(3, bound)).under(badge(u"PDF"_s, tint).moved(8, 5), lastCorner).framed(62));
}

Figure renamedFiles(Ink tint)
{
    // Gives IMG_4021 to Trip-01, up to IMG_4023 to Trip-03. The names keep their length and the
    // font is monospaced, so the lines match in width. The padding comes before the background,
    // which therefore covers it too.
    const auto line = [tint](int index) {
        const Font font = Font::caption.mono();
        return beforeAndAfter(text(u"IMG_%1"_s.arg(4021 + index), font, Ink::secondary),
                              text(u"Trip-0%1"_s.arg(index + 1), font.bold(), tint), 7)
            .padded(9, 4)
            .on({{Ink::primary, 0.06}, 6});
    };
    return column(each(3, line), 4);
}

Figure reorderedPages(Ink tint)
{
    const auto numbered = [](int number) { return captioned(page(0.7), QString::number(number)); };
    // The outline is added before the turn and tilts with the page. The caption comes after both
    // the turn and the lift, so it stays level and in line with its neighbours.
    const Figure lifted = page(0.7).under(shape(44, 56, Surface{Ink::clear, 6}.outlined(tint, 2))).turned(7);
    // Page 3 stands between 1 and 2, as if just dragged there.
    return row({numbered(1), captioned(lifted.moved(0, -4), u"3"_s, tint), numbered(2)}, 14);
}

Figure spokenWords(Ink tint)
{
    // Heights lie between 8 and 40: bar 0 gets about 17.5 and bar 1 about 39.5. A formula rather
    // than chance keeps the picture the same each time.
    const auto loudness = [](int bar) { return std::abs(std::sin(1.1 * bar + 0.3)) * 32 + 8; };
    return beforeAndAfter(bars(9, loudness, [tint](int) { return tint; }), textLines(5, 58));
}

Figure signedPage(Ink tint)
{
    const Figure signature({38, 20}, [tint](Painter& painter) {
        // The points are in the signature's own box of 38 by 20. One control point lies above it,
        // but the curve itself stays inside.
        QPainterPath stroke({1, 17});
        stroke.cubicTo({16, 2}, {10, -6}, {7, 16});
        stroke.cubicTo({12, 5}, {15, 6}, {16, 14});
        stroke.cubicTo({21, 7}, {22, 8}, {24, 13});
        stroke.quadTo({28, 14}, {37, 9});
        painter.strokePath(stroke, QPen(tint.color(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    });
    return page(1, false)
        .under(column({print(4), signature, shape(38, 1, {{Tint::gray, 0.6}})}, 3))
        .under(symbol(u"signature"_s, Font::title, tint).moved(22, -12), lastCorner);
}

Figure filledForm(Ink tint)
{
    const auto field = [tint](int index) {
        // The entries are 22, 17 and 12 wide, so that they look like different answers.
        const Figure entry = capsule(22 - 5 * index, 2, tint).moved(4, 0);
        return column(
            {capsule(14, 2, {Tint::gray, 0.6}), shape(40, 10, {tint.opacity(0.16), 2}).under(entry, Qt::AlignLeft)}, 2,
            Qt::AlignLeft);
    };
    const Figure done = capsule(20, 20, tint).under(symbol(u"checkmark"_s, Font::callout.bold(), Ink::white));
    return page(1, false).under(column(each(3, field), 5)).under(done.moved(10, 5), lastCorner);
}

Figure straightenedPage()
{
    const Figure desk = shape(68, 68, Surface{Tint::brown, 8}.fadingTo({Tint::brown, 0.55}));
    return beforeAndAfter(desk.under(page(0.66).turned(-14)), page());
}

} // namespace

Figure redactedPage()
{
    const auto line = [](int index) {
        // The third and fifth lines are the blacked-out ones, twice as thick as the others.
        // Aligned left, the shorter bar still starts at the margin.
        if (index == 2 || index == 4)
            return capsule(index == 2 ? 34 : 40, 6, Ink::black);
        return capsule(40, 3, {Tint::gray, 0.45});
    };
    return page(1, false).under(column(each(6, line), 5, Qt::AlignLeft));
}

Figure summaryArt()
{
    return beforeAndAfter(textLines(6, 54),
                          column({symbol(u"sparkles"_s, Font::body, Tint::purple), textLines(2, 44)}, 4));
}

Figure illustration(ToolScreen screen)
{
    const Ink tint = screen.tint();
    // There is no default, so compilers that check switches over enums can point out a screen
    // without a picture. scanDocument leaves the switch for the return below it.
    switch (screen) {
    case ToolScreen::compressVideo: return compressedVideo(tint);
    case ToolScreen::convertImages: return formatsArt(u"HEIC"_s, {u"JPEG"_s, u"PNG"_s, u"WebP"_s}, tint);
    case ToolScreen::batchRename: return renamedFiles(tint);
    case ToolScreen::mergePDFs: return mergedPages(tint);
    case ToolScreen::resizeImages: return resizeArt(u"4032 px"_s, u"1600 px"_s);
    case ToolScreen::removeBackground: return cutoutArt();
    case ToolScreen::organisePDF: return reorderedPages(tint);
    case ToolScreen::redactPDF: return redactedPage();
    case ToolScreen::trimVideo: return trimArt(false, tint);
    case ToolScreen::trimAudio: return trimArt(true, tint);
    case ToolScreen::extractText: return beforeAndAfter(page(), textLines(5, 58), 12);
    case ToolScreen::summarise: return summaryArt();
    case ToolScreen::transcribe: return spokenWords(tint);
    case ToolScreen::signPDF: return signedPage(tint);
    case ToolScreen::fillForm: return filledForm(tint);
    case ToolScreen::scanDocument: break;
    }
    return straightenedPage();
}

} // namespace parvalo::Draw
