#pragma once

#include "platform/base/Problem.h"

#include <functional>

namespace parvalo {

/// "“a.txt” couldn’t be read. Permission denied.", from the verb and the system's error number.
Problem fileProblem(const QString& path, QStringView verb, int error);

/// A file descriptor that closes itself and reports every failure as a Problem.
class OpenFile {
public:
    /// Refuses folders, pipes and devices, so that reading never waits for a writer.
    static OpenFile forReading(const QString& path);
    /// Fails when anything exists at the path, a dangling link included.
    static OpenFile create(const QString& path, int mode = 0666);
    /// A regular file that exists, to write at its end. A link is refused.
    static OpenFile forAppending(const QString& path);

    OpenFile(OpenFile&& other) noexcept;
    ~OpenFile();

    int descriptor() const { return m_descriptor; }
    /// Hands over the rest of the file 1 MiB at a time, checking for cancellation before each piece.
    void readChunks(const std::function<void(QByteArrayView)>& use);
    /// Up to `limit` more bytes; fewer only at the end of the file.
    QByteArray read(qint64 limit);
    void write(QByteArrayView bytes);
    /// Waits until the bytes are on the disk.
    void sync();
    /// Some file systems report a full disk only here.
    void close();

private:
    OpenFile(int descriptor, QString path);

    int m_descriptor;
    QString m_path;
};

} // namespace parvalo
