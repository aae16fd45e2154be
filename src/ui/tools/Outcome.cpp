/*
 * Collects what a finished job left in its results folders and matches it to the inputs by stem.
 * The sizes of both sides are added up along the way. A stem that occurs twice, among the inputs
 * or among the results, is left out of the table, so result() gives nothing rather than a wrong
 * file.
 */
#include "ui/tools/Outcome.h"

#include "engine/ExportRecord.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

#include <QSet>

namespace parvalo {
namespace {

QStringList itemsOf(const QString& folder)
{
    try {
        return Files::list(folder);
    } catch (const Problem&) {
        return {}; // The person has moved it since.
    }
}

// The first file with a stem goes into seen and any later one into repeated: a.png, a.jpg and
// b.png give only "a".
QSet<QString> repeatedStems(const QStringList& files)
{
    QSet<QString> seen;
    QSet<QString> repeated;
    for (const QString& file : files) {
        const QString stem = Path::stem(file);
        (seen.contains(stem) ? repeated : seen).insert(stem);
    }
    return repeated;
}

} // namespace

Outcome Outcome::of(const QStringList& inputs, const QStringList& folders)
{
    // There must be at least one folder, as the last one is taken as the output.
    Outcome outcome{.output = folders.last(), .inputBytes = ExportRecord::sizeOf(inputs)};
    for (const QString& folder : folders)
        outcome.made.append(itemsOf(folder));
    // Sorted by name and not by path, so the items of several folders mix. Equal names stay in the
    // order of their folders.
    std::ranges::stable_sort(outcome.made, [](const QString& left, const QString& right) {
        return Unicode::compareCodePoints(Path::name(left), Path::name(right)) < 0;
    });

    // The second of two files named "a" comes out as "a (2)", which may be the stem of a third.
    static const Regex counter(uR"( \(\d+\)$)"_s);
    const QSet<QString> clashing = repeatedStems(inputs) + repeatedStems(outcome.made);
    for (const QString& file : std::as_const(outcome.made)) {
        const qint64 bytes = Files::size(file);
        outcome.madeBytes += bytes;
        const QString stem = Path::stem(file);
        // With inputs a.png and a.jpg the stem "a" clashes. The result "a" is then left out by the
        // first test, and "a (2)" by the second, once its counter is removed.
        if (!clashing.contains(stem) && !clashing.contains(counter.replaced(stem, u"")))
            outcome.after.insert(stem, {file, bytes});
    }
    return outcome;
}

std::optional<Outcome::Result> Outcome::result(const QString& input) const
{
    const auto found = after.find(Path::stem(input));
    return found == after.end() ? std::nullopt : std::optional(*found);
}

} // namespace parvalo
