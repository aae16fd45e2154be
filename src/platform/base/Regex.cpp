/*
 * Runs ICU expressions under limits of time and memory. Copies of a Regex share one Compiled, and
 * each matching call builds a Search, which borrows the spare matcher or makes one, binds it to
 * the text and puts it back when it ends. ICU calls back during long matches, and the answer stops
 * them on cancellation or at the deadline. checked() then turns ICU's error into the right
 * exception. The replacing methods and all() are built on forEach().
 */
#include "platform/base/Regex.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Icu.h"

#include <QDeadlineTimer>

#include <unicode/regex.h>

#include <mutex>

namespace parvalo {
namespace {

// ICU's own 8 MB is used up by a plain (a|b)* on a line of a few hundred thousand characters.
constexpr int32_t backtrackingBytes = 256 * 1024 * 1024;

} // namespace

// Shared by all copies of a Regex, on any thread. The mutex guards only the spare; the other
// fields are set in the Regex constructor and only read after that.
struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
    std::chrono::milliseconds timeLimit;
    QDeadlineTimer wholeDeadline{QDeadlineTimer::Forever};
    std::mutex mutex;
    std::unique_ptr<icu::RegexMatcher> spare; ///< Making a matcher costs more than most matches do.
};

/// One call's use of a matcher over one text.
class Regex::Search {
public:
    // The text is not copied, so it must stay alive and unchanged as long as the search. If this
    // constructor throws after taking the spare, the matcher is simply destroyed and a later call
    // makes another.
    Search(Compiled& compiled, QStringView text)
        : m_compiled(compiled)
        , m_deadline(QDeadlineTimer::Forever)
    {
        if (compiled.wholeDeadline.hasExpired())
            throw Overdue();
        if (compiled.timeLimit.count() > 0)
            m_deadline.setRemainingTime(compiled.timeLimit);
        // The earlier deadline wins: with a limit of 1000 ms and 300 ms left for the whole, this
        // search gets 300 ms.
        if (compiled.wholeDeadline < m_deadline)
            m_deadline = compiled.wholeDeadline;
        {
            // Held only for the handover, not while matching. A second thread, or a visitor that
            // uses the same expression, finds no spare and makes its own matcher.
            const std::lock_guard lock(compiled.mutex);
            m_matcher = std::move(compiled.spare);
        }
        UErrorCode status = U_ZERO_ERROR;
        if (!m_matcher) {
            m_matcher.reset(compiled.pattern->matcher(status));
            Icu::check(status);
            m_matcher->setStackLimit(backtrackingBytes, status);
        }
        // Needed for every search, since a spare still points to the previous search and its text.
        // Both are replaced before any matching starts.
        m_matcher->setMatchCallback(goesOn, this, status);
        UText view = UTEXT_INITIALIZER;
        utext_openUChars(&view, text.utf16(), text.size(), &status);
        m_matcher->reset(&view);
        // The matcher keeps its own shallow clone of the view, so this one can be closed.
        utext_close(&view);
        Icu::check(status);
    }

    ~Search()
    {
        const std::lock_guard lock(m_compiled.mutex);
        // Only one spare is kept: when several searches overlap, the one that ends last replaces
        // the matcher left by the others.
        m_compiled.spare = std::move(m_matcher);
    }

    bool findNext()
    {
        UErrorCode status = U_ZERO_ERROR;
        const bool found = m_matcher->find(status);
        return checked(found, status);
    }

    bool findFrom(qsizetype start)
    {
        UErrorCode status = U_ZERO_ERROR;
        const bool found = m_matcher->find(start, status);
        return checked(found, status);
    }

    bool matchWhole()
    {
        UErrorCode status = U_ZERO_ERROR;
        const bool found = m_matcher->matches(status);
        return checked(found, status);
    }

    void read(Match& match) const
    {
        UErrorCode status = U_ZERO_ERROR;
        match.m_spans.resize(m_matcher->groupCount() + 1);
        // ICU gives -1 for a group that took no part, which is what Match::has() tests.
        for (int32_t group = 0; group < match.m_spans.size(); ++group)
            match.m_spans[group] = {m_matcher->start(group, status), m_matcher->end(group, status)};
    }

private:
    // False makes ICU give up with an error. ICU asks only now and then, so a short match can
    // still finish after the deadline.
    static UBool goesOn(const void* search, int32_t)
    {
        return !isCancelled() && !static_cast<const Search*>(search)->m_deadline.hasExpired();
    }

    bool checked(bool found, UErrorCode status) const
    {
        if (U_SUCCESS(status))
            return found;
        // The order decides what is reported: cancellation first, then the deadline for the whole,
        // and TooComplex for everything else, such as a full backtracking stack.
        checkCancellation();
        if (m_compiled.wholeDeadline.hasExpired())
            throw Overdue();
        throw TooComplex();
    }

    Compiled& m_compiled;
    QDeadlineTimer m_deadline;
    std::unique_ptr<icu::RegexMatcher> m_matcher;
};

Regex::TooComplex::TooComplex()
    : Problem(u"This expression is too complex for this text."_s)
{
}

Regex::Overdue::Overdue()
    : Problem(u"That took too long, so it was stopped. Try a simpler expression or less text."_s)
{
}

QString Regex::Match::text(qsizetype group) const
{
    return has(group) ? m_subject.sliced(start(group), end(group) - start(group)) : QString();
}

Regex::Regex(const QString& pattern)
    : Regex(pattern, Options{})
{
}

Regex::Regex(const QString& pattern, Options options)
    : m_compiled(std::make_shared<Compiled>())
{
    const uint32_t flags = (options.ignoreCase ? UREGEX_CASE_INSENSITIVE : 0)
                           | (options.multiline ? UREGEX_MULTILINE : 0) | (options.dotAll ? UREGEX_DOTALL : 0);
    UErrorCode status = U_ZERO_ERROR;
    m_compiled->pattern.reset(icu::RegexPattern::compile(Icu::view(pattern), flags, status));
    if (U_FAILURE(status))
        throw Problem(u"The value “%1” is not a valid regular expression."_s.arg(pattern));
    m_compiled->timeLimit = options.timeLimit;
    // The clock starts here and is never reset, so once it runs out every later call throws
    // Overdue, on copies too. Each new text to be limited needs a new Regex.
    if (options.wholeLimit.count() > 0)
        m_compiled->wholeDeadline.setRemainingTime(options.wholeLimit);
}

QString Regex::escaped(QStringView text)
{
    QString pattern;
    for (const QChar unit : text) {
        if (QStringView(u"\\^$.|?*+()[]{}/").contains(unit))
            pattern.append(u'\\');
        pattern.append(unit);
    }
    return pattern;
}

bool Regex::occursIn(QStringView text) const
{
    return Search(*m_compiled, text).findNext();
}

bool Regex::matchesWhole(QStringView text) const
{
    return Search(*m_compiled, text).matchWhole();
}

std::optional<Regex::Match> Regex::first(const QString& text, qsizetype from) const
{
    Search search(*m_compiled, text);
    // ICU treats a start past the end as an error, which checked() would report as TooComplex.
    if (from > text.size() || !search.findFrom(from))
        return {};
    Match match;
    // Shares the string's data, so the match can outlive the caller's string.
    match.m_subject = text;
    search.read(match);
    return match;
}

QList<Regex::Match> Regex::all(const QString& text) const
{
    QList<Match> matches;
    forEach(text, [&](const Match& match) {
        matches.append(match);
        return true;
    });
    return matches;
}

void Regex::forEach(const QString& text, const std::function<bool(const Match&)>& visit) const
{
    // One search serves the whole walk, so its time limit covers all the matches together and the
    // time spent in the visitor.
    Search search(*m_compiled, text);
    Match match;
    match.m_subject = text;
    while (search.findNext()) {
        // The same Match is filled again each time. A visitor that wants to keep one must copy it,
        // as all() does.
        search.read(match);
        if (!visit(match))
            return;
    }
}

QString Regex::replaced(const QString& text, QStringView replacement) const
{
    return replacedBy(text, [&](const Match& match) {
        QString expanded;
        for (qsizetype index = 0; index < replacement.size(); ++index) {
            const QChar following = index + 1 < replacement.size() ? replacement[index + 1] : QChar();
            // Takes a single digit, so "$12" is group 1 followed by "2". A group that is absent or
            // took no part adds nothing.
            if (replacement[index] == u'$' && following >= u'0' && following <= u'9')
                expanded.append(match.text(replacement[++index].digitValue()));
            else if (replacement[index] == u'\\' && !following.isNull())
                expanded.append(replacement[++index]);
            else
                expanded.append(replacement[index]);
        }
        return expanded;
    });
}

QString Regex::replacedBy(const QString& text, const std::function<QString(const Match&)>& replacement) const
{
    QString result;
    // The end of the text already dealt with. When "#" replaces each number in "a1b22", the first
    // match adds "a#" and sets this to 2, the second adds "b#" and sets it to 5, and the tail is
    // empty: "a#b#".
    qsizetype copied = 0;
    forEach(text, [&](const Match& match) {
        result.append(QStringView(text).sliced(copied, match.start() - copied)).append(replacement(match));
        copied = match.end();
        return true;
    });
    return result.append(QStringView(text).sliced(copied));
}

} // namespace parvalo
