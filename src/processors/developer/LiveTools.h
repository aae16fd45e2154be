#pragma once

#include "processors/developer/NamedValue.h"

#include <optional>

class QImage;

namespace parvalo::LiveTools {

/// A whole number in a base from 2 to 36. It may have a sign, that base's own prefix, and spaces or underscores.
std::optional<qint64> number(const QString& text, int base);

/// MD5, SHA-1, SHA-256 and SHA-512.
NamedValues hashes(QByteArrayView bytes);
/// The same from one pass over a file. Throws a Problem when it can't be read, and can be cancelled.
NamedValues hashesOfFile(const QString& file);

inline constexpr qsizetype mostQrBytes = 2000;
/// With `scale` pixels to a module and a white margin. Null for an empty text, or one of too many UTF-8 bytes.
QImage qr(const QString& text, int scale);

} // namespace parvalo::LiveTools
