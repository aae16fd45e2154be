#pragma once

#include "platform/base/Literals.h"

#include <QList>

#include <vector>

namespace parvalo::RichText {

/// An element, or without a name a piece of text. Names go without their prefixes, which makes the dialects of a
/// format alike.
struct XmlNode {
    /// The root element. Refuses a document type, and with it all entities, as well as deep nesting.
    /// Each node and attribute is taken off the allowance; a part that needs more, or is very large, is TooLarge.
    static XmlNode parse(const QByteArray& bytes, qsizetype& allowance);

    explicit operator bool() const { return !name.isEmpty(); }
    /// The first child of that name, or an empty node.
    const XmlNode& operator[](QStringView childName) const;
    /// The same at any depth.
    const XmlNode& find(QStringView descendantName) const;
    QList<const XmlNode*> all(QStringView childName) const;
    bool isAny(std::initializer_list<QStringView> names) const;

    /// Empty when it is missing.
    QString attribute(QStringView attributeName) const;
    int number(QStringView attributeName, int fallback = 0) const;
    /// The text directly inside the element.
    QString content() const;

    QString name;
    QString text;
    QList<std::pair<QString, QString>> attributes;
    std::vector<XmlNode> children;
};

} // namespace parvalo::RichText
