#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

/// Where the keyboard goes when the work moves on, and controls that share one stop of the Tab key.
namespace parvalo::Focus {

/// The first control inside it that the Tab key reaches, or null.
QWidget* firstStop(const QWidget* within);
/// Gives it the keyboard when it can take it.
void moveTo(QWidget* widget);
/// Starts a sheet that is being built at its first control, rather than on the sheet itself, once it is shown.
void startAtFirstStop(QWidget* sheet);
/// The same, unless the person is typing into a field of its window: for work that ends while they do other things.
void offerTo(QWidget* widget);
/// Enables or disables it. One that had the keyboard gives it to the other, when that is enabled, rather than to
/// whatever comes next in the window: the moved or the counted thing stays where the keyboard is.
void allow(QWidget* widget, bool allowed, QWidget* other);

/// Members that the Tab key reaches as one, at the stop; Left and Right move among those shown, round the ends.
class ArrowGroup : public QObject {
public:
    explicit ArrowGroup(QObject* owner);
    ArrowGroup* add(QWidget* member);
    /// The member that Tab reaches. The others leave the Tab key's way, but keep the keyboard when given it.
    ArrowGroup* setStop(QWidget* member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(QWidget* from, int direction);

    QList<QPointer<QWidget>> m_members;
};

} // namespace parvalo::Focus
