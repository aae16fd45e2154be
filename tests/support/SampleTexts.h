#pragma once

#include "model/Recipe.h"

#include <QByteArray>

#include <optional>

namespace parvalo {

/// A text that the workflow's first step can read, where that step wants a notation such as JSON, a token or a number
/// in some base. Nothing where any text will do.
std::optional<QByteArray> notationFor(const Recipe& recipe);

} // namespace parvalo
