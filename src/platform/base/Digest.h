#pragma once

#include <QString>

#include <memory>

namespace parvalo {

/// A hash that is fed piece by piece.
class Digest {
public:
    enum class Kind { md5, sha1, sha256, sha512 };

    explicit Digest(Kind kind);
    void add(QByteArrayView bytes);
    /// Two lower-case hexadecimal digits a byte. Nothing may be added afterwards.
    QString finish();

    static QString of(Kind kind, QByteArrayView bytes);

private:
    std::shared_ptr<void> m_context;
};

} // namespace parvalo
