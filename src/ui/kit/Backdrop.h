#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace parvalo {

class Sheet;

/// Covers a window and shows a sheet on it: dimming the window and centred, or hanging from an anchor.
class Backdrop : public QWidget {
public:
    Backdrop(QWidget* window, Sheet* sheet, QWidget* anchor);

    Sheet* sheet() const { return m_sheet; }
    bool isModal() const { return m_modal; }
    /// Those that are up over a window, the lowest first.
    static QList<Backdrop*> over(const QWidget* window);
    /// Gives the window back as it was.
    void withdraw();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void disableWindow();
    void growWindow();
    void place();
    QRect frameByAnchor(QSize size) const;

    Sheet* m_sheet;
    QScrollArea* m_frame;
    QPointer<QWidget> m_anchor;
    const bool m_modal;
    bool m_withdrawn = false;
    QPointer<QWidget> m_formerFocus;
    QList<QPointer<QWidget>> m_disabled;
};

} // namespace parvalo
