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
QList<Item> distinctBy(QList<Item> items, const auto& keyOf)
{
    // A half-empty hash table of positions among the kept items: a tenth of the memory of a set of the keys.
    struct Slot {
        quint32 hash;
        qint32 position = -1;
    };
    std::vector<Slot> table(2 * items.size());
    qint32 kept = 0;
    for (Item& item : items) {
        const auto key = keyOf(item);
        const auto hash = quint32(qHash(key, QHashSeed::globalSeed()));
        const auto isTakenByAnother = [&](Slot slot) {
            return slot.position >= 0 && (slot.hash != hash || keyOf(items.at(slot.position)) != key);
        };
        size_t index = hash % table.size();
        while (isTakenByAnother(table[index]))
            index = (index + 1) % table.size();
        if (table[index].position < 0) {
            table[index] = {hash, kept};
            items[kept++].swap(item);
        }
    }
    items.resize(kept);
    return items;
}

/// Each text in its composed form. Nearly always they are so already, and then nothing is copied.
QStringList composed(QStringList texts);
/// The first copy of each text, in place.
QStringList distinctTexts(QStringList texts);
/// A stable sort in canonical order, quick enough for a million lines.
QStringList sortedTexts(const QStringList& texts);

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
