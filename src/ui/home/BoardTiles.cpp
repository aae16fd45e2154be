/*
 * Builds the tiles of the home board from the shortcuts, counts and saved items that Home and
 * Shortcut report at that moment. Nothing here listens for changes, so a tile has to be made again
 * to show newer data. Tiles of rows use a narrower cell padding, because each row adds the rest
 * itself as room for its highlight, while tiles that are pressed as a whole go through
 * Bento::cellButton. The actions keep a reference to Home, which must therefore outlive the tiles.
 */
#include "ui/home/BoardTiles.h"

#include "ui/home/Bento.h"
#include "ui/home/Illustration.h"
#include "ui/home/KindArt.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/Scroll.h"
#include "ui/shared/Home.h"

#include <QVariantAnimation>

namespace parvalo::BoardTiles {
namespace {

/// The highlight of a row reaches this far beyond its text, into the padding of its tile.
constexpr int reach = 6;
constexpr int reachUp = 3;

/// The tile style around rows that bring their own reach.
QWidget* cellOfRows(Stack content)
{
    // This leaves 16 - 6 = 10 at the sides and 16 - 3 = 13 above and below. The reach of a row
    // makes up the difference, so its text still starts 16 from the edge while its highlight
    // starts at 10.
    return content.padding(Bento::cellPadding - reach, Bento::cellPadding - reachUp).on(Bento::cellSurface());
}

// For content that isn't a pressable row but shares a cell with some: the same reach as padding
// keeps it in line with their text.
Stack inset(const Item& content)
{
    return Column{content}.padding(reach, reachUp);
}

Tile* pressableRow(const QString& name, Stack content, Action action)
{
    return Ui::tile(name, content.padding(reach, reachUp), std::move(action))->surface({Ink::clear, 6});
}

// No count means no number at all, whereas a count of 0 would be shown as "0".
Stack counted(const QString& title, std::optional<qsizetype> count)
{
    return Row{Ui::label(title, Font::title3.bold())->lines(1),
               count ? Ui::note(QString::number(*count), Font::callout) : nullptr}
        .baseline()
        .spacing(6);
}

Action showKind(Home& home, Job job)
{
    return [&home, job] { home.showCategory(job.rawValue()); };
}

// The count is that of all entries, also when the tile lists fewer. The stretch takes up the rest
// of the line, so that the highlight covers the label and its chevron rather than the whole width.
Item header(Home& home, Job job, qsizetype count)
{
    const QString tip = u"All "_s + job.rawValue().toLower();
    Stack label = counted(job.rawValue(), count);
    label.add(Ui::symbol(u"chevron.right"_s, Font::caption.bold(), Ink::tertiary));
    return Row{pressableRow(tip, label, showKind(home, job))->tip(tip), Stretch{}};
}

QWidget* entry(const QString& title, Font font, Ink ink, Action action)
{
    return pressableRow(title, Row{Ui::label(title, font, ink)->lines(1)}, std::move(action));
}

/// Two of "Document to …" don't fit side by side, and cutting them would lose just the word that tells them apart.
QString chipTitle(const QString& title)
{
    constexpr QStringView conversion = u"Document to ";
    return title.startsWith(conversion) ? u"To "_s + title.mid(conversion.size()) : title;
}

/// Two to a row, however long they are.
Item flowChips(const QList<Shortcut>& items, Ink tint)
{
    constexpr int narrowestChip = 40;
    Column rows;
    // With an odd number of items, mid() returns just the one that is left: three chips make a row
    // of two and a row of one.
    for (qsizetype first = 0; first < items.size(); first += 2) {
        Row pair;
        for (const Shortcut& item : items.mid(first, 2)) {
            Button* chip = Ui::button(chipTitle(item.title), item.open)->styled(Font::caption);
            // The chip may show a shortened title, such as "To Word" for "Document to Word", so
            // its name and its tip carry the full one.
            chip->named(item.title)->tip(item.title);
            pair.add(chip->on({tint.opacity(0.14), Surface::capsule}, 8, 4)->minWidth(narrowestChip));
        }
        rows.add(pair.spacing(5));
    }
    return rows.spacing(5);
}

QWidget* link(const Shortcut& item)
{
    // The fixed width of the symbol lets the titles of several links start at the same place,
    // however wide their symbols are.
    return pressableRow(item.title,
                        Row{Ui::symbol(item.symbol, Font::callout, item.tint)->fixedWidth(18),
                            Ui::label(item.title, Font::callout)->lines(1)},
                        item.open);
}

// Fades the symbol to 0.35 and back in 900 ms, twice, so it runs for 1.8 seconds. The last key
// value is 1.0, which leaves the symbol at full opacity. The animation is a child of the symbol
// and goes with it if the tile is deleted midway; otherwise it deletes itself when it stops.
void pulseTwice(Label* symbol)
{
    auto* pulse = new QVariantAnimation(symbol);
    pulse->setKeyValues({{0, 1.0}, {0.5, 0.35}, {1, 1.0}});
    pulse->setDuration(900);
    pulse->setLoopCount(2);
    QObject::connect(pulse, &QVariantAnimation::valueChanged, symbol,
                     [symbol](const QVariant& opacity) { symbol->faded(opacity.toDouble()); });
    pulse->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

QWidget* typeCard(Home& home, Job job)
{
    constexpr qsizetype mostEntries = 9;
    constexpr int pictureWidth = 120;
    const QList<Shortcut> entries = Shortcut::names(home, job);
    Grid grid;
    for (const Shortcut& item : entries.mid(0, mostEntries)) {
        // Entries that open a screen stand out in semibold and the tint of the kind; the others
        // stay plain.
        grid.add(item.isScreen ? entry(item.title, Font::callout.semibold(), job.tint(), item.open)
                               : entry(item.title, Font::callout, Ink::primary, item.open));
    }
    // With 12 entries, nine are listed and the tenth cell reads "3 more", which fills five rows of
    // two. With exactly nine there is no such cell. It opens the same category as the header does.
    if (entries.size() > mostEntries)
        grid.add(
            entry(u"%1 more"_s.arg(entries.size() - mostEntries), Font::callout, Ink::secondary, showKind(home, job)));
    // The picture gets 120 + 2 × 6 = 132, as it has no reach of its own and stands in a cell whose
    // padding is reduced by 6 on either side.
    return cellOfRows(Row{Column{header(home, job, entries.size()), grid.columns(2).spacing(0, 0)}.spacing(4),
                          Draw::kindArt(job).view()->fixedWidth(pictureWidth + 2 * reach)}
                          .top()
                          .spacing(0));
}

// There is no "more" entry here: beyond four chips, the count in the header is what tells that
// others exist, and pressing the header leads to them.
QWidget* smallType(Home& home, Job job)
{
    constexpr qsizetype mostChips = 4;
    const QList<Shortcut> entries = Shortcut::names(home, job);
    return cellOfRows(Column{inset(Draw::kindArt(job).view(Qt::AlignLeft)->fixedHeight(62)), Stretch{},
                             header(home, job, entries.size()), inset(flowChips(entries.mid(0, mostChips), job.tint()))}
                          .spacing(2));
}

QWidget* toolTile(Home& home, ToolScreen screen)
{
    const Stack content =
        Column{Draw::illustration(screen).view()->fixedHeight(96), Stretch{6},
               Ui::label(screen.title(), Font::headline), Ui::note(screen.promise(), Font::caption)->reservingLines(2)}
            .spacing(4);
    // Takes the action of the screen's shortcut, so the tile opens the screen just as that
    // shortcut does.
    return Bento::cellButton(screen.title(), content, Shortcut::to(home, screen).open);
}

QWidget* favouritesWidget(Home& home)
{
    constexpr qsizetype mostRows = 5;
    const QList<Shortcut> favourites = Shortcut::favourites(home);
    // Without favourites the tile has no rows, so it takes the ordinary cell with full padding,
    // and its title comes without a count.
    if (favourites.isEmpty()) {
        return Bento::cell(
            Column{counted(Labels::favourites, {}), Stretch{}, Row{Ui::symbol(u"star"_s, Font::title, Ink::tertiary)},
                   Ui::note(u"Star any tool or workflow to keep it here and in the menu bar."_s, Font::caption)});
    }
    Column rows;
    for (const Shortcut& item : favourites.mid(0, mostRows))
        rows.add(link(item));
    // The heading counts all favourites, even though at most five are listed.
    return cellOfRows(Column{inset(counted(Labels::favourites, favourites.size())), rows.spacing(0)}.spacing(2));
}

// `ready` chooses the texts and whether the symbol pulses. Pressing the card opens the AI category
// in both cases, so setting up starts from there too.
QWidget* aiCard(Home& home, bool ready)
{
    Label* sparkles = Ui::symbol(u"sparkles"_s, Font(30), Tint::purple);
    if (ready)
        pulseTwice(sparkles);
    const QString state =
        ready ? u"Ready. Summarise, translate and tidy writing."_s : u"Optional. Everything else works without it."_s;
    const Stack content = Column{
        Row{sparkles}, Stretch{}, Ui::label(u"AI"_s, Font::title3.bold()), Ui::note(state, Font::caption)->lines(2),
        Ui::label(ready ? u"Open AI tools ›"_s : u"Set up ›"_s, Font::callout.bold(), Tint::purple)};
    const Action open = [&home] { home.showCategory(Category::ai); };
    return Bento::cellButton(u"AI tools"_s, content, open, Tint::purple);
}

QWidget* savedCard(Home& home)
{
    const qsizetype count = home.saved().size();
    const Stack content =
        Column{Row{Ui::symbol(u"bookmark.fill"_s, Font(28), Tint::blue)}, Stretch{},
               Ui::label(Labels::myWorkflows, Font::title3.bold()),
               Ui::note(count > 0 ? u"%1 saved"_s.arg(count) : u"Add steps to any tool and save it."_s, Font::caption)};
    return Bento::cellButton(Labels::myWorkflows, content, [&home] { home.showCategory(Category::saved); });
}

QWidget* recentStrip(Home& home, const QStringList& ids)
{
    // The count is checked after the ids have been turned into shortcuts, so a list of ids that no
    // longer name anything gives null, just as an empty one does. Callers must expect that.
    const QList<Shortcut> recents = Shortcut::recents(home, ids);
    if (recents.isEmpty())
        return nullptr;
    Row chips{Ui::note(u"Recent"_s, Font::callout)->lines(1)};
    for (const Shortcut& item : recents) {
        Button* chip = Ui::button(item.title, item.symbol, item.open)->styled(Font::callout);
        chips.add(chip->on({Ink::panel, Surface::capsule}, 10, 5));
    }
    return Ui::strip(chips);
}

QWidget* seeAll(Home& home)
{
    // The total includes the user's saved workflows and is worked out once, when the tile is made.
    const QString title = u"See all %1 tools and workflows"_s.arg(SearchHits::everything(home.saved()).total());
    const Stack content = Row{Ui::label(title, Font::callout.bold(), Tint::blue)->symbol(u"square.grid.3x3.fill"_s),
                              Ui::symbol(u"chevron.right"_s, Font::caption.bold(), Tint::blue)}
                              .centred()
                              .padding(12);
    return Ui::tile(title, content, [&home] { home.setBrowsing(true); })->surface({Ink::panel, 14});
}

} // namespace parvalo::BoardTiles
