#pragma once

#include "model/Recipe.h"

namespace parvalo::Engine {

/// A PNG of a text file's content, after the workflow's changes, as a QR code or else as a Code 128 barcode.
QByteArray code(const QString& file, const Recipe& recipe);

} // namespace parvalo::Engine
