/*
 * Lays out the popover and fills it from the pocket. The constructor builds the widgets mostly
 * empty, and two refresh methods then copy the state into them: one for files, filters and lists,
 * one for the state of the run. Input takes the opposite way: widgets call the pocket's actions,
 * whose signals bring the refresh, so no widget sets another directly.
 */
#include "ui/menubar/PocketView.h"

#include "model/Brand.h"
#include "platform/base/Path.h"
#include "ui/kit/Announce.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Labels.h"
#include "ui/menubar/Pocket.h"
#include "ui/menubar/PocketRows.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/Reveal.h"
#include "ui/shared/Windows.h"

#include <QCoreApplication>

namespace parvalo {
namespace {

constexpr int popoverWidth = 380;
constexpr int inset = 14;

// The same outline in both states, only stronger while files hover over it.
Surface dropSurface(bool targeted)
{
    return Surface{{Tint::blue, targeted ? 0.18 : 0.06}, 14}
        .outlined({Tint::blue, targeted ? 0.9 : 0.4}, 1.5)
        .dashed(5, 4);
}

Stack footer(const Action& close)
{
    // Takes its own copy of `close`, as the button is pressed long after footer() has returned.
    // The popover closes before the settings open.
    const auto showSettings = [close] {
        close();
        Windows::shared().showSettings();
    };
    return Row{
        Ui::button(u"Open "_s + Brand::name(), u"macwindow"_s, [] { Windows::shared().showMain(); })->large()->wide(),
        Ui::iconButton(u"gearshape"_s, Labels::settings, showSettings)->bordered()->large(),
        Ui::button(u"Quit"_s, u"power"_s, [] { QCoreApplication::exit(); })->large()};
}

} // namespace

// The pocket must outlive this view, which keeps a reference to it. The sections are created first
// because the layout takes them in.
PocketView::PocketView(Pocket& pocket, Action close)
    : m_pocket(pocket)
    , m_favourites(new PocketRows(pocket))
    , m_tools(new PocketRows(pocket))
    , m_choices(new PocketRows(pocket))
{
    // The lists scroll when the screen is too low for them.
    set(Column{Column{chips(), dropZone(), searchField()}.spacing(12).padding(inset, 0),
               Ui::scroll(Column{m_favourites, m_tools, m_choices}.spacing(12).padding(inset, 0))->fitting()->tall(),
               Column{status(), footer(close)}.spacing(12).padding(inset, 0)}
            .spacing(12)
            .padding(0, inset));
    setFixedWidth(popoverWidth);
    Keys::bind(this, u"Escape"_s, close);

    connect(&pocket, &Pocket::changed, this, &PocketView::refresh);
    connect(&pocket, &Pocket::statusChanged, this, &PocketView::refreshStatus);
    // The pocket may already hold files, a search or a run, and its signals tell only of changes,
    // so both parts are filled once here.
    refresh();
    refreshStatus();
}

void PocketView::showEvent(QShowEvent*)
{
    // On every showing, not just the first, so that typing goes to the search at once.
    m_search->setFocus();
}

// Keeps each button with its kind in m_chips, for refresh() to mark the chosen one. The first has
// no kind and stands for all of them.
QWidget* PocketView::chips()
{
    Row row;
    const auto add = [&](std::optional<Job> kind, const QString& symbol, const QString& title) {
        Button* chip = Ui::iconButton(symbol, title, [this, kind] { m_pocket.toggleKind(kind); });
        row.add(chip->styled(Font(14).semibold())->fixedSize(32, 30));
        m_chips.append({kind, chip});
    };
    add({}, u"square.grid.2x2.fill"_s, u"All"_s);
    for (const Job job : Kinds::browsable())
        add(job, Kinds::icon(job), job.rawValue());
    return row.centred().spacing(4).padding(5).on({Ink::primary, 0.05}, 14)->wide();
}

// Title and hint start empty, and refreshDropZone() fills them. A click anywhere on the tile opens
// the file panel; a drop hands the files to the pocket and reports whether there were any.
QWidget* PocketView::dropZone()
{
    m_filesIcon = Ui::iconBadge(u"tray.and.arrow.down.fill"_s, Tint::blue, 42, 10, Font(22), 0.12);
    m_filesTitle = Ui::label({}, Font::headline)->lines(1);
    m_filesHint = Ui::note({}, Font::caption)->lines(1);
    m_clear = Ui::iconButton(u"xmark.circle.fill"_s, u"Clear files"_s, [this] { m_pocket.clearFiles(); });
    const Stack content =
        Row{m_filesIcon, Column{m_filesTitle, m_filesHint}.spacing(2), Stretch{}, m_clear->ink(Ink::secondary)}
            .spacing(12)
            .padding(12);
    Tile* zone = Ui::tile(u"Choose files"_s, content, [this] { m_pocket.choose(this); })->surface(dropSurface(false));
    const auto drop = [this](const QList<QUrl>& urls) {
        m_pocket.take(urls);
        return !urls.isEmpty();
    };
    DropTarget::forFiles(zone, drop)->onHover([zone](bool targeted) { zone->surface(dropSurface(targeted)); });
    return zone;
}

QWidget* PocketView::searchField()
{
    m_search = Ui::field(u"Find a workflow or tool"_s, [this](const QString& text) { m_pocket.setSearch(text); });
    return Row{Ui::symbol(u"magnifyingglass"_s, Font::body, Ink::secondary), m_search->plain()->wide()}
        .spacing(6)
        .padding(10, 0)
        .on({Ink::primary, 0.05}, 9)
        ->fixedHeight(31);
}

QWidget* PocketView::status()
{
    m_progress = Ui::label({}, Font::caption)->lines(1)->wide();
    m_running = Row{new Spinner, m_progress, Ui::button(Labels::cancel, [this] { m_pocket.cancel(); })->small()}.box();
    m_saved = Ui::label({}, Font::caption)->lines(1)->wide();
    // The button reads `done` without a test. That holds because refreshStatus() shows this row
    // only while there is a folder.
    m_done = Row{Ui::symbol(u"checkmark.circle.fill"_s, Font::body, Tint::green), m_saved,
                 Ui::button(Labels::showInFinder, [this] { Reveal::item(this, *m_pocket.done); })->small()}
                 .box();
    m_message = Ui::message({}, Font::caption)->symbol(u"exclamationmark.triangle.fill"_s)->lines(3);
    Announce::asAlert(m_saved);
    Announce::asAlert(m_message);
    return m_status = Column{m_running, m_done, m_message}.box();
}

void PocketView::refresh()
{
    for (const auto& [kind, chip] : std::as_const(m_chips)) {
        // Both sides are optional, so the chip for all kinds is the selected one when no kind is
        // chosen.
        const bool isSelected = kind == m_pocket.job;
        const Ink tint = kind ? kind->tint() : Tint::blue;
        chip->ink(isSelected ? Ink::white : Ink::secondary)->on({isSelected ? tint.solid() : Ink(), 9});
    }
    refreshDropZone();
    // Typing comes back here through setSearch() and changed(), with the text that the field
    // already has. The line matters when the search was set elsewhere.
    m_search->setText(m_pocket.search);
    const Pocket::Lists lists = m_pocket.lists();
    m_favourites->list(Labels::favourites, lists.starredTools, lists.starredWorkflows);
    m_tools->list(Labels::tools, lists.matchingTools, {});
    // Only this section gets a text for being empty; the two above it hide instead.
    m_choices->list(m_pocket.heading(), {}, lists.choices, u"No workflow matches."_s);
}

void PocketView::refreshDropZone()
{
    const Intake& files = m_pocket.intake;
    // Without a common kind, the files get a neutral icon, the blue tint and "Mixed files".
    const std::optional<Job> kind = files.kind();
    m_clear->shown(!files.urls.isEmpty());
    if (files.urls.isEmpty()) {
        m_filesIcon->symbol(u"tray.and.arrow.down.fill"_s, Tint::blue);
        m_filesTitle->setText(Labels::dropFilesHere);
        m_filesHint->setText(u"Or click to choose. Then pick a workflow."_s);
        return;
    }
    m_filesIcon->symbol(kind ? Kinds::icon(*kind) : u"doc.on.doc.fill"_s, kind ? kind->tint() : Tint::blue);
    m_filesTitle->setText(files.descriptor());
    m_filesHint->setText((kind ? kind->rawValue() : u"Mixed files"_s) + u". Pick a workflow to run."_s);
}

// Shows one thing at a time: a run comes before a result, and a result before a message. An older
// message therefore stays hidden while a run is going on.
void PocketView::refreshStatus()
{
    const bool isRunning = m_pocket.running.has_value();
    const bool isDone = !isRunning && m_pocket.done;
    m_running->shown(isRunning);
    m_progress->setText(m_pocket.running.value_or(QString()));
    m_done->shown(isDone);
    m_saved->setText(isDone ? u"Saved to "_s + Path::name(*m_pocket.done) : QString());
    m_message->setText(isRunning || isDone ? QString() : m_pocket.message);
    m_status->shown(isRunning || isDone || !m_pocket.message.isEmpty());
    // Speaks only when a run ends. Going from no run to "1 of 3" and on to "2 of 3" says nothing
    // here; the next call without a run announces the result or the message. The labels are filled
    // above, so the new text is what gets announced.
    if (std::exchange(m_wasRunning, isRunning) && !isRunning)
        Announce::now(isDone ? m_saved : m_message);
}

} // namespace parvalo
