#pragma once

#include <QList>
#include <QString>

namespace parvalo {

/// One line of a utility's result.
struct NamedValue {
    QString name;
    QString value;

    bool operator==(const NamedValue&) const = default;
};

using NamedValues = QList<NamedValue>;

} // namespace parvalo
