#pragma once

#include "model/Job.h"

namespace parvalo {

struct Tool;

/// An operation that a step can name. It is stored by its title, and can be switched on like an enumeration.
class Op {
public:
    /// Its cases are in `OpCases.h`, which only the files that name one include: adding one rebuilds those alone.
    enum Case : quint8;
    static const size_t count; ///< From the last case, beside them.

    /// What a step of the operation decides: the content, what is written, or the names.
    enum class Group { change, output, rename };

    /// The allowed numbers, both ends included.
    struct Range {
        qint64 lower;
        qint64 upper;

        bool contains(qint64 number) const { return number >= lower && number <= upper; }
        bool operator==(const Range&) const = default;
    };

    constexpr Op(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    static const QList<Op>& allCases();
    /// The operations offered for a kind of file, in the order of the cases.
    static const QList<Op>& byJob(Job job);
    static std::optional<Op> fromRawValue(QStringView title);
    /// The title.
    QString rawValue() const;

    const Tool& tool() const;
    Range range() const;
    /// Suggested numbers in ascending order; none for an operation without a number.
    QList<qint64> presets() const;

    bool isAny(std::initializer_list<Op> ops) const;
    bool isAI() const;
    bool needsVision() const;
    /// An output whose text the Text changes may go on to work on.
    bool writesText() const;

private:
    Case m_case;
};

inline size_t qHash(Op op, size_t seed = 0)
{
    return seed ^ Op::Case(op);
}

QString rawValue(Op::Group group);

/// The catalogue entry of one operation: what its steps take, and how they are checked, explained and shown.
struct Tool {
    struct Number {
        QStringView unit;
        qint64 initial;
        /// Taken up after steps of the operation were saved without one, carrying 1200 or a number that meant nothing:
        /// as such a step is read, a number outside the range is the default. Its range leaves out 1200, unless that
        /// is the default.
        bool gained = false;
    };

    /// What stands beside a step's number field, to set the number another way.
    enum class Control : quint8 { presets, slider, column, pages, time };

    /// What a step's text must be. Each operation that takes a text names its rule, and no other names one.
    enum class TextRule : quint8 {
        none,
        oldNew,     ///< old=new
        ratio,      ///< width:height
        oneLine,    ///< up to 100 characters on one line
        stamp,      ///< up to 60 characters, not all spaces
        pages,      ///< page ranges
        expression, ///< a short regular expression
        fragment,   ///< a short piece of a file name
    };

    /// How a step's sentence is made, when it isn't by filling in `detail`.
    enum class Wording : quint8 {
        filled,
        quality,     ///< The title at the number's quality, with a word for the level.
        replacement, ///< What old=new replaces with what; the description when the text isn't such.
    };

    /// The number that leaves the content as it was, and the sentence of a step with it.
    struct Neutral {
        qint64 number;
        QStringView detail;
    };

    /// Whether a step asks a model, and what kind: its input goes to the person's provider or the on-device model.
    enum class AI : quint8 {
        none,
        language, ///< works on the text
        vision,   ///< looks at the picture, so only a model that sees will do
    };

    /// What checks and runs take for granted of an operation, besides what its steps take.
    struct Traits {
        bool writesText = false;     ///< An output whose text the Text changes may go on to work on.
        bool runsAlone = false;      ///< An output that takes the whole batch at once, so no other step may join it.
        bool holdsSubtitles = false; ///< An output whose video carries a subtitle track.
        bool filtersVideo = false;   ///< A change to the picture, which an audio output can't show.
        bool listens = false;        ///< An output that listens to the sound, so only the changes to it apply.
        bool shapesSound = false;    ///< A change to the sound or to the part played, which a listening output honours.
        bool soundless = false;      ///< An output that has no sound to change.
        /// Lays out or draws text, also by reading or rendering PDF pages, whose comments and fields are drawn first
        /// when the file doesn't: its run needs the offscreen application that paints.
        bool paints = false;
    };

    Op op;
    QStringView title;
    std::initializer_list<Job> jobs;
    Op::Group kind;
    AI ai = AI::none;
    Traits traits = {};
    /// What an output's files end in; empty where the kind of file decides, as for JPEG. Only outputs have one.
    std::optional<QStringView> extension;
    std::optional<Number> number;          ///< Present when a step's number means something.
    std::optional<Op::Range> range;        ///< The allowed numbers, when the unit's aren't right.
    std::initializer_list<qint64> presets; ///< The suggested numbers, when the unit's aren't right.
    Control control = Control::presets;
    std::optional<QStringView> text; ///< The default, when a step takes a text.
    TextRule rule = TextRule::none;
    QStringView about;
    /// A step's sentence, where it says more than `about`. {} stands for the number, or for the text when the
    /// operation takes one, and {s} for the plural ending. Of {slower|faster}, the first word is for a number below
    /// the neutral one, the second for a number above it.
    QStringView detail;
    Wording wording = Wording::filled;
    std::optional<Neutral> neutral;
    QStringView icon;                           ///< The symbol of a workflow whose first step with a symbol this is.
    std::initializer_list<QStringView> phrases; ///< Patterns that each match a whole phrase naming the operation.

    bool suits(Job job) const;
};

} // namespace parvalo
