/*
 * Runs a person's own regular expression over a sample text, within limits on size, time and
 * matches. Failures come back as text in the outcome and not as a Problem, and matches gathered
 * before a failure are dropped.
 */
#include "processors/developer/RegexTrial.h"

namespace parvalo::DeveloperTools {
namespace {

constexpr qsizetype mostPatternBytes = 512;
constexpr qsizetype mostSampleBytes = 65'536;
constexpr qsizetype mostMatches = 500;

} // namespace

RegexOutcome evaluate(const QString& pattern, const QString& sample, bool ignoreCase)
{
    const RegexOutcome tooLong{.problem = u"Pattern or text too long."_s};
    // No pattern yet is not an error, so neither field is filled.
    if (pattern.isEmpty())
        return {};
    if (pattern.toUtf8().size() > mostPatternBytes || sample.toUtf8().size() > mostSampleBytes)
        return tooLong;
    try {
        RegexOutcome outcome;
        Regex(pattern, {.ignoreCase = ignoreCase, .timeLimit = Regex::writtenLimit})
            .forEach(sample, [&](const Regex::Match& match) {
                outcome.matches.append(match);
                // False ends the search, which happens once the 500th match is in.
                return outcome.matches.size() < mostMatches;
            });
        return outcome;
    } catch (const Regex::TooComplex& runaway) {
        // Short texts can run away too, and then their length is not what is wrong.
        return {.problem = runaway.errorDescription};
    } catch (const Problem&) {
        // Other Problems are put down to the pattern, and their own text is not shown.
        return {.problem = u"This expression isn’t valid."_s};
    }
}

} // namespace parvalo::DeveloperTools
