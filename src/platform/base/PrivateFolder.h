#pragma once

#include "platform/base/Literals.h"

namespace parvalo {

/// A new folder that only its owner can enter. It is removed with all it holds on every way out, unless published.
class PrivateFolder {
public:
    /// Named by the prefix and a UUID, inside an existing folder.
    PrivateFolder(const QString& parent, QStringView prefix);
    /// The same in the temporary folder.
    explicit PrivateFolder(QStringView prefix);
    PrivateFolder(PrivateFolder&& other) noexcept;
    ~PrivateFolder();

    const QString& path() const { return m_path; }
    /// The path of an item in it.
    QString file(const QString& name) const;

    /// Renames it where it lies and keeps it. Returns the new path.
    QString publish(const QString& name);
    /// Keeps it as it is. Returns its path.
    QString release();

private:
    QString m_path;
};

} // namespace parvalo
