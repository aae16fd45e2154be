#pragma once

#include "model/Recipe.h"
#include "platform/base/Regex.h"

#include <QHash>
#include <QSet>

/// Turns plain words into steps, without any model. Everything here is pure and safe on any thread, and every
/// failure is a Problem.
namespace parvalo::Phrasebook {

/// One recognisable phrase.
struct Rule {
    QString pattern;
    Regex regex;           ///< The pattern, anchored at both ends and ignoring case.
    QList<Op> ops;         ///< Empty only for the quality rule.
    qint64 scale = 1;      ///< What a captured number is multiplied by.
    bool quality = false;  ///< It states an output quality, not an operation.
    bool optional = false; ///< It may be dropped when the workflow's kind of file can't use it.
};

/// One way to satisfy a phrase.
struct Option {
    QList<Op> ops;
    std::optional<qint64> number;
    std::optional<QString> value;
    bool operator==(const Option&) const = default;
};

/// One recognised phrase of a description.
struct Match {
    QList<Option> options;        ///< In the order of the rules.
    std::optional<qint64> number; ///< The percentage of a quality phrase.
    bool quality = false;
    bool optional = false;
    QString phrase; ///< For messages, with the quoted words back in place (without their marks).

    /// The first option that needs only these operations, or null.
    const Option* optionAmong(const QList<Op>& available) const;
    bool operator==(const Match&) const = default;
};

/// A text whose quotations have been lifted out and replaced by §0§, §1§ and so on.
struct Protected {
    QString text;
    QStringList quoted;
};

struct Parsed {
    QList<Match> found;
    QList<Job> jobs; ///< The kinds of file that the words hint at.

    /// Every operation of every option, in order.
    QList<Op> ops() const;
};

/// What a description's phrases come to for one kind of file.
struct Steps {
    QList<Step> steps;
    std::optional<qint64> quality;
    int skipped = 0; ///< Optional phrases that this kind has no use for.
};

// The vocabulary. Words are looked up in lower case.
/// The catalogue's phrases in the order of the operations, then the combos.
const QList<Rule>& rules();
const QList<Rule>& combos();
const QHash<QString, Op>& names();
/// The operation with this title, in any letter case.
std::optional<Op> named(QStringView title);
/// The operation that the older rules take these whole, lower-case words for in a chain of names: one of their own
/// names, else a title.
std::optional<Op> legacyNamed(QStringView words);
/// The same in a change to a workflow of this kind, where a few names differ.
std::optional<Op> editNamed(QStringView words, Job job);
const QHash<QString, Job>& hints();
/// Words that may be skipped, the hints among them.
const QSet<QString>& fillers();
const Regex& splitter();
/// Five descriptions to offer, for one kind of file or in general.
QStringList examples(std::optional<Job> job);
/// Compiles a pattern as the rules are: it has to match the whole phrase, in any letter case.
Regex anchored(const QString& pattern);

// Parsing.
Protected protect(const QString& text);
/// The same, but refuses a text that is too long to be a description.
Protected protectDescription(const QString& description);
/// Puts the quoted pieces back in a piece of protected text, without their quotation marks.
QString quotedAgain(QString text, const QStringList& quoted);
QStringList clauses(const QString& text);
/// The rules that match the whole of a few words, in order.
QList<const Rule*> rulesMatching(const QString& window);
std::optional<Match> match(const QString& window, const QStringList& quoted);
/// Covers every word of the clause with as few phrases, and as few skipped fillers, as it can.
Parsed scan(const QString& clause, const QStringList& quoted);
Parsed parse(const QString& description);

// Composing.
Step step(Op op, const Option& option);
/// Nothing when this kind of file can't do what was asked.
std::optional<Steps> steps(const QList<Match>& found, Job job);
/// Puts steps in a working order, with an output where one is needed, and validates the result.
Recipe arrange(Job job, const QList<Step>& steps, std::optional<qint64> quality);
Recipe compose(const QString& description, std::optional<Job> prefer);
bool isInPercent(Op op);
/// Sets the number of the first output step that is measured in per cent.
void setQuality(Recipe& recipe, std::optional<qint64> quality);
/// Whether a second step of the operation, with another text, hides something more.
bool isRedaction(Op op);

// Amending.
/// The capture groups, from the first on, of the pattern's first match.
std::optional<QStringList> groups(const Regex& pattern, const QString& text);
/// The positions of the steps that a phrase such as "step 2" or "greyscale" names.
QList<qsizetype> targets(const QString& phrase, const Recipe& recipe, const QStringList& quoted);
/// The workflow with its steps changed as the sentence says.
Recipe amend(const Recipe& recipe, const QString& sentence);

} // namespace parvalo::Phrasebook
