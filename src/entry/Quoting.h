#pragma once

#include <QString>

namespace parvalo {

/// The text between double quotes, such that a shell reads it back as it is.
QString shellQuoted(QStringView text);
/// The text with each control character written as the escape that the shell's $'…' reads back: "\n", "\e",
/// "\x7F", "\u0085". A terminal shows it on one line, and it rings, moves and colours nothing.
QString withVisibleControls(QStringView text);

} // namespace parvalo
