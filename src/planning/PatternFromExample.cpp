#include "planning/AITools.h"

#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::AITools {
namespace {

struct CharacterClass {
    bool (*includes)(char32_t);
    QStringView ascii;
    QStringView unicode;
};

constexpr CharacterClass classes[] = {
    {Unicode::isNumber, uR"(\d)", uR"(\p{N})"},
    {Unicode::isUppercase, u"[A-Z]", uR"(\p{Lu})"},
    {Unicode::isLetter, u"[a-z]", uR"(\p{L})"},
    {Unicode::isWhiteSpace, uR"(\s+)", uR"(\s+)"},
};

/// Neighbouring characters of one class, or of none.
struct Run {
    const CharacterClass* kind;
    QString text;
};

const CharacterClass* classOf(QStringView character)
{
    const char32_t first = Unicode::firstCodePoint(character);
    const auto found = std::ranges::find_if(classes, [&](const CharacterClass& each) { return each.includes(first); });
    return found == std::end(classes) ? nullptr : found;
}

/// The simplest pattern that does match the run. Accents may be code points of their own, and a few characters, such
/// as 三, fit no class that an expression can name in brief; those stand for themselves.
QString patternOf(const Run& run)
{
    if (!run.kind)
        return Regex::escaped(run.text);
    const qsizetype count = Unicode::count(run.text);
    const bool isCounted = count != 1 && run.kind->includes != Unicode::isWhiteSpace;
    const QString times = isCounted ? u"{%1}"_s.arg(count) : QString();
    const QString unicode = run.kind->unicode.toString();
    for (const QString& one : {run.kind->ascii.toString(), unicode, u"(?:"_s + unicode + uR"(\p{M}*))"_s}) {
        if (Regex(one + times).matchesWhole(run.text))
            return one + times;
    }
    return Regex::escaped(run.text);
}

} // namespace

QString patternFromExample(const QString& example)
{
    QList<Run> runs;
    for (const QStringView character : Unicode::characters(example)) {
        const CharacterClass* kind = classOf(character);
        if (runs.isEmpty() || runs.last().kind != kind)
            runs.append(Run{kind, {}});
        runs.last().text.append(character);
    }
    QString pattern;
    for (const Run& run : std::as_const(runs))
        pattern.append(patternOf(run));
    return pattern;
}

} // namespace parvalo::AITools
