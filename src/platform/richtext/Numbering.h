#pragma once

#include "platform/richtext/Document.h"

#include <QHash>

#include <array>

namespace parvalo::RichText {

struct ListLevel {
    Marker marker = Marker::bullet;
    int start = 1;
    /// The label, in which U+0000 to U+0008 stand for the numbers of those levels. Empty when items have none.
    QString pattern = u"•"_s;

    /// By the number that RTF and .doc files give a format.
    static Marker markerOfCode(int code);
};

using ListDefinition = std::array<ListLevel, ListItem::levelCount>;

/// Any number as a level that exists.
int clampedLevel(int level);

/// Gives the items of one list their numbers.
class ListCounter {
public:
    /// Nothing for an item without a label.
    std::optional<ListItem> next(const ListDefinition& definition, int level);
    /// The next item of the level gets this number, or without one the level's first.
    void restart(int level, std::optional<int> number = {});

private:
    QString filledIn(QStringView pattern, const ListDefinition& definition) const;

    std::array<std::optional<int>, ListItem::levelCount> m_numbers;
};

/// The lists of a Word or RTF file, which paragraphs name by number.
class ListCatalogue {
public:
    struct List {
        ListDefinition levels;
        int counter = 0;          ///< Lists that share it count together.
        QHash<int, int> restarts; ///< The number of its first item, by level.
    };

    /// More than any real document has.
    static constexpr qsizetype mostLists = 100'000;

    void add(int number, const List& list);
    bool has(int number) const { return m_lists.contains(number); }
    /// Nothing for a list that isn't there.
    std::optional<ListItem> nextItem(int number, int level);

private:
    QHash<int, List> m_lists;
    QHash<int, ListCounter> m_counters;
};

} // namespace parvalo::RichText
