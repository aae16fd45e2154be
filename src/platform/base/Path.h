#pragma once

#include "platform/base/Literals.h"

/// Paths as text. Nothing here looks at the disk.
namespace parvalo::Path {

QString join(const QString& folder, const QString& name);
/// The last component.
QString name(const QString& path);
/// The folder that holds it.
QString parent(const QString& path);
/// What follows the name's last full stop, as spelled. Empty for "README", ".profile" and "notes.".
QString extension(const QString& path);
/// The name without its extension.
QString stem(const QString& path);
/// The same path with another extension, or with none when that is empty.
QString withExtension(const QString& path, const QString& extension);
/// Absolute, with a leading tilde expanded and "." and ".." resolved.
QString standardised(const QString& path);
/// With the home folder written as a tilde.
QString abbreviated(const QString& path);

} // namespace parvalo::Path
