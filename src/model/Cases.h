#pragma once

#include <QList>

#include <optional>

/// What the catalogue types (Job, Op, ToolScreen, Utility) have in common.
namespace parvalo::Cases {

template <class Type>
QList<Type> upTo(typename Type::Case last)
{
    QList<Type> cases;
    for (int index = 0; index <= last; ++index)
        cases.append(typename Type::Case(index));
    return cases;
}

template <class Type>
std::optional<Type> named(QStringView rawValue)
{
    for (const Type value : Type::allCases()) {
        if (value.rawValue() == rawValue)
            return value;
    }
    return {};
}

} // namespace parvalo::Cases
