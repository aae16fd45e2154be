#pragma once

#include <QString>

namespace parvalo {

/// The text between double quotes, such that a shell reads it back as it is.
QString shellQuoted(QStringView text);
/// The text with each control character, and each invisible one that reorders or breaks a line, written as the
/// escape that the shell's $'…' reads back: "\n", "\e", "\x7F", "\u0085", "\u202E". A terminal shows it on one
/// line, as it is stored, and it rings, moves and colours nothing.
/// With `keepsLineFeeds`, a message of several lines keeps them.
QString withVisibleControls(QStringView text, bool keepsLineFeeds = false);

} // namespace parvalo
