/*
 * Runs a short guide of three pages inside one sheet, with shared buttons and a row of dots. The
 * pages are plain functions in an array, and showPage() calls the one it needs and replaces the
 * content with its result. Favourites picked on the second page go straight into the stored pins,
 * so leaving the guide early keeps them. Each dismissal, whether by Skip or from the last page,
 * marks the guide as seen.
 */
#include "ui/settings/Onboarding.h"

#include "model/Brand.h"
#include "platform/base/Settings.h"
#include "ui/kit/Announce.h"
#include "ui/kit/Labels.h"
#include "ui/settings/PageParts.h"
#include "ui/settings/Pages.h"
#include "ui/settings/Starrable.h"
#include "ui/shared/Favourites.h"

namespace parvalo {
namespace {

constexpr double cardRadius = 14;

Stack heading(QWidget* emblem, const QString& title, const QString& text)
{
    return Column{emblem, Space{4}, Ui::label(title, Font::title.bold()), Ui::note(text)->centred()}.centred().spacing(
        6);
}

Label* emblem(const QString& symbol, Tint tint)
{
    return Ui::iconBadge(symbol, tint, 52, 14, Font::title);
}

Item promise(const QString& symbol, Tint tint, const QString& title, const QString& text)
{
    return Column{Row{Ui::iconBadge(symbol, tint, 36, 10, Font::title3)}, Space{2}, Ui::label(title, Font::headline),
                  Ui::note(text, Font::callout)}
        .spacing(5)
        .padding(16)
        .on(Ink::panel, cardRadius);
}

Stack welcome()
{
    return Column{heading(PageParts::applicationIcon(88), u"Welcome to "_s + Brand::name(),
                          u"Convert, shrink, rename and tidy your files, a whole batch at a time."_s),
                  Grid{promise(u"tray.and.arrow.down.fill"_s, Tint::blue, u"Drop, then pick"_s,
                               u"Drop files on the window and choose a workflow that suits them."_s),
                       promise(u"wand.and.stars"_s, Tint::purple, u"Or just say it"_s,
                               u"“Resize to 1200 px and save as WebP” becomes steps you can tune."_s),
                       promise(u"checkmark.shield.fill"_s, Tint::green, u"Originals are safe"_s,
                               u"Every run works on copies and saves into a new folder."_s)}
                      .columns(3)
                      .spacing(12)};
}

// Picks the workflows by title from the defaults, so a title that matches no default just yields
// no tile. Six screens, two utilities and four workflows make twelve tiles when each title matches
// once, which fills four rows of three.
QList<Starrable> suggestions()
{
    const QStringList titles{u"Web images"_s, u"Clean a CSV"_s, u"Audio to MP3"_s, u"Remove metadata"_s};
    QList<Recipe> workflows = Recipe::defaults();
    workflows.removeIf([&](const Recipe& recipe) { return !titles.contains(recipe.title); });
    return Starrable::among({.screens = {ToolScreen::compressVideo, ToolScreen::convertImages, ToolScreen::resizeImages,
                                         ToolScreen::mergePDFs, ToolScreen::signPDF, ToolScreen::extractText},
                             .developer = {Utility::json, Utility::qr},
                             .workflows = workflows});
}

// A tile that shows whether an item is a favourite and toggles it on a press. The press changes
// just the stored pins; the look follows from the observer, which also keeps the tile right when
// the pin changes elsewhere.
Tile* suggestion(const Starrable& item)
{
    Label* star = Ui::symbol(u"star"_s);
    const Stack content = Row{Ui::iconBadge(item.symbol, item.tint, 28, 8),
                              Ui::label(item.title, Font::callout.medium())->lines(1), Stretch{}, star}
                              .padding(10);
    Tile* tile = Ui::tile(item.title, content, [id = item.id] { Favourites::toggle(id); })->tip(item.detail);
    // The id is copied because the item belongs to the temporary list in favourites(), which is
    // gone when this runs again.
    const auto refresh = [tile, star, id = item.id] {
        const bool isStarred = Pins::stored().contains(id);
        star->symbol(isStarred ? u"star.fill"_s : u"star"_s)->ink(isStarred ? Ink(Tint::orange) : Ink::tertiary);
        tile->surface(isStarred ? Surface{{Tint::orange, 0.1}, 12}.outlined({Tint::orange, 0.6})
                                : Surface{Ink::panel, 12});
        tile->setAccessibleDescription(isStarred ? u"Favourite"_s : QString());
        // A check box to a screen reader, which then says whether it is chosen.
        tile->setCheckable(true);
        const QSignalBlocker quiet(tile); // Showing the state is no press.
        tile->setChecked(isStarred);
    };
    Settings::pins.observe(tile, refresh);
    refresh();
    return tile;
}

Stack favourites()
{
    Grid tiles;
    for (const Starrable& item : suggestions())
        tiles.add(suggestion(item));
    return Column{heading(emblem(u"star.fill"_s, Tint::orange), u"Pick your favourites"_s,
                          u"They’ll be waiting on the home page. You can star anything else later."_s),
                  tiles.columns(3).spacing(10)};
}

// Shows the same content as the settings page of that name. The call below must stay qualified,
// since a bare access() would call this function itself.
Stack access()
{
    return Column{heading(emblem(u"command"_s, Tint::blue), u"Always within reach"_s,
                          u"Run a workflow without opening this window."_s),
                  SettingsPages::access()};
}

// The order here is the order of the guide, and the index is the page number. Function pointers
// let showPage() build a page when it is shown, not all three at the start. A page added here also
// moves lastPage and adds a dot.
constexpr Stack (*pages[])() = {welcome, favourites, access};
constexpr int lastPage = std::size(pages) - 1;

// The current page gets a wide capsule and the others a round dot. On the middle page the widths
// are 6, 18 and 6.
Stack dots(int current)
{
    Row row;
    for (int page = 0; page <= lastPage; ++page) {
        const Surface dot{page == current ? Ink::accent : Ink(Ink::primary, 0.2), Surface::capsule};
        row.add((new Box)->surface(dot)->fixedSize(page == current ? 18 : 6, 6));
    }
    return row.spacing(6);
}

} // namespace

Onboarding::Onboarding()
    : Sheet(700, 560)
    , m_skip(Ui::button(u"Skip"_s, [this] { dismiss(); })->plain()->ink(Ink::secondary))
    , m_back(Ui::button(Labels::back, [this] { showPage(m_page - 1); })->large())
    , m_next(Ui::button({}, [this] { m_page == lastPage ? dismiss() : showPage(m_page + 1); })->large())
{
    const Stack buttons = Row{m_skip, Stretch{}, m_back, m_next->defaultAction()};
    Column{m_content->tall(), Row{m_dots}.centred(), buttons}.spacing(10).padding(28, 22).attachTo(this);
    // Tied to the dismissal rather than to a button, so Skip and the final button need no code of
    // their own for it.
    onDismiss(this, [] { Settings::onboarded.set(true); });
    // The sheet has the keyboard as it opens, and a screen reader says its name then.
    setAccessibleName(u"Welcome to "_s + Brand::name());
    showPage(0);
}

// The page must lie between 0 and lastPage, as it indexes the array without a check. The buttons
// keep to that: Back is hidden on page 0, and the next button dismisses the sheet on the last
// page.
void Onboarding::showPage(int page)
{
    m_page = page;
    m_content->set(pages[page]().middle().spacing(24));
    m_dots->set(dots(page));
    m_skip->shown(page < lastPage);
    m_back->shown(page > 0);
    m_next->setTitle(page == lastPage ? u"Get started"_s : u"Continue"_s);
    // The keyboard stays on the buttons, so a screen reader hears the new page from its heading.
    const QList<Label*> labels = m_content->findChildren<Label*>();
    // Labels without text are passed over, so what is announced has words in it.
    const auto heading = std::ranges::find_if(labels, [](const Label* label) { return !label->text().isEmpty(); });
    // The first page isn't announced, neither on opening, when the sheet's own name is read, nor
    // on a return by Back.
    if (heading != labels.end() && page > 0)
        Announce::say(this, (*heading)->text());
}

} // namespace parvalo
