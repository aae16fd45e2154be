/*
 * Lays out the bar at the top of the home window: the application menu, the category strip, and
 * the search field with its neighbouring buttons. The constructor calls the builder methods once,
 * and they fill in the members that refresh() later uses. Clicks and typing only change Home or
 * open something; refresh() then sets the selection, the search text and the browse button from
 * Home's state.
 */
#include "ui/app/HomeHeader.h"

#include "engine/JobCenter.h"
#include "model/Brand.h"
#include "platform/base/Settings.h"
#include "ui/app/JobsButton.h"
#include "ui/app/Screens.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/Windows.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace parvalo {
namespace {

// The resting look of the round buttons and the search field. refresh() puts it back on the browse
// button when browsing ends.
const Surface quietCapsule{{Ink::primary, 0.05}, Surface::capsule};

Button* roundButton(const QString& symbol, const QString& tip, Action action)
{
    return Ui::iconButton(symbol, tip, std::move(action))
        ->styled(Font(14).medium())
        ->ink(Ink::secondary)
        ->on(quietCapsule)
        ->fixedSize(32, 32);
}

} // namespace

HomeHeader::HomeHeader(Home& home, const Screens& screens)
    : m_home(home)
{
    // The search is emptied before browsing is toggled, so a click never leaves an old search
    // beside the new browsing state.
    m_browse = roundButton(u"square.grid.3x3.fill"_s, u"All tools and workflows"_s, [this] {
        m_home.setSearch({});
        m_home.setBrowsing(!m_home.browsing);
    });
    m_browse->shortcut(u"⌘B"_s);
    Button* settings = roundButton(u"gearshape"_s, u"Settings (⌘,)"_s, [] { Windows::shared().showSettings(); });
    // The two sides share the room evenly, whatever they hold, so the categories stay in the middle when the jobs
    // button comes and goes.
    set(Row{
        Row{applicationMenu(screens), Stretch{}}, categoryStrip(),
        Row{Stretch{}, searchField(), new JobsButton(JobCenter::shared()), m_browse, settings->named(Labels::settings)}}
            .padding(21, 14, 24, 14));
}

// The commands keep a reference to `screens`, not a copy, so it must outlive this header. Desktop
// does this by declaring its screens before the window.
QWidget* HomeHeader::applicationMenu(const Screens& screens)
{
    const auto commands = [this, &screens](Menu& menu) {
        menu.item(u"Settings…"_s, [] { Windows::shared().showSettings(); }, {.keys = u"⌘,"_s});
        menu.item(Labels::checkForUpdates, [this, &screens] { screens.checkForUpdates(this); });
        menu.item(u"Welcome and Setup…"_s, [] { Setup::shared().setShowing(true); });
        // Leaves the event loop rather than the process, so the code after exec() in Desktop still
        // runs and shuts down the watcher and the jobs.
        menu.divider().item(u"Quit "_s + Brand::name(), [] { QCoreApplication::exit(); }, {.keys = u"⌘Q"_s});
    };
    return Ui::menuButton(Brand::name(), {}, commands)->plain()->styled(Font(16).bold())->shortcut(u"F10"_s);
}

// Fills m_tabs and m_tabKeys together, in the order in which the tabs are seen. refresh() depends
// on both, and on the first tab being there as its fallback.
QWidget* HomeHeader::categoryStrip()
{
    Row strip;
    // The Tab key passes the categories at the chosen one, and the arrow keys go through them.
    m_tabKeys = new Focus::ArrowGroup(this);
    // The title is also the key of the category: a click passes it to showCategory(), and
    // refresh() compares it with Home's filter. Changing a title here alone would break that
    // match.
    const auto addTab = [&](const QString& title, const QString& symbol, Ink tint) {
        Button* button = Ui::iconButton(symbol, title, [this, title] { m_home.showCategory(title); });
        strip.add(button->styled(Font(13).semibold())->fixedHeight(30));
        m_tabKeys->add(button);
        m_tabs.append({title, tint, button});
    };
    addTab(Category::all, u"square.grid.2x2.fill"_s, Tint::blue);
    for (const Job job : Kinds::browsable())
        addTab(job.rawValue(), Kinds::icon(job), job.tint());
    addTab(Category::developer, u"chevron.left.forwardslash.chevron.right"_s, Tint::cyan);
    addTab(Category::capture, u"record.circle"_s, Tint::red);
    addTab(Category::ai, u"sparkles"_s, Tint::purple);
    addTab(Category::saved, u"bookmark.fill"_s, Tint::orange);
    return strip.spacing(3).padding(4).on(
        Surface{{Ink::primary, 0.04}, Surface::capsule}.outlined({Ink::primary, 0.1}));
}

QWidget* HomeHeader::searchField()
{
    m_search = Ui::field(u"Find a tool"_s, [this](const QString& text) { m_home.setSearch(text); })->plain();
    m_clear = Ui::iconButton(u"xmark.circle.fill"_s, u"Clear search"_s, [this] { m_home.setSearch({}); });
    Box* capsule =
        Row{Ui::symbol(u"magnifyingglass"_s, Font::body, Ink::secondary), m_search, m_clear->ink(Ink::secondary)}
            .spacing(4)
            .padding(12, 0, 8, 0)
            .on(quietCapsule);
    // The handler captures the capsule, not the field, since the outline belongs around the
    // magnifying glass and the clear button too.
    m_search->onFocus(
        [capsule](bool focused) { capsule->surface(quietCapsule.outlined(Ink::accent, focused ? 1.5 : 0)); });
    // Escape empties the search and is the one key for which this returns true; for others it does
    // nothing and returns false.
    m_search->onKey([this](QKeyEvent* key) {
        if (key->key() == Qt::Key_Escape)
            m_home.setSearch({});
        return key->key() == Qt::Key_Escape;
    });
    Keys::bind(this, u"⌘F"_s, [this] { m_search->setFocus(Qt::ShortcutFocusReason); });
    // As high as the round buttons beside it, which are 32 by 32.
    return capsule->fixedHeight(32)->maxWidth(162);
}

void HomeHeader::refresh()
{
    for (const auto& [title, tint, button] : std::as_const(m_tabs)) {
        const bool selected = m_home.filter == title;
        // Only the chosen tab spells out its title. The others show just their symbol, so named()
        // gives them the title in another way.
        button->setTitle(selected ? title : QString())->named(title)->ink(selected ? tint : Ink::secondary);
        button->on({selected ? tint.opacity(0.16) : Ink(), Surface::capsule}, 9)->chosen(selected);
        // This has to come before the search for the chosen tab below, which passes over hidden
        // buttons.
        if (title == Category::ai)
            button->shown(Settings::aiVisible.value());
    }
    // Some other category, such as a kind that has no chip, still leaves the Tab key a way in.
    const auto chosen = std::ranges::find_if(
        m_tabs, [this](const Tab& tab) { return tab.title == m_home.filter && !tab.button->isHidden(); });
    // If the filter is the AI category while its tab is hidden, nothing is found and the stop goes
    // to the first tab, “all”. Without that, the Tab key would be sent to a button that can't be
    // seen.
    m_tabKeys->setStop(chosen != m_tabs.end() ? chosen->button : m_tabs.first().button);
    // Home may have changed the search without the field, as when the browse button empties it, so
    // the text is written back.
    m_search->setText(m_home.search);
    m_clear->shown(!m_home.search.isEmpty());
    m_browse->ink(m_home.browsing ? Ink(Tint::blue) : Ink(Ink::secondary));
    m_browse->on(m_home.browsing ? Surface{{Tint::blue, 0.16}, Surface::capsule} : quietCapsule);
}

} // namespace parvalo
