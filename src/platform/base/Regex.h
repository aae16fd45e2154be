#pragma once

#include "platform/base/Problem.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>

namespace parvalo {

/// An ICU regular expression. It is cheap to copy and may be shared between threads.
/// Matching throws Cancelled when the running task is cancelled, so a runaway expression can always be stopped.
class Regex {
public:
    struct Options {
        bool ignoreCase = false;
        bool multiline = false; ///< ^ and $ match at every line.
        bool dotAll = false;    ///< A full stop matches line breaks too.
        /// For each call, after which it throws TooComplex. Zero means no limit.
        std::chrono::milliseconds timeLimit{0};
        /// For all calls together, from when the expression is made, after which they throw Overdue. Zero means no
        /// limit.
        std::chrono::milliseconds wholeLimit{0};
    };

    /// The time limit of an expression that a person wrote, in the tester as in a step that matches each line with
    /// one: a few characters can take days, on a watched folder unseen.
    static constexpr std::chrono::milliseconds writtenLimit{1000};
    /// The time limit of all of a step's matching on one text: lines that each stay within the limit of one call can
    /// still add up to days.
    static constexpr std::chrono::milliseconds wholeWrittenLimit{30'000};

    /// Matching ran out of time or of room for backtracking.
    class TooComplex : public Problem {
    public:
        TooComplex();
    };

    /// All the matching on one text together ran out of time.
    class Overdue : public Problem {
    public:
        Overdue();
    };

    /// One match. Group 0 is the whole of it; positions count UTF-16 units.
    class Match {
    public:
        qsizetype groupCount() const { return m_spans.size() - 1; }
        bool has(qsizetype group) const { return group < m_spans.size() && m_spans[group].start >= 0; }
        qsizetype start(qsizetype group = 0) const { return m_spans[group].start; }
        qsizetype end(qsizetype group = 0) const { return m_spans[group].end; }
        /// Empty for a group that took no part.
        QString text(qsizetype group = 0) const;

    private:
        friend class Regex;
        struct Span {
            qsizetype start;
            qsizetype end;
        };
        QString m_subject;
        QList<Span> m_spans;
    };

    /// Throws a Problem that quotes the pattern when it doesn't compile.
    explicit Regex(const QString& pattern);
    Regex(const QString& pattern, Options options);

    /// A pattern that matches exactly this text.
    static QString escaped(QStringView text);

    bool occursIn(QStringView text) const;
    bool matchesWhole(QStringView text) const;
    std::optional<Match> first(const QString& text, qsizetype from = 0) const;
    QList<Match> all(const QString& text) const;
    /// Visits the matches in order until the visitor answers false.
    void forEach(const QString& text, const std::function<bool(const Match&)>& visit) const;

    /// In the replacement $0 to $9 stand for groups, and a backslash makes the next character literal.
    QString replaced(const QString& text, QStringView replacement) const;
    QString replacedBy(const QString& text, const std::function<QString(const Match&)>& replacement) const;

private:
    struct Compiled;
    class Search;
    std::shared_ptr<Compiled> m_compiled;
};

} // namespace parvalo
