#pragma once

#include "ui/kit/Font.h"
#include "ui/kit/Ink.h"

class QIcon;
class QPainter;
class QRectF;

/// Icons by symbol name, such as "doc.on.doc". The names are those of SymbolTable.cpp.
namespace parvalo::Symbols {

QStringList names();
bool has(const QString& name);
/// The name of the symbol's file in the icon set. Empty for an unknown symbol.
QString fileName(const QString& name);

/// The side of the square that a symbol takes beside text in that font.
int side(Font font);
/// Centred in the bounds, and as heavy as the font.
void paint(QPainter& painter, const QRectF& bounds, const QString& name, Font font, Ink ink);
/// For menus, item views and the tray. It follows the appearance.
QIcon icon(const QString& name, Ink ink = Ink::primary);

} // namespace parvalo::Symbols
