#pragma once

#include "model/Op.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Label;
class Picker;
class Slider;

/// Which control an operation gets. None is in two of these.
namespace StepControls {
bool slides(Op op);
bool picksColumn(Op op);
bool picksPages(Op op);
bool picksTime(Op op);
/// "px" for an operation without a number.
QString unit(Op op);
} // namespace StepControls

using NumberAction = std::function<void(qint64)>;

/// What stands beside a step's number field and offers another way to set it.
class NumberControl : public Box {
public:
    /// Calls nobody.
    virtual void setNumber(qint64 number) = 0;
};

class StepSlider : public NumberControl {
public:
    StepSlider(Op op, Ink tint, const NumberAction& onChange);

    void setNumber(qint64 number) override;
    /// The useful part of the operation's range.
    static Op::Range range(Op op);

private:
    Op m_op;
    Slider* m_slider;
    Label* m_value;
    Button* m_reset;
};

/// A table's columns by position and name.
class ColumnPicker : public NumberControl {
public:
    ColumnPicker(const QStringList& headers, const NumberAction& onChange);

    void setNumber(qint64 number) override;
    /// The first row of a CSV file. Empty when it can't be read.
    static QStringList headers(const QString& file);

private:
    QStringList m_titles;
    Picker* m_picker;
};

class PresetChips : public NumberControl {
public:
    PresetChips(Op op, Ink tint, const NumberAction& onChange);

    void setNumber(qint64 number) override;

private:
    Ink m_tint;
    QList<std::pair<qint64, Button*>> m_chips;
};

} // namespace parvalo
