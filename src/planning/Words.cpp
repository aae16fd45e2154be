/*
 * Cuts text into lists of words, runs of characters or clauses, without keeping any state between
 * calls. For clauses, linking words first become commas, and then the result is cut and trimmed as
 * the given Breaks say.
 */
#include "planning/Words.h"

#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

namespace parvalo::Words {

QStringList listed(std::initializer_list<QStringView> words)
{
    QStringList list;
    list.reserve(qsizetype(words.size()));
    for (const QStringView word : words)
        list.append(word.toString());
    return list;
}

QStringList runs(QStringView text, bool (*belongs)(char32_t))
{
    QStringList found;
    bool isInRun = false;
    for (const QStringView character : Unicode::characters(text)) {
        // Comparing with the previous character tells a new run from a longer one: with a test for
        // digits, a12b3 gives 12 and 3.
        const bool wasInRun = std::exchange(isInRun, belongs(Unicode::firstCodePoint(character)));
        if (isInRun && wasInRun)
            found.last().append(character);
        else if (isInRun)
            found.append(character.toString());
    }
    return found;
}

QStringList clauses(const QString& sentence, const Breaks& breaks)
{
    constexpr QChar comma = u',';
    QString linked = sentence;
    // Matches in the exact case and anywhere, even inside a word, so a link must bring the spaces
    // it depends on.
    for (const QStringView link : breaks.links)
        linked.replace(link.data(), link.size(), &comma, 1);

    QStringList found;
    qsizetype start = 0;
    const auto takeUpTo = [&](qsizetype end) {
        const QStringView piece = QStringView(linked).sliced(start, end - start);
        const QStringView clause = Unicode::trimmedView(piece, breaks.isEdge);
        // Where spaces are trimmed, the middle of "a, ,b" is kept as an empty clause if keepsBlank
        // is set; that of "a,,b" is dropped either way.
        if (!clause.isEmpty() || (breaks.keepsBlank && !piece.isEmpty()))
            found.append(clause.toString());
    };
    // With a separator, the commas made from links cut only where it matches them.
    if (breaks.separator) {
        for (const Regex::Match& separator : breaks.separator->all(linked)) {
            takeUpTo(separator.start());
            start = separator.end();
        }
    } else {
        for (qsizetype at = linked.indexOf(comma); at >= 0; at = linked.indexOf(comma, start)) {
            takeUpTo(at);
            start = at + 1;
        }
    }
    takeUpTo(linked.size());
    return found;
}

} // namespace parvalo::Words
