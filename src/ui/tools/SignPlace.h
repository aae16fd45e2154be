#pragma once

#include <QRectF>
#include <QString>

/// Where a signature goes. The preview and the run both ask here, and both measure the page as it is shown: cropped
/// and turned. A place is in fractions of that page, from its top left corner.
namespace parvalo::SignPlace {

/// From 0. Page 0, and any beyond the last, is the last.
int pageIndex(qint64 signPage, int pageCount);
/// On a page of that size, in its units.
QRectF box(const QRectF& place, QSizeF page);
/// Moved as far as it takes to lie on the page.
QRectF clamped(QRectF place);
/// With that width and the height that suits a signature of that size, which is empty while there is none.
QRectF resized(const QRectF& place, double width, QSize signature);

/// The type size of the date under a box.
double dateSize(const QRectF& box, double smallest);
/// "Dec 15, 2026"
QString today();

} // namespace parvalo::SignPlace
