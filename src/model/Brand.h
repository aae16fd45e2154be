#pragma once

#include <QString>

namespace parvalo::Brand {

/// The display name. It is read once, from the resource Brand.txt.
const QString& name();
/// The name in lower case with hyphens for spaces: the command, and the scheme of draft links.
QString command();
QString version();
/// The name that a Brand.txt gives, or "Parvalo" when it can't be read or wouldn't be safe in a folder's name.
QString read(const QString& file);

} // namespace parvalo::Brand
