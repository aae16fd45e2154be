#include "processors/text/Canonical.h"

#include "platform/base/LargeBuffers.h"

#include <span>

namespace parvalo {
namespace {

/// Sorting compares a few characters at a time, packed beside the text's position. Comparing whole texts instead
/// spends most of its time waiting for memory.
struct SortEntry {
    static constexpr qsizetype unitsAtATime = 3;

    quint64 piece;
    qsizetype position;
    auto operator<=>(const SortEntry&) const = default;
};

/// The units from `offset` as one number that sorts as their code points do. It is 0 past the end of the text.
quint64 pieceOf(QStringView text, qsizetype offset)
{
    constexpr int bitsPerUnit = 21;
    quint64 piece = 0;
    for (qsizetype index = offset; index < offset + SortEntry::unitsAtATime; ++index) {
        piece <<= bitsPerUnit;
        if (index < text.size())
            piece |= 1 + text[index].unicode() + (text[index].isSurrogate() ? 0x10000 : 0);
    }
    return piece;
}

void sortByPieces(std::span<SortEntry> all, const QStringList& texts)
{
    /// Entries whose texts agree up to the offset.
    struct Group {
        std::span<SortEntry> entries;
        qsizetype offset;
    };
    std::vector<Group> pending = {{all, 0}};
    while (!pending.empty()) {
        const Group group = pending.back();
        pending.pop_back();
        for (SortEntry& entry : group.entries)
            entry.piece = pieceOf(texts[entry.position], group.offset);
        if (!std::ranges::is_sorted(group.entries))
            std::ranges::sort(group.entries);
        for (auto start = group.entries.begin(); start != group.entries.end();) {
            const auto differs = [&](const SortEntry& entry) { return entry.piece != start->piece; };
            const auto end = std::find_if(start, group.entries.end(), differs);
            if (end - start > 1 && start->piece != 0)
                pending.push_back({{start, end}, group.offset + SortEntry::unitsAtATime});
            start = end;
        }
    }
}

} // namespace

QStringList distinctTexts(QStringList texts)
{
    return distinctBy(std::move(texts), [](const QString& text) { return Canonical(text); });
}

QStringList sortedTexts(const QStringList& texts)
{
    const QStringList keys = composed(texts);
    std::vector<SortEntry> entries;
    reserveLarge(entries, texts.size());
    for (qsizetype position = 0; position < texts.size(); ++position)
        entries.push_back({0, position});
    sortByPieces(entries, keys);

    QStringList sorted;
    reserveLarge(sorted, texts.size());
    for (const SortEntry& entry : entries)
        sorted.append(texts[entry.position]);
    return sorted;
}

QStringList composed(QStringList texts)
{
    for (qsizetype index = 0; index < texts.size(); ++index) {
        if (const QString text = Unicode::nfc(texts.at(index)); text.constData() != texts.at(index).constData())
            texts[index] = text;
    }
    return texts;
}

QList<Tally> tally(const QStringList& texts)
{
    QList<Tally> tallies;
    QHash<Canonical, qsizetype> numbers; // From 1, so that a new entry shows as 0.
    for (const QString& text : texts) {
        qsizetype& number = numbers[Canonical(text)];
        if (number == 0) {
            tallies.append({text, 0});
            number = tallies.size();
        }
        ++tallies[number - 1].count;
    }
    return tallies;
}

bool areDistinctNames(const QStringList& texts)
{
    return !texts.contains(QString()) && tally(texts).size() == texts.size();
}

} // namespace parvalo
