#pragma once

#include "processors/text/Csv.h"

/// Operations on a rectangular table with a header row. Each handler answers with a new table, or with nothing when
/// the step is not one of its own.
namespace parvalo {

struct Step;

namespace TextExtras {

/// Number rows, Fill down and Count by column.
std::optional<Table> tableChange(const Table& table, const Step& step);

} // namespace TextExtras

namespace TextTools {

/// The steps that choose, order or add rows and columns, and Tidy headers.
std::optional<Table> table(const Table& table, const Step& step);

} // namespace TextTools
} // namespace parvalo
