#pragma once

#include "platform/base/OpenFile.h"

#include <QString>

namespace parvalo {

/// A UTF-8 file a block at a time, each ending on a whole character, for work that needn't hold the whole text. As
/// strict as Files::readText, and like it drops a leading byte-order mark.
class TextReader {
public:
    static constexpr qint64 defaultBlockBytes = 1024 * 1024;

    explicit TextReader(const QString& path, qint64 blockBytes = defaultBlockBytes);

    /// The next piece of text, empty only at the end. Throws the same Problem as Files::readText for bytes that aren't
    /// UTF-8, once it meets them.
    QString next();
    bool atEnd() const { return m_atEnd; }

private:
    QString m_path;
    OpenFile m_file;
    qint64 m_blockBytes;
    QByteArray m_unfinished; ///< The start of a character that the next block finishes.
    bool m_atStart = true;
    bool m_atEnd = false;
};

} // namespace parvalo
