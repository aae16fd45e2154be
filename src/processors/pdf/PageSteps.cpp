/*
 * Carries out one page step on the lists of pages that will become the results. applyPageStep()
 * first checks the size limits, then lets merge and split rebuild the set of lists, while other
 * steps change each list by itself. changeList() handles what picks or orders pages and passes the
 * rest to changePage(), page by page. Steps see the lists as earlier steps left them, so their
 * order matters: numbers added after a reversal follow the new order.
 */
#include "processors/pdf/PageSteps.h"

#include "model/OpCases.h"
#include "platform/base/Cancellation.h"
#include "processors/pdf/Pages.h"
#include "processors/pdf/PDFForms.h"
#include "processors/pdf/Raster.h"

namespace parvalo::Engine {
namespace {

using Pages = QList<Pdf::Page>;

/// A new file is put together in memory, some 10 KB for each page it takes and 13 KB more for each label.
constexpr qsizetype mostPagesAtOnce = 20'000;

PageLists merged(const PageLists& lists, const Step& step)
{
    Pages all;
    for (const Pages& pages : lists)
        all += pages;
    // Merging has its limit here because it concerns the sum: two lists of 12,000 pages each are
    // within bounds by themselves, but not together.
    if (all.size() > mostPagesAtOnce)
        throw Problem(u"Merge up to 20,000 pages at once."_s, step.id);
    return {all};
}

PageLists split(const PageLists& lists)
{
    PageLists singles;
    for (const Pages& pages : lists) {
        for (const Pdf::Page& page : pages)
            singles.append(Pages{page});
    }
    return singles;
}

void keepOnly(Pages& pages, qint64 number)
{
    if (pages.size() < number)
        throw Problem(u"Page outside document."_s);
    pages = pages.mid(number - 1, 1);
}

// An index of 0 keeps pages 1, 3, 5 and an index of 1 keeps pages 2, 4. A one-page list has no
// even page, which is a Problem, as no list may end up empty.
void keepEveryOther(Pages& pages, qsizetype firstIndex)
{
    Pages kept;
    for (qsizetype index = firstIndex; index < pages.size(); index += 2)
        kept.append(pages.at(index));
    if (kept.isEmpty())
        throw Problem(u"No matching pages."_s);
    pages = kept;
}

void removePage(Pages& pages, qint64 number, const Step& step)
{
    // Asked first, so that a one-page list gives this message whichever page was to go.
    if (pages.size() == 1)
        throw Problem(u"A one-page PDF would be left empty."_s, step.id);
    if (pages.size() < number)
        throw pageOutside(number, pages.size(), step.id);
    pages.removeAt(number - 1);
}

void removeBlank(Pages& pages, const Step& step)
{
    // The slowest of the picking steps, as blank() renders each page that has no text.
    pages.removeIf(blank);
    if (pages.isEmpty())
        throw Problem(u"Every page is blank."_s, step.id);
}

void keepRanges(Pages& pages, const Step& step)
{
    const auto ranges = Recipe::pageRanges(step.value);
    if (!ranges)
        throw Problem(u"Enter pages such as 1-3 or 2, 5-7."_s, step.id);
    // The order typed is the order kept: "5-7, 2" gives pages 5, 6, 7, 2. The step's id goes along
    // so that a range past the end is reported against this step.
    pages = select(pages, *ranges, step.id);
}

/// Each label becomes a dozen objects of its own in the new file, each page is rendered, or read for its text, and
/// a file of 100,000 pages would take hours or a gigabyte.
void checkPagesAtOnce(const Step& step, const PageLists& lists)
{
    constexpr std::pair<Op::Case, QStringView> bounded[] = {
        {Op::pageNumbers, u"Number up to 20,000 pages at once."},
        {Op::stampPDF, u"Watermark up to 20,000 pages at once."},
        {Op::reverse, u"Reverse up to 20,000 pages at once."},
        {Op::split, u"Split up to 20,000 pages at once."},
        {Op::blankPages, u"Look for blank pages in up to 20,000 pages at once."},
        {Op::extract, u"Extract text from up to 20,000 pages at once."},
        {Op::pagesPNG, u"Render up to 20,000 pages at once."},
        {Op::pagesJPEG, u"Render up to 20,000 pages at once."},
    };
    // Each list is measured by itself, and exactly 20,000 pages still pass. After a split each
    // list has one page, so the steps that follow are not held back. A step that is not in the
    // table runs at any length.
    if (std::ranges::none_of(lists, [](const Pages& pages) { return pages.size() > mostPagesAtOnce; }))
        return;
    for (const auto& [op, message] : bounded) {
        if (step.op == op)
            throw Problem(message.toString(), step.id);
    }
}

// The position counts from 1 within the page's own list, so numbering starts again in each result.
// Turning by 270 is a quarter turn the other way from 90. A step meant for the output falls
// through to the default and leaves the page alone.
void changePage(const Step& step, Pdf::Page& page, qsizetype position)
{
    switch (step.op) {
    case Op::turn: return page.turn(90);
    case Op::turnLeft: return page.turn(270);
    case Op::pageNumbers: return number(page, position);
    case Op::stampPDF: return stamp(page, step.value);
    default: return;
    }
}

void changeList(const Step& step, Pages& pages)
{
    switch (step.op) {
    case Op::reverse: return std::reverse(pages.begin(), pages.end());
    case Op::page: return keepOnly(pages, step.number);
    case Op::odd: return keepEveryOther(pages, 0);
    case Op::even: return keepEveryOther(pages, 1);
    case Op::dropFirst: return removePage(pages, 1, step);
    case Op::dropLast: return removePage(pages, pages.size(), step);
    case Op::removePage: return removePage(pages, step.number, step);
    case Op::blankPages: return removeBlank(pages, step);
    case Op::keepPages: return keepRanges(pages, step);
    case Op::flattenPDF: pages = PDFForms::flattened(pages); return;
    default:
        for (qsizetype index = 0; index < pages.size(); ++index)
            changePage(step, pages[index], index + 1);
    }
}

} // namespace

void applyPageStep(const Step& step, PageLists& lists)
{
    checkCancellation();
    // Comes before any change, so that a refused step leaves the lists as they were.
    checkPagesAtOnce(step, lists);
    if (step.op == Op::merge) {
        lists = merged(lists, step);
    } else if (step.op == Op::split) {
        lists = split(lists);
    } else {
        for (Pages& pages : lists)
            changeList(step, pages);
    }
}

} // namespace parvalo::Engine
