#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace parvalo::DeveloperTools {

/// In its group's base unit, a value is value × coefficient + constant.
struct Unit {
    const char* identifier; ///< CLDR's.
    QStringView symbol;
    long double coefficient;
    long double constant = 0;

    /// "meters  (m)", in the person's language.
    QString label() const;
};

struct UnitGroup {
    QString title;
    QList<Unit> units;
};

const QList<UnitGroup>& units();

/// Reads a number as C does, and allows commas between groups of three digits.
std::optional<double> amount(const QString& text);
double convert(double value, const Unit& from, const Unit& to);

} // namespace parvalo::DeveloperTools
