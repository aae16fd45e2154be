#pragma once

#include <QString>

namespace parvalo::Query {

/// Whether every word of the query occurs somewhere in the text, in any letter case. True for a query without words.
bool matches(QStringView query, QStringView text);

} // namespace parvalo::Query
