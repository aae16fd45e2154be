#include "planning/Phrasebook.h"

#include "model/OpCases.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <algorithm>
#include <limits>
#include <span>

namespace parvalo::Phrasebook {
namespace {

/// A run of rules behind one expression that matches when any of them does. Nearly every window matches no rule at
/// all, and starting a match costs more than failing one, so this spares most of the work of a keystroke.
/// Ignoring case is slow as well: the patterns are written in lower case, and the sieve is given the window that way.
struct Sieve {
    Regex any;
    std::span<const Rule> rules;
};

constexpr size_t rulesPerSieve = 16;

const std::vector<Sieve>& sieves()
{
    static const std::vector<Sieve> table = [] {
        std::vector<Sieve> made;
        for (std::span<const Rule> rest(rules().constData(), size_t(rules().size())); !rest.empty();) {
            const auto run = rest.first(std::min(rulesPerSieve, rest.size()));
            QStringList patterns;
            for (const Rule& rule : run)
                patterns.append(rule.pattern);
            made.push_back({Regex(u"^(?:%1)$"_s.arg(patterns.join(u'|'))), run});
            rest = rest.subspan(run.size());
        }
        return made;
    }();
    return table;
}

QString firstCapture(const Rule& rule, const QString& window)
{
    for (const QString& capture : groups(rule.regex, window).value_or(QStringList())) {
        if (!capture.isEmpty())
            return capture;
    }
    return {};
}

/// "redact 007" names a text, although it reads as a number. Only "first 3 pages" makes its text from a number.
bool takesCaptureAsText(const Rule& rule)
{
    return std::ranges::any_of(rule.ops, [](Op op) { return op.tool().text && op != Op::keepPages; });
}

/// A product that is too large stays too large, so that validation refuses it.
qint64 scaled(qint64 number, qint64 scale)
{
    qint64 product = 0;
    return qMulOverflow(number, scale, &product) ? std::numeric_limits<qint64>::max() : product;
}

/// Digits beyond the 64-bit range still ask for a number, one too large for any step, rather than for the default.
std::optional<qint64> numberIn(const QString& capture)
{
    static const Regex digits(uR"([+-]?\d+)"_s);
    if (const auto number = Numbers::integer(capture))
        return number;
    if (!Unicode::isAscii(capture) || !digits.matchesWhole(capture))
        return {};
    return capture.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

Option optionOf(const Rule& rule, const QString& window, const QStringList& quoted)
{
    QString capture = firstCapture(rule, window);
    if (capture.isEmpty())
        return {.ops = rule.ops};
    if (const auto number = numberIn(capture); number && !takesCaptureAsText(rule))
        return {.ops = rule.ops, .number = scaled(*number, rule.scale)};
    return {.ops = rule.ops, .value = quotedAgain(capture, quoted)};
}

} // namespace

const Option* Match::optionAmong(const QList<Op>& available) const
{
    const auto isAvailable = [&](Op op) { return available.contains(op); };
    for (const Option& option : options) {
        if (std::ranges::all_of(option.ops, isAvailable))
            return &option;
    }
    return nullptr;
}

std::optional<QStringList> groups(const Regex& pattern, const QString& text)
{
    const auto found = pattern.first(text);
    if (!found)
        return {};
    QStringList captures;
    for (qsizetype group = 1; group <= found->groupCount(); ++group)
        captures.append(found->text(group));
    return captures;
}

QList<const Rule*> rulesMatching(const QString& window)
{
    QList<const Rule*> matching;
    // Beyond ASCII, lower case isn't the same as ignoring case: "ﬁle" matches "file".
    const bool canSieve = Unicode::isAscii(window);
    const QString lowered = window.toLower();
    for (const Sieve& sieve : sieves()) {
        if (canSieve && !sieve.any.occursIn(lowered))
            continue;
        for (const Rule& rule : sieve.rules) {
            if (rule.regex.occursIn(window))
                matching.append(&rule);
        }
    }
    return matching;
}

std::optional<Match> match(const QString& window, const QStringList& quoted)
{
    Match found{.optional = true, .phrase = quotedAgain(window, quoted)};
    if (const auto op = named(window)) {
        found.options.append(Option{.ops = {*op}});
        found.optional = false;
    }
    for (const Rule* rule : rulesMatching(window)) {
        const Option option = optionOf(*rule, window, quoted);
        if (rule->quality)
            return Match{.number = option.number, .quality = true, .phrase = found.phrase};
        found.optional = found.optional && rule->optional;
        if (std::ranges::find(found.options, option.ops, &Option::ops) == found.options.end())
            found.options.append(option);
    }
    return found.options.isEmpty() ? std::nullopt : std::optional(found);
}

} // namespace parvalo::Phrasebook
