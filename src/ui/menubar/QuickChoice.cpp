/*
 * Turns the different things the launcher can open into entries of one shape, and judges typed
 * text by its form. Each constructor keeps the original as the target beside the texts to show.
 * The two static methods share the same tests, but only looksPasted() parses.
 */
#include "ui/menubar/QuickChoice.h"

#include "model/OpCases.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

// Counted in UTF-8 bytes. Longer text isn't parsed, and so doesn't count as pasted JSON.
constexpr qsizetype mostBytesToParse = 4'000'000;

// A JWT has three parts divided by two dots, and "eyJ" is how Base64 begins for a JSON object that
// opens with {".
bool isToken(QStringView text)
{
    return text.startsWith(u"eyJ") && text.count(u'.') == 2;
}

bool opensLikeJson(QStringView text)
{
    return text.startsWith(u'{') || text.startsWith(u'[');
}

} // namespace

QuickChoice::QuickChoice(Utility utility)
    : target(utility)
    , id(utility.rawValue())
    , title(utility.rawValue())
    , icon(utility.icon())
    , detail(utility.detail())
{
}

QuickChoice::QuickChoice(const Recipe& workflow)
    : target(workflow)
    , id(workflow.id.toString(QUuid::WithoutBraces).toUpper())
    , title(workflow.title)
    , icon(Kinds::icon(workflow.job))
    , detail(workflow.summary())
{
}

// The prefix keeps the id apart from that of a utility with the same raw value.
QuickChoice::QuickChoice(ToolScreen screen)
    : target(screen)
    , id(u"screen:"_s + screen.rawValue())
    , title(screen.title())
    , icon(screen.icon())
    , detail(screen.promise())
{
}

QuickChoice::QuickChoice(CaptureAction action)
    : target(action)
    , id(u"capture:"_s + action.rawValue())
    , title(action.title())
    , icon(action.symbol())
    , detail(action.detail())
{
}

bool QuickChoice::looksPasted(QStringView text)
{
    const QStringView trimmed = Unicode::trimmedView(text, Unicode::isWhiteSpace);
    // The cheap tests come first, so ordinary words are neither converted nor parsed.
    return isToken(trimmed)
           || (opensLikeJson(trimmed) && trimmed.toUtf8().size() <= mostBytesToParse && Json::tryParse(trimmed));
}

// Goes by the opening character alone, so "{oops" still gets the JSON operations, validation among
// them, though looksPasted() refuses it. "1700000000" gets the time and number conversions.
QList<Op> QuickChoice::suggestions(QStringView text)
{
    const QStringView trimmed = Unicode::trimmedView(text, Unicode::isWhiteSpace);
    if (opensLikeJson(trimmed))
        return {Op::pretty, Op::validateJSON, Op::compact, Op::toCSV};
    if (isToken(trimmed))
        return {Op::decodeJWT};
    if (Numbers::integer(trimmed))
        return {Op::unixUTC, Op::decimalHex, Op::decimalBinary};
    return {Op::trim, Op::base64, Op::unbase, Op::escape, Op::unescape, Op::textSHA256, Op::stats};
}

} // namespace parvalo
