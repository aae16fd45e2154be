/*
 * Lets the user build an ordered list of pages, m_chosen, from which refresh derives the badges,
 * the ranges text and the state of the buttons. The file is opened in the background, and
 * showDocument then fills the grid with cells. Cells painted without a picture lead to
 * drawNextCell, which shares m_reading with the opening of the file, so the two don't overlap. The
 * caller gets the list only when the choice is confirmed.
 */
#include "ui/steps/PagePicker.h"

#include "model/Recipe.h"
#include "platform/base/Path.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/steps/PageCell.h"

namespace parvalo {
namespace {
constexpr QSize thumbnailLimit(220, 280);
}

PagePicker::PagePicker(const QString& file, bool many, Pages chosen, std::function<void(const Pages&)> done)
    : Sheet(720, 560)
    , m_many(many)
    , m_chosen(std::move(chosen))
    , m_grid(new LazyGrid({.rowHeight = PageCell::fullHeight, .spacing = 12, .narrowestColumn = 116}))
    , m_problem(Ui::message())
{
    // This also sets m_reverse and m_ranges, which refresh uses, so it must come before the first
    // refresh.
    m_toolbar = makeToolbar();
    m_confirm = Ui::button(u"Use these pages"_s, [this, done = std::move(done)] {
        // The pages are handed over before the sheet is dismissed, while its list surely still
        // exists.
        done(m_chosen);
        dismiss();
    });
    const QString title = many ? u"Choose pages in the order you want them"_s : u"Choose a page"_s;
    Column{Row{Ui::label(title, Font::headline), Stretch{}, Ui::note(Path::name(file))->elidingMiddle()}, m_toolbar,
           Ui::scroll(Column{m_grid}.padding(4)),
           Row{m_problem, Stretch{}, Ui::button(Labels::cancel, [this] { dismiss(); })->cancelAction(),
               m_confirm->defaultAction()}}
        .spacing(12)
        .padding(20)
        .attachTo(this);
    m_reading.start([file] { return Pdf::Document::open(file); },
                    [this](const std::optional<Pdf::Document>& document) { showDocument(document); });
    refresh();
}

// Only rising neighbours are joined: 1, 2, 3, 5 gives "1-3, 5", but 3, 2, 1 stays "3, 2, 1",
// because a range would lose the order.
QString PagePicker::ranges(const Pages& pages)
{
    QStringList runs;
    for (qsizetype first = 0, last = 0; first < pages.size(); first = ++last) {
        while (last + 1 < pages.size() && pages[last + 1] == pages[last] + 1)
            ++last;
        runs.append(first == last ? QString::number(pages[first]) : u"%1-%2"_s.arg(pages[first]).arg(pages[last]));
    }
    return runs.join(u", "_s);
}

PagePicker::Pages PagePicker::pages(const QString& text)
{
    Pages all;
    // Ranges are written out one after another, and nothing here removes a page that comes twice.
    for (const auto [first, last] : Recipe::pageRanges(text).value_or(QList<PageRange>())) {
        for (int page = first; page <= last; ++page)
            all.append(page);
    }
    return all;
}

Box* PagePicker::makeToolbar()
{
    const auto tool = [this](const QString& title, const Action& change) {
        // The tools only edit m_chosen; the refresh that must follow is added here for all of
        // them.
        const auto action = [this, change] {
            change();
            refresh();
        };
        return Ui::button(title, action)->small();
    };
    m_reverse = tool(u"Reverse"_s, [this] { std::reverse(m_chosen.begin(), m_chosen.end()); });
    m_ranges = Ui::note({}, Font::callout.mono())->lines(1)->maxWidth(400);
    return Row{tool(u"All"_s, [this] { chooseEvery(1, 1); }),
               tool(u"Odd"_s, [this] { chooseEvery(2, 1); }),
               tool(u"Even"_s, [this] { chooseEvery(2, 2); }),
               m_reverse,
               tool(Labels::clear, [this] { m_chosen.clear(); }),
               Stretch{},
               m_ranges}
        .box();
}

QWidget* PagePicker::makeCell(int page)
{
    auto* cell = new PageCell(
        page, m_many, [this, page] { toggle(page); }, [this] { drawNextCell(); });
    // A cell can be made after pages were chosen, so it takes its place at once. An unchosen page
    // gives -1, which is what setOrder expects for it.
    cell->setOrder(m_chosen.indexOf(page));
    m_cells.append(cell);
    return cell;
}

void PagePicker::showDocument(const std::optional<Pdf::Document>& document)
{
    m_document = document;
    // The grid counts from 0 and pages from 1. Without a document the grid stays empty and refresh
    // keeps the toolbar hidden.
    if (document)
        m_grid->setItems(document->pageCount(), [this](int index) { return makeCell(index + 1); });
    refresh();
}

/// One at a time and only what is in view, so that racing through a long document leaves no work behind.
void PagePicker::drawNextCell()
{
    // A request that comes during a job can be dropped, because show looks for the next cell once
    // the picture has arrived.
    if (m_reading.isRunning())
        return;
    // Cells scrolled out of view are passed over; they ask again when they are next painted.
    const auto next = std::ranges::find_if(
        m_cells, [](const PageCell* cell) { return cell->awaitsPicture() && !cell->visibleRegion().isEmpty(); });
    if (next == m_cells.end())
        return;
    // The job holds its own copy of the document and a plain index, so it touches no widget while
    // it runs.
    const auto draw = [document = *m_document, index = (*next)->page() - 1] {
        const auto page = document.page(index);
        return page ? page->thumbnail(thumbnailLimit) : QImage();
    };
    const auto show = [this, cell = *next](const QImage& picture) {
        cell->setPicture(picture);
        drawNextCell();
    };
    // A failure is shown as a null picture. Otherwise the cell would still be waiting, and the
    // search would find it again instead of moving on.
    m_reading.start(draw, show, [show](const Problem&) { show({}); });
}

void PagePicker::toggle(int page)
{
    // A single choice is replaced, and pressing the chosen page keeps it. With many, a second
    // press removes the page and a new one goes to the end: 4, 7, 2 without 7 becomes 4, 2.
    if (!m_many)
        m_chosen = {page};
    else if (!m_chosen.removeOne(page))
        m_chosen.append(page);
    refresh();
}

// Stride 2 from 2 gives 2 and 4 in a document of five pages. It needs the document, which is why
// the toolbar is hidden until there is one.
void PagePicker::chooseEvery(int stride, int first)
{
    m_chosen.clear();
    for (int page = first; page <= m_document->pageCount(); page += stride)
        m_chosen.append(page);
}

void PagePicker::refresh()
{
    const QString text = ranges(m_chosen);
    // A step holds only so many ranges, and every other page of a long document is more.
    const bool isTooMuch = m_many && !m_chosen.isEmpty() && !Recipe::pageRanges(text);
    m_toolbar->shown(m_many && m_document);
    m_reverse->enabled(m_chosen.size() >= 2);
    m_ranges->setText(m_chosen.isEmpty() ? Labels::noneChosen : text);
    // Every cell is told, since removing one page changes the number of those chosen after it.
    for (PageCell* cell : std::as_const(m_cells))
        cell->setOrder(m_chosen.indexOf(cell->page()));
    m_problem->setText(isTooMuch ? Labels::enterPages : QString());
    m_confirm->enabled(!m_chosen.isEmpty() && !isTooMuch);
}

} // namespace parvalo
