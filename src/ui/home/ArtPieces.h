#pragma once

#include "ui/home/Figure.h"

#include <QStringList>

/// The small things that the illustrations are made of.
namespace parvalo::Draw {

/// The outline of two peaks.
QPolygonF mountain(const QRectF& bounds);
/// Mountains under a sky of that gradient.
Figure landscape(double width, double height, const Surface& sky, double mountainHeight);
Figure photo(double w, double h);
/// A white sheet, 54 by 72 at scale 1.
Figure page(double scale = 1, bool lines = true);
/// The lines that are printed on a page.
Figure print(int count);
Figure textLines(int count, double width);
Figure code(const QStringList& lines, Ink tint);
Figure badge(const QString& text, Ink tint);
/// White on a dark capsule, to be read on anything.
Figure note(const QString& text, int fontSize, double horizontalPadding, double verticalPadding);
Figure fileTile(const QString& label, Ink tint, const QString& size = {});
Figure arrow();
/// Upright bars that are three points wide, as in a sound wave.
Figure bars(int count, const std::function<double(int)>& height, const std::function<Ink(int)>& ink);
Figure captioned(const Figure& figure, const QString& caption, Ink ink = Ink::secondary);
Figure beforeAndAfter(const Figure& before, const Figure& after, double spacing = 10);

Figure formatsArt(const QString& from, const QStringList& to, Ink tint);
Figure shrinkArt(const QString& from, const QString& to, Ink tint);
Figure resizeArt(const QString& from, const QString& to);
Figure cutoutArt();
Figure exifArt();
Figure trimArt(bool audio, Ink tint);

} // namespace parvalo::Draw
