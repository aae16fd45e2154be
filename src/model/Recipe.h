#pragma once

#include "model/Step.h"

namespace parvalo {

class Json;

/// Pages counted from 1, both ends included.
struct PageRange {
    int first;
    int last;
    bool operator==(const PageRange&) const = default;
};

/// Whole sides, such as 16 and 9.
struct Ratio {
    qint64 width;
    qint64 height;
    bool operator==(const Ratio&) const = default;
};

/// A workflow: a short list of steps over one kind of file.
struct Recipe {
    static constexpr qint64 currentVersion = 2;
    static constexpr qsizetype maximumSteps = 32;

    /// What a workflow was before it had steps.
    struct LegacySettings {
        qint64 limit;
        bool square;
        bool png;
        qint64 quality;
    };

    /// With a new id. Steps made from operations have their default number and no text.
    Recipe(QString title, Job job, const QList<Op>& ops = {});
    static Recipe withSteps(QString title, Job job, QList<Step> steps);
    static Recipe fromSettings(QString title, Job job, const LegacySettings& settings);
    /// Its steps have their default texts as well.
    static Recipe example(QString title, Job job, const QList<Op>& ops);

    /// The ready-made workflows. Their ids differ from one launch to the next, so what is stored names them by title.
    static const QList<Recipe>& defaults();
    /// Those of them that follow the starters.
    static const QList<Recipe>& expanded();

    /// Throws a Problem for the first broken rule.
    void validate() const;
    /// Reads text such as "1-3, 5". Nothing when it isn't valid.
    static std::optional<QList<PageRange>> pageRanges(QStringView text);
    /// Reads text such as "16:9". Pieces that aren't whole numbers are passed over; nothing unless two are left.
    static std::optional<Ratio> ratio(QStringView text);

    Json toJson() const;
    /// Throws a Problem for any missing or mistyped field. It doesn't validate.
    static Recipe fromJson(const Json& json);
    /// The stored form of a list.
    static QByteArray encode(const QList<Recipe>& recipes);
    /// Reads and validates a stored list, current or legacy: all of it, or a Problem.
    static QList<Recipe> load(const QByteArray& data);
    struct Salvaged {
        QList<Recipe> valid;
        /// Each workflow left out, by its title, with what is wrong with it.
        QStringList invalid;
    };
    /// For reading a list that load() refuses because some of its workflows no longer pass: the others stay usable.
    /// Throws a Problem only when the list itself can't be read.
    static Salvaged salvage(const QByteArray& data);

    bool has(Op op) const { return first(op) != nullptr; }
    bool hasAny(std::initializer_list<Op> ops) const;
    /// The first step of that operation, or null.
    const Step* first(Op op) const;
    /// The first output step, or null.
    const Step* outputStep() const;
    std::optional<Op> output() const;
    bool outputIsAny(std::initializer_list<Op> ops) const;
    /// The number of the first step of that operation, else the operation's default.
    qint64 number(Op op) const;
    bool usesAI() const;
    bool writesText() const;
    /// Whether a step lays out or draws text, also by reading PDF pages whose forms the file leaves undrawn, which
    /// takes fonts and an application that paints. Known before a run, so that the command line starts that only for
    /// the work that needs it.
    bool paints() const;
    /// A copy with only the change and rename steps.
    Recipe withoutOutputs() const;

    /// "Resize · 1600 px → White square → PNG"
    QString summary() const;
    /// The label of each step.
    QStringList steps() const;
    /// The operations that may be added.
    QList<Op> choices() const;
    /// The name of its symbol, when one of its steps has one.
    std::optional<QString> displayIcon() const;

    qint64 limit() const;
    bool square() const;
    bool png() const;
    qint64 quality() const;

    bool operator==(const Recipe& other) const;

    qint64 version = currentVersion;
    QUuid id;
    QString title;
    Job job;
    QList<Step> pipeline;
};

} // namespace parvalo
