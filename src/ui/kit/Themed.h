#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

/// The base of every window: it lies on the canvas, follows the appearance, and tabs through its controls in the
/// order of its layout, however late they were made.
class Themed : public QWidget {
public:
    explicit Themed(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void fillsItsBackground();
};

} // namespace parvalo
