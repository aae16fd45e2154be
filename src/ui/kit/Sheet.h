#pragma once

#include "ui/kit/Themed.h"

#include <QPointer>

namespace parvalo {

/// Content that lies over a window until it is dismissed. Derive from it, or attach a layout to a plain one.
/// Everything under it is disabled meanwhile, its shortcuts included. Sheets stack. One that is larger than its window
/// makes the window grow, and shrinks or scrolls where the screen is too small, so give it no fixed size.
class Sheet : public Themed {
public:
    /// A height of 0 is that of the content.
    explicit Sheet(int width, int height = 0);

    /// Over the window of that widget, or as a window of its own without one. From here on it deletes itself.
    void open(QWidget* over);
    /// Closes it, and any sheet over it, whether or not it is dismissible.
    void dismiss();
    bool isDismissed() const { return m_dismissed; }
    /// Whether Escape closes it. It does unless this is turned off, or a cancelAction() button takes the key.
    void setDismissible(bool dismissible) { m_dismissible = dismissible; }
    /// Called as it closes, however that came about, if the context still lives.
    void onDismiss(QObject* context, Action action);
    /// The topmost sheet over that widget's window, or null.
    static Sheet* topmost(const QWidget* widget);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void openAt(QWidget* over, QWidget* anchor);

private:
    QSize m_size;
    bool m_dismissible = true;
    bool m_dismissed = false;
    bool m_opened = false;
    QPointer<QWidget> m_backdrop;
    QList<std::pair<QPointer<QObject>, Action>> m_onDismiss;
};

/// A small sheet that hangs from a control and leaves the window as it is. A click beside it closes it, as does the
/// control's going.
class Popover : public Sheet {
public:
    using Sheet::Sheet;
    void open(QWidget* anchor) { openAt(anchor, anchor); }
    /// A popover of that width around the content.
    static Popover* show(QWidget* anchor, int width, const Stack& content);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace parvalo
