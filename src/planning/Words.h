#pragma once

#include <QStringList>

namespace parvalo {

class Regex;

namespace Words {

/// Each of the words, in order, as a list to hand on.
QStringList listed(std::initializer_list<QStringView> words);

/// The longest runs of characters whose first code point passes the test.
QStringList runs(QStringView text, bool (*belongs)(char32_t));

/// Where a sentence parts into clauses. The planners part sentences differently on purpose, so each difference is a
/// field here: the phrase parser covers a clause phrase by phrase, so it parts at every link a person may write and
/// trims the punctuation around it; the older rules read a clause as one whole name or setting, so they part only at
/// commas and a few linking words, and keep a blank clause between two commas, which then fails as a name.
struct Breaks {
    /// Words that become commas first, one after another, so that an earlier one wins where two overlap.
    std::initializer_list<QStringView> links;
    const Regex* separator = nullptr; ///< Where clauses part, or at each comma, as the older rules do.
    bool (*isEdge)(char32_t);         ///< What is trimmed from both ends of each clause.
    bool keepsBlank = false;          ///< Keep a clause that only trimming empties. An empty one is always dropped.
};

/// The clauses between the separators, in order.
QStringList clauses(const QString& sentence, const Breaks& breaks);

} // namespace Words
} // namespace parvalo
