#pragma once

#include "platform/richtext/Document.h"
#include "platform/richtext/Units.h"

#include <QHash>

#include <functional>

/// What the writers share.
namespace parvalo::RichText {

inline constexpr QSizeF pageSize(595.28, 841.89);
inline constexpr double pageMargin = 56.7;
inline constexpr QStringView xmlDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// For XML or HTML text and attribute values. Characters that XML can't hold are left out.
QString escaped(QStringView text);
QString twips(double points);
/// "12.5pt"
QString pointText(double points);
/// "ff8000"
QString hexDigits(quint32 colour);
/// The paragraph's alignment counted from the side on which its lines start.
Alignment alignmentFromStart(const Paragraph& paragraph);
/// The same as it is seen: a right-to-left paragraph that names no other stands at the right.
Alignment alignmentOnPage(const Paragraph& paragraph);

/// Numbers the distinct values that a file declares once and then refers to, from 0.
template <typename Value>
class Register {
public:
    qsizetype indexOf(const Value& value)
    {
        const qsizetype index = m_indexes.value(value, m_values.size());
        if (index == m_values.size()) {
            m_indexes.insert(value, index);
            m_values.append(value);
        }
        return index;
    }
    const QList<Value>& values() const { return m_values; }

private:
    QHash<Value, qsizetype> m_indexes;
    QList<Value> m_values;
};

/// For the formats in which an item refers to its list by number.
class ListRegister {
public:
    /// From 1. Items must be passed in the order of the document.
    qsizetype listOf(const ListItem& item);
    /// The first item of each list.
    const QList<ListItem>& lists() const { return m_lists; }

private:
    struct Open {
        ListItem last;
        qsizetype list;
    };
    std::optional<Open> m_open[ListItem::levelCount];
    QList<ListItem> m_lists;
};

/// For the formats in which lists are elements that lie inside each other.
class ListNesting {
public:
    struct Tags {
        std::function<QString(const ListItem&)> openList;
        std::function<QString(const ListItem&)> closeList;
        QString openItem;
        QString closeItem;
    };

    explicit ListNesting(Tags tags);
    /// The tags that lead from the last item to this one, or out of all lists.
    QString moveTo(const std::optional<ListItem>& item);

private:
    Tags m_tags;
    QList<ListItem> m_open;
};

} // namespace parvalo::RichText
