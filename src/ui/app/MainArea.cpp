/*
 * Stacks the title, an error line and three pages in one scroll view, and shows one page at a
 * time. refresh derives the page from the home state, brings the title and that page up to date,
 * then decides whether to scroll to the top. For that it compares the state with the identity and
 * message kept from the refresh before.
 */
#include "ui/app/MainArea.h"

#include "ui/app/CategoryPage.h"
#include "ui/app/HitPages.h"
#include "ui/app/TitleRow.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Label.h"
#include "ui/kit/Scroll.h"
#include "ui/shared/Home.h"

#include <QScrollBar>

namespace parvalo {

MainArea::MainArea(Home& home, const Screens& screens, Action copiedConfiguration)
    : m_home(home)
    , m_title(new TitleRow(home, screens, std::move(copiedConfiguration)))
    , m_error(Ui::message())
    , m_search(new SearchPage(home, [this] { return m_title->width(); }))
    , m_browse(new BrowsePage(home))
    , m_category(new CategoryPage(home, screens))
    , m_scroll(Ui::scroll(Column{m_title, m_error, m_search, m_browse, m_category}.spacing(15).padding(24)))
{
    set(m_scroll);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    Keys::bind(this, u"PgUp"_s, [bar] { bar->triggerAction(QScrollBar::SliderPageStepSub); });
    Keys::bind(this, u"PgDown"_s, [bar] { bar->triggerAction(QScrollBar::SliderPageStepAdd); });
}

void MainArea::refresh()
{
    // A search text wins over browsing, and the category is what remains, so exactly one of the
    // three is true.
    const bool searching = !m_home.search.isEmpty();
    const bool browsing = !searching && m_home.browsing;
    const bool inCategory = !searching && !browsing;
    m_title->refresh();
    if (searching)
        m_search->refresh();
    else if (browsing)
        m_browse->refresh();
    else
        m_category->refresh();
    m_search->shown(searching);
    m_browse->shown(browsing);
    m_category->shown(inCategory);
    // The category page can show the message itself; this line then stays empty so that it does
    // not appear twice.
    m_error->setText(inCategory && m_category->showsMessage() ? QString() : m_home.error);

    // Another page starts at its top, and so does a new message, which would otherwise be out of sight.
    const std::optional<Job> kind = m_home.batch.kind();
    // The search text is left out, so typing on from "a" to "ab" keeps the scroll position. Files
    // enter by their number, not their names.
    const QString identity = u"%1 %2 %3 %4 %5"_s.arg(m_home.filter, kind ? kind->rawValue() : QString())
                                 .arg(m_home.batch.urls.size())
                                 .arg(searching)
                                 .arg(browsing);
    const bool isNewMessage = std::exchange(m_message, m_home.error) != m_home.error && !m_home.error.isEmpty();
    // The exchange stands first because || would skip it after a new message, leaving an old
    // identity to cause another jump at the next refresh.
    if (std::exchange(m_identity, identity) != identity || isNewMessage)
        m_scroll->scrollToTop();
}

} // namespace parvalo
