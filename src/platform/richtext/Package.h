#pragma once

#include "platform/richtext/XmlNode.h"

#include <QHash>

#include <map>

namespace parvalo::RichText {

/// The parts of a ZIP file, unpacked in memory. A name is only ever a key here, never a path on the disk.
class Package {
public:
    /// Refuses what is no ZIP file, is damaged or encrypted, or unpacks to more than any document does.
    explicit Package(const QByteArray& bytes);

    bool has(const QString& name) const;
    /// Empty for a part that is missing.
    QByteArray bytes(const QString& name) const;
    /// The root element, which lives as long as the package; an empty node for a part that is missing.
    const XmlNode& xml(const QString& name) const;

private:
    QHash<QString, QByteArray> m_parts;
    mutable std::map<QString, XmlNode> m_parsed;
    /// A node takes a hundred bytes or more. This is room for a few thousand pages of busy formatting.
    mutable qsizetype m_nodeAllowance = 4'000'000;
};

} // namespace parvalo::RichText
