#pragma once

#include "support/Support.h"

#include <QImage>
#include <QPolygonF>
#include <QTransform>

namespace parvalo {

/// A PDF of that many letter-sized pages, each headed "Report, page N". Every third says "Confidential" twice.
QByteArray reportPdf(int pages);
/// A form with the text field "Full name", the check box "Newsletter" and the choice "Country".
QByteArray formPdf();
/// A photo of a sheet that says "Invoice number 42", lying askew on a dark table. Needs fonts.
QImage photoOfSheet();
/// The page lying on a dark table, its corners at those places in a photo of that size. Shrunk smoothly first, as a
/// lens averages fine print with the paper around it.
QImage photographed(const QImage& page, QSize size, const QPolygonF& corners);
/// Where a point of a page of that size lands when the page is laid on the scanner turned clockwise by that many
/// degrees about its middle.
QTransform turning(QSize size, double degrees);
/// The page so laid: what is turned out of the picture is lost, and the corners turned into it are white.
QImage turned(const QImage& page, double degrees);
/// Under a lamp at the top left, whose light falls off to that colour at the bottom right.
QImage lamplit(QImage scene, const QColor& farthest);

} // namespace parvalo
