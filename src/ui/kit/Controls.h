#pragma once

#include "ui/kit/Button.h"

#include <QComboBox>

// Controls that hold a value. Their callbacks tell only of what the person did; the setters call nobody, so a view can
// write its whole state into them on every refresh.
namespace parvalo {

class Label;

/// On or off: a switch, or a check box.
class Toggle : public Chain<Toggle, Pressable> {
public:
    enum class Shape { slider, checkBox };
    Toggle(Shape shape, const QString& title, bool on, std::function<void(bool)> onChange);

    Toggle* setOn(bool on);
    bool isOn() const { return isChecked(); }
    /// The title still names it for a screen reader.
    Toggle* titleHidden();
    Toggle* styled(Font font);
    Toggle* tinted(Ink tint);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
    QString m_title;
    Font m_font = Font::body;
    Ink m_tint = Ink::accent;
};

/// One of a few, side by side: one stop for Tab, and the arrow keys move the choice.
class Segmented : public Chain<Segmented> {
public:
    Segmented(const QStringList& titles, int current, std::function<void(int)> onChange);

    Segmented* setTitles(const QStringList& titles);
    /// One before each title.
    Segmented* setSymbols(const QStringList& names);
    /// -1 for none.
    Segmented* setCurrent(int index);
    int current() const { return m_current; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class AccessibleSegmented;
    friend class AccessibleSegment;

    void choose(int index);

    std::function<void(int)> m_onChange;
    Box* m_row = new Box;
    QList<Button*> m_segments;
    int m_current;
};

/// One of many, from a pop-up list. Return in the open list only chooses.
class Picker : public Chain<Picker, QComboBox> {
public:
    Picker(const QStringList& titles, int current, std::function<void(int)> onChange);

    Picker* setTitles(const QStringList& titles);
    /// -1 for none.
    Picker* setCurrent(int index);
    int current() const { return currentIndex(); }
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PickerItem;

    /// As a click in the open list does.
    void choose(int index);
};

class Slider : public Chain<Slider> {
public:
    Slider(double lowest, double highest, double value, std::function<void(double)> onChange);

    Slider* setRange(double lowest, double highest);
    /// A value outside the range is shown at the nearer end.
    Slider* setValue(double value);
    double value() const { return m_value; }
    /// Makes it move in steps. It is continuous otherwise.
    Slider* step(double size);
    Slider* tinted(Ink tint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class AccessibleSlider;

    void moveTo(double value);
    /// Of the arrow keys.
    double stride() const;
    /// The nearest value on its steps, or the nearest whole one where its range is one of whole numbers.
    double onGrain(double value) const;

    std::function<void(double)> m_onChange;
    double m_lowest;
    double m_highest;
    double m_value;
    double m_step = 0;
    Ink m_tint = Ink::accent;
};

/// A title that tells the value, and buttons named "Decrease" and "Increase", each disabled at its end of the range and
/// described by the stepper's name and the title. Up and Down change the value from either button.
class Stepper : public Chain<Stepper> {
public:
    Stepper(qint64 lowest, qint64 highest, qint64 value, std::function<void(qint64)> onChange);

    Stepper* setTitle(const QString& title);
    /// Its buttons are described by it too.
    Stepper* named(const QString& name);
    Stepper* setValue(qint64 value);
    qint64 value() const { return m_value; }
    Stepper* setRange(qint64 lowest, qint64 highest);
    Stepper* step(qint64 size);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class AccessibleStepper;

    void moveBy(qint64 distance);

    std::function<void(qint64)> m_onChange;
    qint64 m_lowest;
    qint64 m_highest;
    qint64 m_value;
    qint64 m_step = 1;
    Label* m_title;
    Button* m_decrease;
    Button* m_increase;
};

namespace Ui {

/// A switch after its title.
Toggle* toggle(const QString& title, bool on, std::function<void(bool)> onChange);
Toggle* checkBox(const QString& title, bool on, std::function<void(bool)> onChange);
Segmented* segmented(const QStringList& titles, int current, std::function<void(int)> onChange);
Picker* picker(const QStringList& titles, int current, std::function<void(int)> onChange);
Slider* slider(double lowest, double highest, double value, std::function<void(double)> onChange);
Stepper* stepper(qint64 lowest, qint64 highest, qint64 value, std::function<void(qint64)> onChange);

} // namespace Ui

} // namespace parvalo
