#pragma once

#include <QList>
#include <QStringView>

#include <cstddef>
#include <optional>

/// What the enumerations that are stored by name have in common: Job, Op, ToolScreen, Utility and the like.
/// Each declares `count` beside its cases, from the last of them.
namespace parvalo::Cases {

template <class Type>
QList<Type> all()
{
    QList<Type> cases;
    cases.reserve(Type::count);
    for (size_t index = 0; index < Type::count; ++index)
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

/// The row of a table that gives a case its stored name and its title.
template <class Type>
struct Name {
    typename Type::Case value;
    QStringView rawValue;
    QStringView title;
};

/// Whether a table that is looked up by case has one row for each case, row i holding case i. For a static_assert.
template <class Type, class Row, size_t size, class Key>
constexpr bool holdsEachCaseInOrder(const Row (&table)[size], Key Row::*key)
{
    if (size != Type::count)
        return false;
    for (size_t index = 0; index < size; ++index) {
        if (typename Type::Case(table[index].*key) != typename Type::Case(index))
            return false;
    }
    return true;
}

} // namespace parvalo::Cases
