#pragma once

#include "platform/richtext/Document.h"

namespace parvalo::RichText {

/// Finds the columns that rows share, from the widths of their cells, and shrinks them to fit the page.
Table tableOf(QList<QList<Cell>> rows);

} // namespace parvalo::RichText
