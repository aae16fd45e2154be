/*
 * Converts between a signature's place in fractions and a box in page units, and keeps the place
 * within the page. Apart from today's date, results depend on the arguments alone, so one place
 * gives matching boxes at whatever size the page is drawn.
 */
#include "ui/tools/SignPlace.h"

#include "platform/base/Dates.h"

#include <QDateTime>

namespace parvalo::SignPlace {

int pageIndex(qint64 signPage, int pageCount)
{
    // Of 5 pages, 0 and 9 both give index 4, and 2 gives 1. A negative number, or a count of 0,
    // ends at index 0.
    const qint64 page = signPage == 0 ? pageCount : std::min<qint64>(signPage, pageCount);
    return int(std::max<qint64>(page, 1) - 1);
}

QRectF box(const QRectF& place, QSizeF page)
{
    return {place.x() * page.width(), place.y() * page.height(), place.width() * page.width(),
            place.height() * page.height()};
}

QRectF clamped(QRectF place)
{
    // The size comes first: a width above 1 would make the upper limit below negative, which
    // std::clamp doesn't allow.
    place.setSize(place.size().boundedTo({1, 1}));
    place.moveTo(std::clamp(place.x(), 0.0, 1 - place.width()), std::clamp(place.y(), 0.0, 1 - place.height()));
    return place;
}

QRectF resized(const QRectF& place, double width, QSize signature)
{
    constexpr double pageProportion = 0.77; // Width to height, of common paper.
    constexpr double usualProportion = 0.25;
    const double proportion = signature.isEmpty() ? usualProportion : double(signature.height()) / signature.width();
    // The height is a fraction of the page's height, hence the page's proportion: a signature of
    // 400 by 100 at width 0.4 gets 0.4 × 0.25 × 0.77 = 0.077.
    return clamped({place.topLeft(), QSizeF(width, width * proportion * pageProportion)});
}

double dateSize(const QRectF& box, double smallest)
{
    constexpr double shareOfHeight = 0.22;
    return std::max(shareOfHeight * box.height(), smallest);
}

QString today()
{
    return Dates::localised(QDateTime::currentDateTime(), u"yMMMd");
}

} // namespace parvalo::SignPlace
