#pragma once

#include "support/Support.h"

#include <QImage>

void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& area, std::ostream* out);
void PrintTo(const QColor& colour, std::ostream* out);

namespace parvalo {

/// The path of a real photograph: "astronaut" (512 × 512), "chelsea" (451 × 300), "coffee" (600 × 400) or "grass"
/// (320 × 320).
QString photo(QStringView name);

QImage plainPicture(QSize size, const QColor& colour);
/// Red at the top left, green at the top right, blue at the bottom left and yellow at the bottom right.
QImage quarteredPicture(QSize size);
/// Black lines of text on white. Needs fonts.
QImage pictureOfText(const QStringList& lines, QSize size = {700, 300});
/// A printed page of 1020 × 1320 pixels: the heading "Quarterly Report", the sentence "This page lists the results of
/// the quarter." and the bulleted lines "first item" and "second item", in that family and scaled. Needs fonts.
QImage pageWithBullets(const QString& family, double scale);
/// The picture as a lossless file in the folder. Returns its path.
QString savedPng(const Scratch& scratch, const QImage& picture, const QString& name = u"picture.png"_s);

/// Runs ImageMagick's convert, which must succeed, and returns its output.
QByteArray magick(const QStringList& arguments);
/// The smallest rectangle that holds every pixel that passes the test.
QRect areaWhere(const QImage& picture, const std::function<bool(const QColor&)>& test);

/// A colour whose four channels are each within the tolerance.
MATCHER_P2(IsColour, expected, tolerance, "")
{
    const QColor wanted = expected;
    const auto isNear = [&](int one, int other) { return std::abs(one - other) <= tolerance; };
    return isNear(arg.red(), wanted.red()) && isNear(arg.green(), wanted.green()) && isNear(arg.blue(), wanted.blue())
           && isNear(arg.alpha(), wanted.alpha());
}

} // namespace parvalo
