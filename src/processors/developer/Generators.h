#pragma once

#include "model/Utility.h"

#include <QStringList>

namespace parvalo::DeveloperTools {

/// A password of `count` characters, a passphrase of that many words joined by hyphens, or that many upper-case UUIDs,
/// one a line. Empty for any other utility. Only a password has symbols.
QString generate(Utility utility, int count, bool symbols);
/// What passphrases are made of.
const QStringList& words();

// The entropy of what generate() makes.
double passwordBits(int length, bool symbols);
double passphraseBits(int wordCount);

} // namespace parvalo::DeveloperTools
