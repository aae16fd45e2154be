/*
 * Helpers for single pages and for lists of them: finding text, adding a number or a stamp,
 * picking ranges and writing the report. The marks are placed from the page's own size, measured
 * from its top left corner, so they suit any format. details() puts its report together from the
 * small line builders above it.
 */
#include "processors/pdf/Pages.h"

#include "platform/base/Dates.h"
#include "platform/base/Unicode.h"
#include "platform/pdf/Document.h"

#include <cmath>

namespace parvalo::Engine {
namespace {

QString millimetres(double points)
{
    // A point is 1/72 inch, so a width of 595 gives 209.9 and is shown as 210.
    return QString::number(std::round(points * 25.4 / 72), 'f', 0);
}

QString sizeLine(const QList<Pdf::Page>& pages)
{
    QStringList sizes;
    for (const Pdf::Page& page : pages)
        sizes.append(u"%1 × %2 mm"_s.arg(millimetres(page.size().width()), millimetres(page.size().height())));
    // Duplicates are dropped after rounding, so pages that differ by a fraction of a millimetre
    // count as one size. Sizes stay in the order in which they first appear.
    sizes.removeDuplicates();
    return (sizes.size() == 1 ? u"Page size: "_s : u"Page sizes: "_s) + sizes.join(u", "_s);
}

QStringList attributeLines(const Pdf::Document::Attributes& attributes)
{
    const std::pair<QString, QString> texts[] = {
        {u"Title: "_s, attributes.title},
        {u"Author: "_s, attributes.author},
        {u"Made with: "_s, attributes.creator},
    };
    QStringList lines;
    for (const auto& [label, value] : texts) {
        if (!Unicode::trimSpaces(value).isEmpty())
            lines.append(label + value);
    }
    // The day is the one in UTC, so the report is the same on every computer. A file made at
    // 23:30, five hours behind UTC, shows the next day.
    if (attributes.created.isValid())
        lines.append(u"Created: "_s + Dates::fixed(attributes.created, u"yyyy-MM-dd", Dates::Zone::utc));
    return lines;
}

} // namespace

bool hasText(const Pdf::Page& page)
{
    return !Unicode::trimWhiteSpace(page.text()).isEmpty();
}

void number(Pdf::Page& page, qsizetype pageNumber)
{
    constexpr QSizeF box(80, 18);
    constexpr double margin = 14;
    // Centred, with the box ending 14 above the foot: on a page of 595 × 842 its corner is at
    // 257.5, 810.
    const QPointF corner((page.size().width() - box.width()) / 2, page.size().height() - margin - box.height());
    page.add(Pdf::Label{.text = QString::number(pageNumber), .fontSize = 10}, {corner, box});
}

void stamp(Pdf::Page& page, const QString& text)
{
    constexpr double characterWidth = 0.62; // As a share of the font size.
    const double width = page.size().width();
    const double height = page.size().height();
    // Counting at least one character keeps the division below from dividing by zero when the text
    // is empty.
    const double characters = double(std::max<qsizetype>(Unicode::count(text), 1));
    // Short text is limited by the page's height, long text by its width. At 595 × 842, 5
    // characters get 0.18 × 842, about 152, while 12 get 476 / 7.44, about 64.
    const double fontSize = std::min(0.18 * height, 0.8 * width / (characterWidth * characters));
    const Pdf::Colour faintGrey = Pdf::Colour::rgb(0.5f, 0.5f, 0.5f, 0.35f);
    page.add(Pdf::Label{.text = text, .fontSize = fontSize, .isBold = true, .colour = faintGrey},
             {0.05 * width, height / 2 - 0.75 * fontSize, 0.9 * width, 1.5 * fontSize});
}

QList<Pdf::Page> select(const QList<Pdf::Page>& pages, const QList<PageRange>& ranges, const QUuid& step)
{
    QList<Pdf::Page> chosen;
    QList<bool> isChosen(pages.size(), false);
    for (const auto& [first, last] : ranges) {
        if (last > pages.size())
            throw pageOutside(last, pages.size(), step);
        for (int index = first - 1; index < last; ++index) {
            // std::exchange() marks the page and tells whether it was marked before, so "2-4, 3-5"
            // gives 2, 3, 4, 5.
            if (!std::exchange(isChosen[index], true))
                chosen.append(pages[index]);
        }
    }
    return chosen;
}

Problem pageOutside(qint64 page, qsizetype pageCount, const QUuid& step)
{
    return Problem(u"Page %1 is outside a %2-page PDF."_s.arg(page).arg(pageCount), step);
}

QString details(const QList<Pdf::Page>& pages)
{
    QStringList lines{u"Pages: %1"_s.arg(pages.size()), sizeLine(pages)};
    // Title, author and date come from the document of the first page, also when the list draws on
    // several documents.
    if (!pages.isEmpty())
        lines += attributeLines(pages.first().document().attributes());
    lines.append(std::ranges::any_of(pages, hasText) ? u"Selectable text: Yes"_s
                                                     : u"Selectable text: No. Scanned pages need OCR."_s);
    return lines.join(u'\n') + u'\n';
}

} // namespace parvalo::Engine
