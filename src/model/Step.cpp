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

QString Step::summary() const
{
    const Tool& tool = op.tool();
    if (tool.number)
        return u"%1 · %2 %3"_s.arg(tool.title, QString::number(number), tool.number->unit);
    return tool.text ? u"%1 · %2"_s.arg(tool.title, value) : op.rawValue();
}

bool Step::operator==(const Step& other) const
{
    return id == other.id && op == other.op && number == other.number && Unicode::equal(value, other.value);
}

} // namespace parvalo
