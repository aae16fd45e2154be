#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPDF;

// Writing a file's objects out. It can be cancelled.
namespace parvalo::Pdf {

struct OutputOptions {
    std::string version;
    /// Locks the file with AES-256, unless it is empty.
    QString password;
    /// Runs after the last byte, and throws when what was written can't be trusted.
    std::function<void()> check;
};

QByteArray bytesOf(QPDF& file, const OutputOptions& options);
/// Makes a new file, and leaves none when it fails.
void saveFile(QPDF& file, const QString& path, const OutputOptions& options);

} // namespace parvalo::Pdf
