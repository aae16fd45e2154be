/*
 * Checks a model's plan against what the person wrote, and turns its loosely named pieces into
 * real steps. A piece is matched to an operation on the menu, then its number and text are kept
 * only when the description supports them. Level changes such as "louder" are the exception: there
 * the model may pick the number, but not the direction. The finished list can then be put in order
 * and its single pages gathered into one step.
 */
#include "planning/Plan.h"

#include "model/OpCases.h"
#include "planning/Attempt.h"
#include "planning/Phrasebook.h"
#include "planning/Words.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Planner {
namespace {

constexpr qint64 unchangedLevel = 100;
constexpr qint64 half = 50;

bool mentionsAny(const QString& text, std::initializer_list<QStringView> words)
{
    return std::ranges::any_of(words, [&](QStringView word) { return text.contains(word); });
}

/// "Louder" asks for a level without stating one, so for these a model may choose the number.
bool isLevel(Op op)
{
    return op.isAny({Op::speed, Op::volume, Op::brightness, Op::contrast, Op::saturation});
}

// Stands in for a model's level that doesn't lower anything. Each number is below the unchanged
// 100.
qint64 loweredLevel(Op op)
{
    switch (op) {
    case Op::speed: return 75;
    case Op::volume: return 50;
    default: return 80;
    }
}

/// A level that the model chose has to go the way that the person asked.
qint64 directedLevel(const Step& step, const QString& words)
{
    // Lowering is looked at first. For "quieter", a volume of 120 becomes 50, while 70 already
    // goes the right way and stays.
    const bool lowers = mentionsAny(words, {u"quieter", u"softer", u"lower", u"reduce", u"slower", u"slow down",
                                            u"darker", u"darken", u"less", u"duller"});
    const bool raises =
        mentionsAny(words, {u"louder", u"boost", u"faster", u"speed up", u"brighter", u"brighten", u"more", u"vivid"});
    if (lowers && step.number >= unchangedLevel)
        return loweredLevel(step.op);
    // For "louder", 80 is replaced by the tool's initial number, and 150 stays.
    return raises && step.number <= unchangedLevel ? step.op.tool().number->initial : step.number;
}

bool statesPages(const QString& text, const QSet<qint64>& stated)
{
    const auto ranges = Recipe::pageRanges(text);
    // A range may start at 1 unsaid, since "first 3 pages" states only the 3 of 1-3. For 2-5 both
    // numbers must be stated.
    return ranges && std::ranges::all_of(*ranges, [&](PageRange range) {
               return stated.contains(range.last) && (range.first == 1 || stated.contains(range.first));
           });
}

std::optional<Op> titledIn(const QList<Op>& menu, const QString& title)
{
    const auto op = Phrasebook::named(title);
    return op && menu.contains(*op) ? op : std::nullopt;
}

std::optional<Op> operationIn(const QList<Op>& menu, const QString& name)
{
    // An exact title wins. Otherwise the name is scanned as a phrase, and the first operation
    // found that is also on the menu is taken. A scan that fails counts as finding none.
    if (const auto op = titledIn(menu, name))
        return op;
    const auto phrases = attempt([&] { return Phrasebook::scan(Unicode::lower(name), {}); });
    const QList<Op> ops = phrases ? phrases->ops() : QList<Op>();
    const auto offered = std::ranges::find_first_of(ops, menu);
    return offered == ops.end() ? std::nullopt : std::optional(*offered);
}

// Gives the size of the list when the op is absent, which tidy relies on in its comparisons.
qsizetype indexOf(const QList<Step>& steps, Op op)
{
    return std::ranges::find(steps, op, &Step::op) - steps.begin();
}

} // namespace

std::optional<Step> grounded(const PlanPiece& piece, const QString& description, const QList<Op>& menu)
{
    const QSet<qint64> stated = numbers(description);
    const auto titled = titledIn(menu, piece.operation);
    // Models are told to give 0 for "no number", so only a stated 0 is a 0.
    const bool keepsNumber = stated.contains(piece.number) || (piece.number != 0 && titled && isLevel(*titled));
    // A number that isn't kept is passed as nothing, so the step holds its example number.
    // "Smaller" with an invented 800 doesn't become 800.
    auto made = step(piece.operation, keepsNumber ? std::optional(piece.number) : std::nullopt, piece.value, menu);
    if (!made)
        return {};

    const QString words = Unicode::lower(description);
    // A password step that nobody asked for would lock the person out of the result, so the
    // description has to mention one.
    if (made->op == Op::protect && !mentionsAny(words, {u"password", u"protect", u"lock", u"encrypt"}))
        return {};
    // This also covers the example's number, which is in place when the model gave 0 or a number
    // out of range.
    if (isLevel(made->op) && !stated.contains(made->number))
        made->number = directedLevel(*made, words);
    if (!made->op.tool().text)
        return made;

    // Taken from the piece again, because a blank value has left the example's text in the step,
    // and that must not pass for the person's own.
    made->value = Unicode::trimWhiteSpace(piece.value);
    // Other text must occur in the description, whatever its case. The step keeps the model's
    // capitals.
    const bool isWritten = made->op == Op::keepPages
                               ? statesPages(made->value, stated)
                               : !made->value.isEmpty() && Unicode::contains(words, Unicode::lower(made->value));
    return isWritten ? made : std::nullopt;
}

std::optional<Step> step(const QString& name, std::optional<qint64> number, const QString& value, const QList<Op>& menu)
{
    const auto op = operationIn(menu, Unicode::trimWhiteSpace(name));
    if (!op || op->isAI())
        return {};
    Step made = Step::example(*op);
    // A number out of range is ignored and not clamped, so the example's number stays.
    if (op->tool().number && number && op->range().contains(*number))
        made.number = *number;
    if (op->tool().text && !Unicode::trimSpaces(value).isEmpty())
        made.value = value;
    return made;
}

QList<Step> tidy(QList<Step> steps)
{
    const qsizetype square = indexOf(steps, Op::pad);
    // Sizing has to come before squaring: pad, greyscale, resize becomes resize, pad, greyscale.
    // When either is missing its index is the list's size, and one of the comparisons fails.
    if (const qsizetype resize = indexOf(steps, Op::resize); square < resize && resize < steps.size())
        steps.move(resize, square);

    QStringList pages;
    for (const Step& step : std::as_const(steps)) {
        if (step.op == Op::page)
            pages.append(QString::number(step.number));
    }
    // Several single pages become one step: pages 2 and 5 give "2, 5", in the order of the steps.
    // Merge steps go with them.
    if (pages.size() > 1) {
        const qsizetype position = indexOf(steps, Op::page);
        steps.removeIf([](const Step& step) { return step.op.isAny({Op::page, Op::merge}); });
        // The position was found before the removal and may now lie past the end. For merge, page,
        // page it is 1, but the list is empty, so the step goes in at 0.
        steps.insert(std::min(position, steps.size()), Step(Op::keepPages, pages.join(u", ")));
    }
    return steps;
}

QSet<qint64> numbers(const QString& text)
{
    static const QStringList fromOne = u"one two three four five six seven eight nine ten eleven twelve thirteen "
                                       u"fourteen fifteen sixteen seventeen eighteen nineteen twenty"_s.split(u' ');
    const QString lowered = Unicode::lower(text);
    QSet<qint64> stated;
    // Digits count even when a unit follows directly, so "1200px" states 1200. A run that isn't a
    // valid integer is skipped.
    for (const QString& digits : Words::runs(lowered, Unicode::isNumber)) {
        if (const auto number = Numbers::integer(digits))
            stated.insert(*number);
    }
    // Words are read one at a time: "twenty-five" states 20 and 5, not 25.
    for (const QString& word : Words::runs(lowered, Unicode::isLetter)) {
        if (word == u"half")
            stated.insert(half);
        else if (fromOne.contains(word))
            stated.insert(fromOne.indexOf(word) + 1);
    }
    return stated;
}

} // namespace parvalo::Planner
