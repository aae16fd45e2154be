/*
 * Makes steps, corrects their stored numbers and words their short labels. The shorter
 * constructors all end in the one with three arguments, which makes the id, so a constructed step
 * has a new id while a copy keeps its own.
 */
#include "model/Step.h"

#include "platform/base/Unicode.h"

namespace parvalo {

Step::Step(Op op)
    : Step(op, QString())
{
}

Step::Step(Op op, qint64 number, QString value)
    : id(QUuid::createUuid())
    , op(op)
    , number(number)
    , value(std::move(value))
{
}

Step::Step(Op op, QString value)
    : Step(op, op.tool().number ? op.tool().number->initial : unusedNumber, std::move(value))
{
}

Step Step::example(Op op)
{
    return {op, op.tool().text.value_or(QStringView()).toString()};
}

qint64 Step::readNumber(Op op, qint64 number)
{
    return readNumber(op.tool().number, op.range(), number);
}

qint64 Step::readNumber(const std::optional<Tool::Number>& taken, Op::Range range, qint64 number)
{
    // Whatever came with a step that takes no number would be its number once the operation takes one.
    if (!taken)
        return unusedNumber;
    // With a range of 1 to 100 and a default of 50, a stored 1200 becomes 50 if the number was
    // gained, and 80 stays. If it wasn't gained, 1200 is passed on unchanged.
    return taken->gained && !range.contains(number) ? taken->initial : number;
}

QString Step::summary() const
{
    const Tool& tool = op.tool();
    // The number goes first: an operation that takes both a number and a text shows only the
    // number here.
    if (tool.number)
        return u"%1 · %2 %3"_s.arg(tool.title, QString::number(number), tool.number->unit);
    return tool.text ? u"%1 · %2"_s.arg(tool.title, value) : op.rawValue();
}

bool Step::operator==(const Step& other) const
{
    return id == other.id && op == other.op && number == other.number && Unicode::equal(value, other.value);
}

} // namespace parvalo
