#pragma once

#include "platform/base/Unicode.h"

#include <QHash>

#include <algorithm>
#include <compare>
#include <vector>

namespace parvalo {

/// A text as a key: canonically equivalent texts are equal, and the order is that of their composed code points.
class Canonical {
public:
    explicit Canonical(const QString& text)
        : m_composed(Unicode::nfc(text))
    {
    }

    bool operator==(const Canonical& other) const = default;
    std::strong_ordering operator<=>(const Canonical& other) const
    {
        return Unicode::compareCodePoints(m_composed, other.m_composed) <=> 0;
    }
    friend size_t qHash(const Canonical& text, size_t seed = 0) { return qHash(text.m_composed, seed); }

private:
    QString m_composed;
};

/// A stable sort that works out each item's key only once.
template <class Item>
QList<Item> sortedBy(const QList<Item>& items, const auto& keyOf)
{
    using Entry = std::pair<decltype(keyOf(items.front())), const Item*>;
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const Item& item : items)
        entries.emplace_back(keyOf(item), &item);
    std::ranges::stable_sort(entries, [](const Entry& left, const Entry& right) { return left.first < right.first; });

    QList<Item> sorted;
    sorted.reserve(items.size());
    for (const Entry& entry : entries)
        sorted.append(*entry.second);
    return sorted;
}

/// The items whose key no earlier item has.
template <class Item>
QList<Item> distinctBy(const QList<Item>& items, const auto& keyOf)
{
    QHash<decltype(keyOf(items.front())), bool> seen;
    QList<Item> distinct;
    for (const Item& item : items) {
        if (!std::exchange(seen[keyOf(item)], true))
            distinct.append(item);
    }
    return distinct;
}

/// How often a text occurs, spelled as it was the first time.
struct Tally {
    QString text;
    qsizetype count;
};

/// One entry for each distinct text, in the order in which they first occur.
QList<Tally> tally(const QStringList& texts);
/// Whether none of the texts is empty and no two are equal.
bool areDistinctNames(const QStringList& texts);

} // namespace parvalo
