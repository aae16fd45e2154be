/*
 * Asks an AI for two kinds of step parameter, a regular expression and a column number, and checks
 * the reply before returning it. pattern and column build a request, and ask sends it to the
 * on-device model or else to the provider. The reply then goes through cleanPattern or is reduced
 * to its digits. When the description contains an example, pattern also tests the reply on it. A
 * reply that can't be used becomes a Problem.
 */
#include "planning/AITools.h"

#include "planning/Attempt.h"
#include "planning/Planner.h"
#include "planning/Providers.h"
#include "planning/Words.h"
#include "platform/base/Numbers.h"
#include "platform/base/Regex.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"

namespace parvalo::AITools {
namespace {

constexpr qsizetype longestPattern = 120;
constexpr int patternAttempts = 2;
constexpr std::chrono::seconds patternTimeLimit{1};
constexpr qsizetype mostColumnDigits = 3;

const QString patternInstructions =
    u"Write one ICU regular expression, as used by Apple's NSRegularExpression, that finds what the person describes "
    u"anywhere inside a line. Don't add ^ or $ unless they ask for whole lines. Reply with the pattern only: no "
    u"slashes, quotes, backticks or explanation."_s;

// Expects trimmed text, since a fence counts only at the very start. The opening line is dropped
// whole, along with any language name on it.
QString withoutFence(const QString& text)
{
    constexpr QStringView fence = u"```";
    if (!text.startsWith(fence))
        return text;
    QStringList inside;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts).sliced(1)) {
        if (line.startsWith(fence))
            break;
        inside.append(line);
    }
    return inside.join(u'\n');
}

bool isWrapping(char32_t codePoint)
{
    return std::u32string_view(U"`\"' \n").find(codePoint) != std::u32string_view::npos;
}

bool isAroundExample(char32_t codePoint)
{
    return std::u32string_view(U" .,;").find(codePoint) != std::u32string_view::npos;
}

/// A pattern that never finishes finds nothing.
bool finds(const QString& pattern, const QString& text)
{
    return attempt([&] { return Regex(pattern, {.timeLimit = patternTimeLimit}).occursIn(text); }).value_or(false);
}

} // namespace

bool canAsk()
{
    return Settings::aiVisible.value() && (Planner::modelAvailable() || Providers::ready());
}

// Has to check the model first, as ask does, or the label would name a different recipient from
// the one that gets the text.
QString caption(Question question)
{
    if (Planner::modelAvailable())
        return u"Runs on this Mac"_s;
    const auto provider = Providers::current();
    const QString sent =
        question == Question::column ? u"this description and the header names"_s : u"this description"_s;
    return u"Sends only %1 to %2"_s.arg(sent, provider ? provider->title() : u"your provider"_s);
}

QString ask(const QString& system, const QString& user)
{
    if (Planner::modelAvailable())
        return apple(system, user);
    if (Providers::ready())
        return Providers::complete(system, user);
    throw Problem(u"Needs Apple Intelligence or your own AI key."_s);
}

// Without an example, the first valid reply is returned and a failure on the second attempt is
// thrown. With one, a valid pattern that misses the example is sent back for correction, and a
// failed attempt just repeats the request as it stands.
QString pattern(const QString& description)
{
    const std::optional<QString> sample = example(description);
    QString request = description;
    for (int attempts = 1; attempts <= patternAttempts; ++attempts) {
        try {
            const QString written = cleanPattern(ask(patternInstructions, request));
            if (!sample || finds(written, *sample))
                return written;
            request = u"%1\nYour previous pattern %2 did not match the example %3. Write a corrected pattern."_s.arg(
                description, written, *sample);
        } catch (const Problem&) {
            if (!sample && attempts == patternAttempts)
                throw;
        }
    }
    // Reached only with an example: without one, the second attempt has returned or thrown.
    return patternFromExample(*sample);
}

QString cleanPattern(const QString& reply)
{
    QString text = Unicode::trimmedView(withoutFence(Unicode::trimWhiteSpace(reply)), isWrapping).toString();
    // Turns /\d+/ into \d+, and /\d+/i as well, dropping the flag. A lone slash stays, since last
    // is then 0.
    if (const qsizetype last = text.lastIndexOf(u'/'); text.startsWith(u'/') && last > 0)
        text = text.sliced(1, last - 1);
    // Compiling the text is the test of its validity.
    if (text.isEmpty() || Unicode::count(text) > longestPattern || !attempt([&] { return Regex(text); }))
        throw Problem(u"The AI's pattern wasn't valid. Try describing it differently."_s);
    return text;
}

// Quoted text goes before introduced text. "codes like AB-12." gives AB-12 without the full stop,
// and if only such marks follow "like", there is no example.
std::optional<QString> example(const QString& description)
{
    static const Regex quoted(uR"([“"']([^”"']+)[”"'])"_s);
    static const Regex introduced(uR"((?:like|such as|e\.g\.|for example)\s+(.+)$)"_s, {.ignoreCase = true});
    if (const auto found = quoted.first(description))
        return found->text(1);
    const auto found = introduced.first(description);
    const QString text = found ? Unicode::trimmedView(found->text(1), isAroundExample).toString() : QString();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// The result counts from 1: the instruction already fills the first place in lines, so the first
// header gets number 1. With 20 headers, the reply "Column 12." gives 12. A reply without digits
// becomes 0 and is refused.
qint64 column(const QString& description, const QStringList& headers)
{
    QStringList lines{u"These are a table's column names, numbered. Reply with only the number of the column that "
                      u"best matches what the person describes."_s};
    for (const QString& header : headers)
        lines.append(QString::number(lines.size()) + u": "_s + header);
    const QString digits = Words::runs(ask(lines.join(u'\n'), description), Unicode::isNumber).join(QString());
    const qint64 number = Numbers::integer(Unicode::prefix(digits, mostColumnDigits)).value_or(0);
    if (number < 1 || number > headers.size())
        throw Problem(u"No column matched that description."_s);
    return number;
}

} // namespace parvalo::AITools
