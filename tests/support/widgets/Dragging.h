#pragma once

#include <QList>
#include <QPoint>

class QWidget;

namespace parvalo {

/// Presses the mouse at the first of the widget's points, moves it through the others and lets go.
void drag(QWidget* widget, const QList<QPoint>& path);

} // namespace parvalo
