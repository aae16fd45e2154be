/*
 * Shows named values as rows of a name, a value and a copy button. ValueRows identifies a row by
 * its name: setRows() first syncs the rows with the names, then looks each row up to fill in its
 * value.
 */
#include "ui/utilities/ValueRow.h"

#include "ui/kit/Labels.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ResultText.h"

namespace parvalo {

ValueRow::ValueRow(const QString& name, int nameWidth)
    : m_value(new ResultText(Font::body.mono(), 2, Qt::ElideMiddle))
    , m_copy(Ui::copyIcon())
{
    constexpr int lineHeight = 19;
    // Rows of values stand one under another, each with its Copy: a screen reader says which.
    m_copy->named(Labels::copy + u' ' + name);
    m_value->described(name);
    Row{Ui::note(name)->lines(1)->fixedSize(nameWidth, lineHeight), m_value, m_copy}.top().attachTo(this);
}

void ValueRow::setValue(const QString& value, Ink ink)
{
    m_value->setValue(value)->ink(ink);
    // The button gets the full value, even where the text beside it is elided in the middle.
    m_copy->setCopyText(value);
}

ValueRows::ValueRows(int nameWidth)
    : KeyedRows(8)
    , m_nameWidth(nameWidth)
{
}

void ValueRows::setRows(const NamedValues& rows, const QString& highlighted)
{
    QStringList names;
    for (const NamedValue& each : rows)
        names.append(each.name);
    sync(names, [this](const QString& name) { return new ValueRow(name, m_nameWidth); });
    // The lookup needs the row to exist, so it follows sync(). The highlight goes by value, so
    // rows that share it all turn green.
    for (const auto& [name, value] : rows)
        row<ValueRow>(name)->setValue(value, value == highlighted ? Ink(Tint::green) : Ink::primary);
}

} // namespace parvalo
