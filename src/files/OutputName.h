#pragma once

#include "model/Recipe.h"

#include <QHash>

namespace parvalo::Engine {

/// The name of the result of one input: its stem (or the one given), the rename steps, and the output's extension.
QString name(const Recipe& recipe, const QString& file, qsizetype index, const std::optional<QString>& stem = {});

} // namespace parvalo::Engine

namespace parvalo::Media {

/// The extension that an output operation writes, where the kind of file doesn't settle it, as its catalogue row says.
const QHash<Op, QString>& extensions();

} // namespace parvalo::Media
