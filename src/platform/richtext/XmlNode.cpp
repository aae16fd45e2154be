#include "platform/richtext/XmlNode.h"

#include "platform/base/Cancellation.h"
#include "platform/richtext/Reading.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>

namespace parvalo::RichText {
namespace {

constexpr qsizetype deepestNesting = 256;
/// A part's text takes twice its size in memory, and more with each copy on its way to a result.
constexpr qsizetype largestPart = 64 * 1024 * 1024;
constexpr int mostAttributes = 256;

const XmlNode none;

/// The least that the tree would take off the allowance, counted before it is built: a part of millions of tiny
/// elements unpacks from a few hundred kilobytes, and its tree would take a hundred bytes for each. Refuses tags with
/// too many attributes, as Qt compares each attribute of a tag with all the others before it hands any over.
qsizetype leastCostOf(const QByteArray& bytes)
{
    qsizetype cost = 0;
    bool isInTag = false;
    bool isElement = false;
    char quote = 0;
    int attributes = 0;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const char byte = bytes[index];
        if (byte == '<') {
            isInTag = true;
            isElement = index + 1 < bytes.size() && !QByteArrayView("/?!").contains(bytes[index + 1]);
            cost += isElement;
            quote = 0;
            attributes = 0;
        } else if (quote) {
            quote = byte == quote ? 0 : quote;
        } else if (isInTag && (byte == '"' || byte == '\'')) {
            quote = byte;
            cost += isElement;
            if (++attributes > mostAttributes)
                refuse();
        } else if (byte == '>') {
            // Text after a start tag lies inside the root, where each piece is a node.
            const bool opens = isInTag && isElement && bytes[index - 1] != '/';
            cost += opens && index + 1 < bytes.size() && bytes[index + 1] != '<';
            isInTag = false;
        }
    }
    return cost;
}

/// Keeps one copy of each name.
class Names {
public:
    QString local(QStringView qualified)
    {
        const QStringView name = qualified.sliced(qualified.indexOf(u':') + 1);
        if (const auto known = m_names.constFind(name); known != m_names.cend())
            return *known;
        const QString copy = name.toString();
        return *m_names.insert(copy, copy);
    }

private:
    QHash<QStringView, QString> m_names; // Each key looks at its value.
};

} // namespace

XmlNode XmlNode::parse(const QByteArray& bytes, qsizetype& allowance)
{
    if (bytes.size() > largestPart || leastCostOf(bytes) > allowance)
        refuseAsTooLarge();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    reader.setNamespaceProcessing(false);

    Names names;
    XmlNode document;
    QList<XmlNode*> open{&document};
    while (!reader.atEnd()) {
        checkCancellation();
        reader.readNext();
        if (reader.isStartElement()) {
            XmlNode& element = open.last()->children.emplace_back(XmlNode{names.local(reader.qualifiedName())});
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.append({names.local(attribute.qualifiedName()), attribute.value().toString()});
            allowance -= 1 + element.attributes.size();
            open.append(&element);
        } else if (reader.isEndElement()) {
            open.takeLast()->children.shrink_to_fit();
        } else if (reader.isCharacters() && open.size() > 1) {
            open.last()->children.push_back({.text = reader.text().toString()});
            --allowance;
        }
        if (reader.isDTD() || open.size() > deepestNesting)
            refuse();
        if (allowance < 0)
            refuseAsTooLarge();
    }
    if (reader.hasError() || document.children.empty())
        refuse();
    return std::move(document.children.front());
}

const XmlNode& XmlNode::operator[](QStringView childName) const
{
    const auto child = std::ranges::find_if(children, [&](const XmlNode& each) { return each.name == childName; });
    return child == children.end() ? none : *child;
}

const XmlNode& XmlNode::find(QStringView descendantName) const
{
    for (const XmlNode& child : children) {
        if (const XmlNode& found = child.name == descendantName ? child : child.find(descendantName))
            return found;
    }
    return none;
}

QList<const XmlNode*> XmlNode::all(QStringView childName) const
{
    QList<const XmlNode*> found;
    for (const XmlNode& child : children) {
        if (child.name == childName)
            found.append(&child);
    }
    return found;
}

bool XmlNode::isAny(std::initializer_list<QStringView> names) const
{
    return std::ranges::find(names, QStringView(name)) != names.end();
}

QString XmlNode::attribute(QStringView attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return {};
}

int XmlNode::number(QStringView attributeName, int fallback) const
{
    constexpr double largest = 1e9;
    bool isNumber = false;
    const double value = attribute(attributeName).toDouble(&isNumber);
    return isNumber && qIsFinite(value) ? int(std::clamp(value, -largest, largest)) : fallback;
}

QString XmlNode::content() const
{
    QString all;
    for (const XmlNode& child : children)
        all += child.text;
    return all;
}

} // namespace parvalo::RichText
