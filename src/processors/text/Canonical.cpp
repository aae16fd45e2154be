#include "processors/text/Canonical.h"

namespace parvalo {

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
