/*
 * Builds the Capture board: four cards that start a capture tool, a note, and the colours picked
 * so far. Cards that need a picture ask for a file first and then pass it to the callback for
 * annotating or reading text. Picking a colour goes through take(), which writes to
 * Settings::pickedColours; the board observes that setting and rebuilds its chips, so the two
 * never call each other directly.
 */
#include "ui/capture/CaptureBento.h"

#include "platform/base/Settings.h"
#include "platform/desktop/ScreenColour.h"
#include "ui/home/ArtPieces.h"
#include "ui/home/Bento.h"
#include "ui/home/Illustration.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Kit.h"
#include "ui/shared/CaptureAction.h"

namespace parvalo {
namespace {

// Limits both what take() stores and what pickedColours() shows.
constexpr qsizetype mostColours = 8;

// A miniature of the annotator's result, with a box, a numbered step and an arrow over a photo and
// some text. The offsets are tuned to these sizes, so changing one piece means moving the others.
Figure annotatedArt()
{
    using namespace Draw;
    const Figure step = text(u"1"_s, Font::caption.bold(), Ink::white).framed(16).padded(0, 2);
    return row({photo(64, 50), textLines(5, 64)}, 12)
        .under(shape(76, 18, Surface{Ink::clear, 4}.outlined(Tint::pink, 2)).moved(38, -10))
        .under(step.on({Tint::pink, Surface::capsule}).moved(-68, -24))
        .under(symbol(u"arrow.left"_s, Font::title2.bold(), Tint::pink).turned(35).moved(88, 10));
}

Figure colourArt()
{
    using namespace Draw;
    const auto drop = [](Tint tint) { return shape(34, 34, {tint, Surface::capsule}); };
    // The negative spacing makes the drops overlap: each is 34 wide and starts 25 after the one
    // before, so the four span 109.
    return row({row({drop(Tint::orange), drop(Tint::pink), drop(Tint::indigo), drop(Tint::teal)}, -9),
                symbol(u"eyedropper"_s, Font(26))},
               12);
}

// Gives the cards one layout, with the art above and the badge and texts below. Title and detail
// are held to one line each.
Tile* card(CaptureAction action, const QString& detail, const Figure& art, Action press)
{
    const Stack texts =
        Row{Ui::iconBadge(action.symbol(), action.tint(), 34, 9, Font::title3),
            Column{Ui::label(action.title(), Font::headline)->lines(1), Ui::note(detail, Font::callout)->lines(1)}
                .spacing(2)}
            .spacing(10)
            .padding(4, 2);
    Box* picture = Column{art.view(Qt::AlignCenter, 1.35)}.padding(10).on(Ink::well, 14);
    return Ui::tile(action.title(), Column{picture, texts}.spacing(10).padding(10), std::move(press))
        ->surface(Bento::cellSurface());
}

Item pickedColours()
{
    Flow chips;
    // mid() returns the whole list when it holds fewer colours, and cuts a longer one that was
    // stored some other way.
    for (const QString& hex : Settings::pickedColours.value().mid(0, mostColours)) {
        Stack content = Row{Ui::symbol(u"circle.fill"_s, Font::body, QColor(hex)), Ui::label(hex, Font::callout.mono()),
                            new CopyButton(hex)};
        chips.add(content.padding(10, 4, 4, 4).on(Ink::panel, 10));
    }
    // An empty Item rather than a heading with nothing below it.
    return chips.isEmpty() ? Item() : Column{Ui::label(u"Picked colours"_s, Font::headline), chips};
}

} // namespace

CaptureBento::CaptureBento(const Open& open, const Annotate& annotate)
{
    const auto withPicture = [this](const QString& message, const Annotate& use) {
        // Message and callback are copied into the action, because it runs on a press, long after
        // the constructor's reference parameters may have gone. `open` is captured by value
        // elsewhere here for the same reason.
        return [=, this] { Dialogs::chooseFile(this, {.types = Job(Job::image).types(), .message = message}, use); };
    };
    // Fits the one-picture callback of withPicture() to `open`, which takes a tool and a list of
    // files.
    const auto readText = [open](const QString& picture) { open(ToolScreen::extractText, {picture}); };

    auto* bento = new Bento(2, 210, 14);
    bento->add(card(CaptureAction::annotate, CaptureAction(CaptureAction::annotate).detail(), annotatedArt(),
                    withPicture(u"Choose a picture to annotate."_s, annotate)));
    bento->add(card(CaptureAction::captureText, u"Choose a screenshot and get its text"_s,
                    Draw::illustration(ToolScreen::extractText),
                    withPicture(u"Choose a screenshot to read."_s, readText)));
    bento->add(card(CaptureAction::scan, u"Turn photos of pages into a straight PDF"_s,
                    Draw::illustration(ToolScreen::scanDocument), [open] { open(ToolScreen::scanDocument, {}); }));
    bento->add(card(CaptureAction::pickColour, CaptureAction(CaptureAction::pickColour).detail(), colourArt(),
                    [this] { ScreenColour::pick(this, take); }));

    Box* colours = (new Box)->set(pickedColours());
    // Replaces the content of the same box, so the rest of the board is left as it is whenever a
    // colour is picked.
    Settings::pickedColours.observe(this, [colours] { colours->set(pickedColours()); });
    Label* limit = Ui::note(u"This version doesn’t record the screen or your voice."_s)->symbol(u"info.circle"_s);
    set(Column{limit, bento, colours}.spacing(14));
}

// Static, so it needs no board and can be passed as a plain callback.
void CaptureBento::take(const QColor& colour)
{
    const QString hex = ScreenColour::hex(colour);
    Clipboard::copy(hex);
    QStringList picked = Settings::pickedColours.value();
    // Removed before it is put in front, so a colour picked again moves up instead of appearing
    // twice: taking B from A, B, C gives B, A, C. With eight stored, a new colour pushes out the
    // last.
    picked.removeAll(hex);
    picked.prepend(hex);
    Settings::pickedColours.set(picked.mid(0, mostColours));
}

} // namespace parvalo
