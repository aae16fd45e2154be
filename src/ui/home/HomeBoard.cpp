/*
 * Lays out the board once and afterwards refills its boxes in place. Changes to the recents, the
 * home window and the AI status lead to refresh(), while a change to the exports or the window's
 * activation leads only to refreshWeek(). Each refilled box gets a key made from the data that its
 * content depends on, together with a function that builds the content.
 */
#include "ui/home/HomeBoard.h"

#include "planning/AIStatus.h"
#include "planning/Planner.h"
#include "planning/Providers.h"
#include "platform/base/Settings.h"
#include "ui/home/Bento.h"
#include "ui/home/BoardTiles.h"
#include "ui/home/DeveloperWidget.h"
#include "ui/home/TryThis.h"
#include "ui/home/Usage.h"
#include "ui/home/WeekWidget.h"
#include "ui/shared/Home.h"
#include "ui/shared/Kinds.h"

#include <QEvent>

namespace parvalo {
namespace {

constexpr int gap = 14;

// Decides both the span in grid() and the card in refresh(), so that a wide cell gets the card
// made for it.
bool hasWideCard(Job job)
{
    return job == Job::image || job == Job::pdf || job == Job::video;
}

// Latin-1 turns each byte into one character, so no difference between two values is lost,
// whatever the bytes hold.
QString keyOf(const Setting<QByteArray>& setting)
{
    return QString::fromLatin1(setting.value());
}

} // namespace

// The home window must outlive the board, which keeps a reference to it here and in its callbacks.
// grid() has to run before the first refresh(), because it creates the boxes in m_kinds.
HomeBoard::HomeBoard(Home& home)
    : m_home(home)
    , m_tryThis(new TryThis([&home](const Recipe& recipe) { home.present(recipe); }))
{
    set(Column{m_recents, grid(), m_seeAll}.spacing(gap));
    Settings::recents.observe(this, [this] { refresh(); });
    Settings::exports.observe(this, [this] { refreshWeek(); });
    connect(&home, &Home::changed, this, &HomeBoard::refresh);
    connect(&AIStatus::shared(), &AIStatus::changed, this, &HomeBoard::refresh);
    refresh();
}

bool HomeBoard::event(QEvent* event)
{
    // The window may have stayed open overnight.
    if (event->type() == QEvent::WindowActivate)
        refreshWeek();
    return Box::event(event);
}

QWidget* HomeBoard::grid()
{
    auto* bento = new Bento(4, 196, gap);
    const auto addTool = [&](ToolScreen screen) { bento->add(BoardTiles::toolTile(m_home, screen)); };
    // These boxes start empty and are filled by refresh(). The tool tiles, in contrast, are made
    // here once and never rebuilt.
    const auto addKinds = [&](std::initializer_list<Job> jobs) {
        for (const Job job : jobs)
            bento->add(m_kinds[job] = new Box, {hasWideCard(job) ? 2 : 1, 1});
    };
    auto* developer = new DeveloperWidget([this] { m_home.showCategory(Category::developer); },
                                          [this](Utility utility) { m_home.showUtility(utility); });

    bento->add(m_tryThis, {2, 2})->add(m_week)->add(m_favourites);
    addTool(ToolScreen::compressVideo);
    addTool(ToolScreen::mergePDFs);
    addKinds({Job::image, Job::pdf, Job::video, Job::audio});
    addTool(ToolScreen::batchRename);
    bento->add(developer, {2, 1});
    addKinds({Job::text});
    addTool(ToolScreen::convertImages);
    addKinds({Job::csv, Job::files, Job::document});
    return bento->add(m_last);
}

void HomeBoard::refresh()
{
    // Behind a search the home window's list is narrowed, and the cards would be too.
    if (!m_home.shelved())
        return;
    const bool showsAI = Settings::aiVisible.value();
    const bool aiIsReady = Planner::modelAvailable() || Providers::ready();
    const QStringList recents = Settings::recents.value();
    const QString pins = keyOf(Settings::pins);
    const QString offered = QString::number(showsAI);
    const QString saved = keyOf(Settings::recipes);

    // The saved recipes are part of the key, so a change to them counts even when the recents stay
    // the same. The builders capture locals by reference and must therefore run before this method
    // returns.
    m_recents->rebuild(recents.join(u'\n') + saved, [&] { return BoardTiles::recentStrip(m_home, recents); });
    m_tryThis->suggest(TryThis::featured(), recents);
    refreshWeek();
    m_favourites->rebuild(pins + saved, [this] { return BoardTiles::favouritesWidget(m_home); });
    // Each browsable kind needs a box from grid(): for a missing one, QHash would insert a null
    // pointer, which the next line would use.
    for (const Job job : Kinds::browsable()) {
        const auto card = hasWideCard(job) ? BoardTiles::typeCard : BoardTiles::smallType;
        m_kinds[job]->rebuild(offered + pins, [&] { return card(m_home, job); });
    }
    // The key follows the card that is shown: "1" or "0" for the AI's readiness, otherwise the
    // saved recipes.
    m_last->rebuild(showsAI ? QString::number(aiIsReady) : saved,
                    [&] { return showsAI ? BoardTiles::aiCard(m_home, aiIsReady) : BoardTiles::savedCard(m_home); });
    m_seeAll->rebuild(offered + saved, [this] { return BoardTiles::seeAll(m_home); });
}

void HomeBoard::refreshWeek()
{
    // Read once, so that the key and the week can't fall on different sides of midnight. The key
    // has the date without the time, so it stays the same all day unless the exports change.
    const QDateTime now = QDateTime::currentDateTime();
    m_week->rebuild(now.date().toString(Qt::ISODate) + keyOf(Settings::exports),
                    [&] { return new WeekWidget(Week::from(ExportRecord::stored(), now), now); });
}

} // namespace parvalo
