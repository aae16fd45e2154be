/*
 * Pairs a tile's picture with a function that draws it for a given tint. The constructors and
 * static makers only store such a function, and view() runs it. For the enumerated pictures it
 * goes through drawn(), which picks a helper from here or one of the shared pieces. The helpers
 * build their Figure from fixed sizes and texts and keep no state.
 */
#include "ui/home/Art.h"

#include "ui/home/ArtPieces.h"
#include "ui/home/Illustration.h"
#include "ui/home/KindArt.h"

namespace parvalo {
namespace {

using namespace Draw;

constexpr Qt::Alignment lastCorner = Qt::AlignBottom | Qt::AlignRight;

Figure sampledColours()
{
    const auto swatch = [](Tint tint) { return shape(46, 10, {tint, 3}); };
    const Figure swatches =
        column({swatch(Tint::orange), swatch(Tint::pink), swatch(Tint::indigo), swatch(Tint::teal)}, 4);
    return row({photo(60, 48), swatches}, 10);
}

Figure searchedPage()
{
    // Built from back to front: the page, a yellow stroke, then the magnifier at the corner.
    return page()
        .under(capsule(40, 5, {Tint::yellow, 0.6}).moved(0, -4))
        .under(symbol(u"magnifyingglass"_s, Font::title2.bold()).moved(14, 8), lastCorner);
}

Figure animation()
{
    // Three frames turned by -6, 0 and 6, with a negative gap so that they overlap like a fan.
    const Figure frames = row(each(3, [](int index) { return photo(50, 38).turned((index - 1) * 6); }), -16);
    return frames.under(badge(u"GIF"_s, Tint::purple).moved(8, 8), lastCorner);
}

Figure sizeCap()
{
    const Figure fits =
        row({text(u"fits"_s, Font::caption, Ink::secondary), symbol(u"envelope.fill"_s, Font::body, Tint::green),
             symbol(u"message.fill"_s, Font::body, Tint::green)},
            6);
    return column({text(u"24.6 MB"_s, Font(22).bold()), fits}, 8);
}

Ink teal(int)
{
    return Tint::teal;
}

Figure evenLevels()
{
    const auto height = [](int bar) { return bar % 5 == 0 ? 40 : 30; };
    const Figure wave = bars(18, height, teal);
    // The line is as wide as the wave and raised by 20, half the height of the tallest bars, to
    // lie along their tops.
    return wave.under(shape(wave.size().width(), 1, {{Ink::primary, 0.5}}).moved(0, -20));
}

Figure fadingLevels()
{
    // The distance to the nearer end sets the height, capped at 5 bars: bar 0 gives 4, bar 1 gives
    // 12, bars 5 to 14 give 44, and bar 19 gives 4 again.
    const auto height = [](int bar) { return std::min({bar, 19 - bar, 5}) * 8 + 4; };
    return bars(20, height, teal);
}

Figure silentEnds()
{
    const Figure dots = row(QList<Figure>(6, capsule(3, 3, {Tint::gray, 0.4})), 3);
    return row({dots, waveArt().scaled(0.6).framed(70), dots}, 3);
}

Figure tidiedList()
{
    // The left list has what the right one lacks: stray spaces, an empty line, a repeated pear and
    // no order.
    return beforeAndAfter(code({u"  pear"_s, u"apple "_s, {}, u"pear"_s, u" fig"_s}, Ink::secondary),
                          code({u"apple"_s, u"fig"_s, u"pear"_s}, Tint::purple), 12);
}

Figure sortedFolders()
{
    const auto folder = [](const QString& name) {
        return column({gradientSymbol(u"folder.fill"_s, Font(30), Tint::orange), text(name, Font(9))}, 3);
    };
    return row({folder(u"Photos"_s), folder(u"PDFs"_s), folder(u"Video"_s)}, 8);
}

// The tint reaches only replace, emails and json; the other pictures bring their own colours.
Figure drawn(Art::Case picture, Ink tint)
{
    // Without a default label, a compiler can warn when a new picture has no case. summary leaves
    // the switch for the return below, which also serves values outside the list.
    switch (picture) {
    case Art::cutout: return cutoutArt();
    case Art::exif: return exifArt();
    case Art::ocr: return row({photo(64, 50), textLines(5, 64)}, 12);
    case Art::palette: return sampledColours();
    case Art::merge: return illustration(ToolScreen::mergePDFs);
    case Art::searchable: return searchedPage();
    case Art::split: return beforeAndAfter(page(), column(QList<Figure>(3, page(0.38)), 4));
    case Art::redact: return redactedPage();
    case Art::gif: return animation();
    case Art::soundtrack: return beforeAndAfter(filmArt().scaled(0.7).framed(90), waveArt().scaled(0.55).framed(70));
    case Art::cap: return sizeCap();
    case Art::levels: return evenLevels();
    case Art::fade: return fadingLevels();
    case Art::silence: return silentEnds();
    case Art::tidy: return tidiedList();
    case Art::replace: return code({u"colour → color"_s, u"Ltd → Limited"_s, u"12 changes"_s}, tint);
    case Art::emails: return code({u"ana@studio.example"_s, u"ben@shop.example"_s, u"kim@post.example"_s}, tint);
    case Art::caseChange: return caseArt();
    case Art::count:
        return column({text(u"1,284"_s, Font(30).bold()), text(u"words · 6 min read"_s, Font::caption, Ink::secondary)},
                      2);
    case Art::json: return code({u"{"_s, uR"(  "id": 7,)"_s, uR"(  "ok": true)"_s, u"}"_s}, tint);
    case Art::table: return tableArt();
    case Art::rename: return illustration(ToolScreen::batchRename);
    case Art::folders: return sortedFolders();
    case Art::summary: break;
    }
    return summaryArt();
}

} // namespace

Art::Art(std::function<Figure(Ink)> draw)
    : m_draw(std::move(draw))
{
}

Art::Art(Case picture)
    : m_draw([picture](Ink tint) { return drawn(picture, tint); })
{
}

Art Art::of(ToolScreen screen)
{
    return Art([screen](Ink) { return illustration(screen); });
}

Art Art::formats(const QString& from, const QStringList& to, Ink colour)
{
    // Captured by value, since the strings come in as references that may be gone when view()
    // runs. The makers below do the same.
    return Art([=](Ink) { return formatsArt(from, to, colour); });
}

Art Art::convert(const QString& from, const QString& to, Ink colour)
{
    return Art([=](Ink) { return beforeAndAfter(fileTile(from, Ink::secondary), fileTile(to, colour), 12); });
}

Art Art::shrink(const QString& from, const QString& to)
{
    return Art([=](Ink tint) { return shrinkArt(from, to, tint); });
}

Art Art::resize(const QString& from, const QString& to)
{
    return Art([=](Ink) { return resizeArt(from, to); });
}

Art Art::trim(bool audio)
{
    return Art([=](Ink tint) { return trimArt(audio, tint); });
}

Art Art::symbol(const QString& name, Ink colour)
{
    // The Draw:: is needed: inside the class, the bare name finds Art::symbol(), which returns an
    // Art, not a Figure.
    return Art([=](Ink) { return Draw::symbol(name, Font(44), colour); });
}

Art Art::code(const QStringList& lines, Ink colour)
{
    return Art([=](Ink) { return Draw::code(lines, colour); });
}

} // namespace parvalo
