#pragma once

#include <QStringList>

namespace parvalo::Modules {

/// What a module's file says of itself in its program headers, read before the loader maps it: a file that was cut
/// short, by an interrupted copy or a full disk, would be mapped past its end, and the first touch there ends the
/// whole process.
struct FileHeaders {
    bool whole = true;  ///< Every part that the loader maps lies within the file.
    QStringList needed; ///< The names of the libraries that it needs.
};

/// Whole, and needing nothing, where the file can't be read as a library of this system: the loader then says why.
FileHeaders readHeaders(const QString& file);

} // namespace parvalo::Modules
