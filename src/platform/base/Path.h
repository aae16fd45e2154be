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

/// A name as the system gives it, from a folder or the command line. A byte that isn't part of UTF-8 text is kept
/// as a character of its own, so that the name still finds its file.
QString fromNative(QByteArrayView bytes);
/// The bytes that fromNative() read.
QByteArray native(const QString& path);
/// Whether it is text throughout, with no kept bytes: only such a name can be handed to other libraries and programs.
bool isText(const QString& path);

} // namespace parvalo::Path
