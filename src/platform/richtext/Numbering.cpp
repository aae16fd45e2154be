/*
 * Gives list items their numbers and labels. A catalogue finds a paragraph's list, and the
 * counter, which several lists can share, steps the level and fills in the pattern. Each call
 * changes the counter, so items have to be asked for in document order.
 */
#include "platform/richtext/Numbering.h"

namespace parvalo::RichText {
namespace {

constexpr qsizetype longestPattern = 80;

int clampedStart(int number)
{
    constexpr int largest = 1'000'000;
    return std::clamp(number, 0, largest);
}

} // namespace

Marker ListLevel::markerOfCode(int code)
{
    switch (code) {
    case 1: return Marker::upperRoman;
    case 2: return Marker::lowerRoman;
    case 3: return Marker::upperLetter;
    case 4: return Marker::lowerLetter;
    case 23: return Marker::bullet;
    default: return Marker::decimal;
    }
}

int clampedLevel(int level)
{
    return std::clamp(level, 0, ListItem::levelCount - 1);
}

std::optional<ListItem> ListCounter::next(const ListDefinition& definition, int level)
{
    level = clampedLevel(level);
    const ListLevel& own = definition[level];
    m_numbers[level] = m_numbers[level] ? *m_numbers[level] + 1 : clampedStart(own.start);
    // Deeper levels begin again: after 1, 1.1, 1.2 and 2 comes 2.1.
    std::fill(m_numbers.begin() + level + 1, m_numbers.end(), std::nullopt);
    // An item without a label has been counted all the same.
    if (own.pattern.isEmpty())
        return {};
    const QString pattern = own.pattern.left(longestPattern);
    // The item's own number splits the pattern. At level 1 with decimal numbers 2 and 3, U+0000
    // "." U+0001 ")" gives "2.", 3 and ")".
    const qsizetype place = pattern.indexOf(QChar(level));
    if (own.marker == Marker::bullet || place < 0)
        return ListItem{.level = level};
    return ListItem{level, own.marker, *m_numbers[level], filledIn(pattern.first(place), definition),
                    filledIn(pattern.sliced(place + 1), definition)};
}

void ListCounter::restart(int level, std::optional<int> number)
{
    // next() adds one before use, so a start of 5 is stored as 4.
    m_numbers[clampedLevel(level)] = number ? std::optional(clampedStart(*number) - 1) : std::nullopt;
}

QString ListCounter::filledIn(QStringView pattern, const ListDefinition& definition) const
{
    QString text;
    for (const QChar unit : pattern) {
        // A number can take more room than its place in the pattern, and a label is copied into every item.
        if (text.size() >= longestPattern)
            break;
        const int level = unit.unicode();
        // A level that hasn't counted yet shows its start.
        if (level < ListItem::levelCount)
            text += numeral(m_numbers[level].value_or(definition[level].start), definition[level].marker);
        else if (unit >= u' ')
            text += unit;
    }
    return text;
}

void ListCatalogue::add(int number, const List& list)
{
    // A paragraph names list 0 to say that it is in none.
    if (number != 0 && m_lists.size() < mostLists)
        m_lists.insert(number, list);
}

std::optional<ListItem> ListCatalogue::nextItem(int number, int level)
{
    const auto list = m_lists.find(number);
    if (list == m_lists.end())
        return {};
    ListCounter& counter = m_counters[list->counter];
    // Taken out of the hash, so that the restart happens once.
    if (list->restarts.contains(level))
        counter.restart(level, list->restarts.take(level));
    return counter.next(list->levels, level);
}

} // namespace parvalo::RichText
