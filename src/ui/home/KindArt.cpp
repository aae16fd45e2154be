/*
 * Draws one picture for each kind of file, and kindArt() chooses among them. Several are made by
 * calling a small function with an index that sets the tilt, shift or ink of each part, and then
 * layering or lining up the results. Labels and symbols laid over them with under() don't add to
 * the size.
 */
#include "ui/home/KindArt.h"

#include "ui/home/ArtPieces.h"

#include <cmath>

namespace parvalo::Draw {

Figure photoArt()
{
    const auto snapshot = [](int index) {
        // One sky for each snapshot, so the count given to each() below must not exceed three.
        constexpr Tint skies[] = {Tint::orange, Tint::pink, Tint::blue};
        const Surface sky = Surface{{skies[index], 0.8}, 8}.fadingTo({Tint::indigo, 0.6}, Surface::Fade::down);
        // The sky is translucent, and the photo underneath would muddy it.
        const Figure opaque = landscape(70, 56, sky, 26).on({Ink::panel, 8});
        // The tilts are -9, 0 and 9 degrees, the shifts -14, 0 and 14, and each snapshot sits 4
        // points higher than the last. The shadow comes before the turn, so it tilts along.
        return opaque.shadowed(4, 8).turned((index - 1) * 9).moved((index - 1) * 14, -4 * index);
    };
    return layers(each(3, snapshot)).under(note(u"4.2 MB → 380 KB"_s, 9, 6, 3).moved(0, 46));
}

Figure pageArt()
{
    // Turning about the middle of the bottom edge, by -12, 0 and 12 degrees, opens the sheets like
    // a fan. Padding an overlay insets it: the print starts 7 points from the top and left edges,
    // and the number sits 3 above the bottom.
    const auto sheet = [](int index) {
        // A little translucent, so that the pages behind show through the fan.
        return shape(54, 72, {{Ink::white, 0.92}, 4})
            .shadowed(3, 4)
            .under(print(5).padded(7, 7), Qt::AlignTop | Qt::AlignLeft)
            .under(text(QString::number(index + 1), Font(8).bold(), Tint::gray).padded(3, 3), Qt::AlignBottom)
            .turned((index - 1) * 12, Qt::AlignBottom)
            .moved((index - 1) * 12, 0);
    };
    return layers(each(3, sheet)).under(symbol(u"signature"_s, Font(16), Tint::pink).moved(14, 22));
}

Figure filmArt()
{
    const auto frame = [](int index) {
        const Surface picture = Surface{Tint::indigo, 2}.fadingTo({Tint::purple, 0.5}, Surface::Fade::down);
        return shape(20, 30, picture).faded(index == 0 || index == 4 ? 0.35 : 1);
    };
    // Five frames of 20 with gaps of 2 make a strip 108 wide. The handles cover 20 to 24 and 84 to
    // 88, just inside the two faded end frames, and stand out 4 points above and below.
    const Figure handle = capsule(4, 38, Tint::yellow);
    const Figure strip =
        row(each(5, frame), 2).under(handle.moved(20, 0), Qt::AlignLeft).under(handle.moved(-20, 0), Qt::AlignRight);
    return column({strip, text(u"0:04 – 0:19"_s, Font(9).bold().mono(), Ink::secondary)}, 6);
}

Figure waveArt()
{
    // Heights stay between 8 and 54, and bar 0 has the least. Bars 7 to 14 are in full ink, like a
    // selected stretch of the sound.
    const auto height = [](int bar) { return std::abs(std::sin(0.9 * bar) * std::cos(0.31 * bar)) * 46 + 8; };
    return bars(22, height, [](int bar) { return Ink(Tint::cyan, bar >= 7 && bar <= 14 ? 1 : 0.45); });
}

Figure caseArt()
{
    QFont serif = Font(30).bold();
    // Replaces the family alone; the size and the weight stay as set.
    serif.setFamilies({u"Liberation Serif"_s});
    const auto sample = [](const QString& words) { return text(words, Font(9).mono(), Ink::secondary); };
    return row({text(u"Aa"_s, serif, Tint::purple),
                column({sample(u"kebab-case"_s), sample(u"Title Case"_s), sample(u"UPPER"_s)}, 3, Qt::AlignLeft)},
               6);
}

Figure tableArt()
{
    const auto line = [](int rowIndex) {
        const auto cell = [rowIndex](int columnIndex) {
            // The first row is the green header. Below it, the third column is twice as strong as
            // the others.
            const Ink fill = rowIndex == 0 ? Ink(Tint::green, 0.7) : Ink(Ink::primary, columnIndex == 2 ? 0.2 : 0.1);
            return shape(22, 11, {fill});
        };
        return row(each(4, cell), 2);
    };
    // Clipping the finished table rounds its four outer corners and leaves the inner cells as they
    // are.
    return column(each(4, line), 2).clipped(4);
}

Figure folderArt()
{
    return gradientSymbol(u"folder.fill"_s, Font(46), Tint::orange)
        .under(note(u"128"_s, 10, 5, 2).moved(8, 2), Qt::AlignBottom | Qt::AlignRight);
}

Figure docArt()
{
    return row({gradientSymbol(u"doc.text.fill"_s, Font(34), Tint::blue),
                symbol(u"arrow.right"_s, Font::caption, Ink::secondary),
                gradientSymbol(u"doc.richtext.fill"_s, Font(34), Tint::pink)},
               6);
}

Figure kindArt(Job job)
{
    switch (job) {
    case Job::image: return photoArt();
    case Job::pdf: return pageArt();
    case Job::video: return filmArt();
    case Job::audio: return waveArt();
    case Job::text: return caseArt();
    case Job::csv: return tableArt();
    case Job::document: return docArt();
    // Files and hashes share the folder, which is also the answer for a value outside the list.
    case Job::files:
    case Job::hash: break;
    }
    return folderArt();
}

} // namespace parvalo::Draw
