/*
 * Runs a Text workflow by feeding the whole result of each step to the next, and hands a CSV
 * workflow to csv(). A single switch maps each operation to a function on the full text. Three
 * helpers do the work by lines: mapLines() rewrites one line at a time, keepLines() filters lines
 * by a test, and eachLine() passes the whole list to a function that may reorder, join or drop
 * lines. Between steps the run can be cancelled, but the switch itself doesn't check for that.
 */
#include "processors/text/TextTools.h"

#include "model/OpCases.h"
#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"
#include "processors/text/Canonical.h"
#include "processors/text/Conversions.h"
#include "processors/text/DeveloperText.h"
#include "processors/text/Encodings.h"
#include "processors/text/Html.h"
#include "processors/text/LetterCase.h"
#include "processors/text/LineLists.h"
#include "processors/text/Lines.h"
#include "processors/text/Links.h"
#include "processors/text/Scanning.h"
#include "processors/text/StepExpression.h"
#include "processors/text/TableFormats.h"
#include "processors/text/TextExtras.h"
#include "processors/text/Yaml.h"

namespace parvalo::TextTools {
namespace {

using namespace TextExtras;

/// What the step of each Text operation does to the whole text.
QString changed(const QString& text, const Step& step)
{
    switch (step.op) {
    case Op::trim: return trimLines(text);
    // isBlank is true for the lines to drop, while keepLines() wants a test for those to keep,
    // hence the negation.
    case Op::empty: return keepLines(text, std::not_fn(isBlank));
    case Op::unique: return eachLine(text, distinctTexts);
    case Op::sort: return eachLine(text, sortedTexts);
    case Op::upper: return Unicode::upper(text);
    case Op::lower: return Unicode::lower(text);
    case Op::validateJSON: return DeveloperText::validateJSON(text);
    case Op::decodeJWT: return DeveloperText::jwt(text);
    case Op::textSHA256:
    case Op::textSHA512: return DeveloperText::digest(text, step.op);
    case Op::isoUnix: return DeveloperText::unix(text);
    // In this and the next three cases the first number is the base that is read and the second
    // the base that is written.
    case Op::decimalHex: return rebased(text, 10, 16);
    case Op::hexDecimal: return rebased(text, 16, 10);
    case Op::decimalBinary: return rebased(text, 10, 2);
    case Op::binaryDecimal: return rebased(text, 2, 10);
    case Op::unixUTC: return utcOfSeconds(text);
    case Op::pretty:
    // Both operations parse the text and sort the keys, so they differ in layout alone.
    case Op::compact: return Json::parse(text).text({.pretty = step.op == Op::pretty, .sortedKeys = true});
    case Op::base64: return Encodings::base64(text);
    case Op::unbase: return decodedBase64(text);
    case Op::escape: return Encodings::percentEncoded(text);
    case Op::unescape: return decodedPercent(text);
    case Op::xml: return prettyXml(text);
    case Op::stats: return counts(text);
    case Op::emails: return findEmails(text).join(u'\n');
    case Op::links: return findLinks(text).join(u'\n');
    case Op::slugs: return mapLines(text, Unicode::slug);
    case Op::titleCase: return titleCase(text);
    case Op::backwards: return eachLine(text, reversed);
    case Op::numbers: return numbered(text);
    case Op::spaces: return collapsedSpaces(text);
    // Goes through a table: the JSON objects become rows, which are then written as CSV.
    case Op::toCSV: return csvText(rowsOfJson(text));
    case Op::html: return escapeHTML(text);
    case Op::checklist: return mapLines(text, [](QStringView line) { return u"- [ ] "_s.append(line); });
    case Op::array: return jsonArray(text);
    // The identifier is made inside the lambda, so each line gets one of its own and another run
    // gives different output.
    case Op::uuid: return mapLines(text, [](QStringView line) { return Uuid::fresh().append(u' ').append(line); });
    case Op::match:
        // The pattern is built once, in the capture, and then used for every line. Op::exclude
        // does the same with the test negated, so for one expression the two steps split the lines
        // between them.
        return keepLines(text, [pattern = expression(step)](QStringView line) { return pattern.occursIn(line); });
    case Op::stripHTML: return stripHTML(text);
    case Op::unescapeHTML: return unescapeHTML(text);
    case Op::sentence: return sentenceCase(text);
    case Op::snake: return mapLines(text, snake);
    case Op::camel: return mapLines(text, camel);
    case Op::straighten: return plainPunctuation(text);
    case Op::collapseBlank: return eachLine(text, collapsedBlanks);
    // Capturing the step by reference is fine here, because the lambda runs before this call
    // returns.
    case Op::head: return eachLine(text, [&](const QStringList& lines) { return firstLines(lines, step.number); });
    case Op::tail: return eachLine(text, [&](const QStringList& lines) { return lastLines(lines, step.number); });
    // Empty text is returned as it is and never reaches the count of repeated lines.
    case Op::frequency: return text.isEmpty() ? text : eachLine(text, repeats);
    case Op::commas: return eachLine(text, joinedWithCommas);
    case Op::splitCommas: return eachLine(text, splitAtCommas);
    case Op::exclude:
        return keepLines(text, [pattern = expression(step)](QStringView line) { return !pattern.occursIn(line); });
    case Op::yaml: return yaml(text);
    case Op::accents: return withoutAccents(text);
    case Op::kebab: return mapLines(text, kebab);
    case Op::pascal: return mapLines(text, pascal);
    case Op::constant: return mapLines(text, constant);
    case Op::wrap:
        // One line can become several: the pieces are joined with line breaks inside the mapped
        // line.
        return mapLines(text, [&](QStringView line) { return wrap(line.toString(), step.number).join(u'\n'); });
    case Op::unwrap: return unwrap(text);
    case Op::hexText: return Encodings::hex(text);
    case Op::unhex: return unhex(text);
    case Op::urlParts: return urlParts(text);
    case Op::summarise:
    case Op::translate:
    // This is TextExtras::written(), which throws a Problem when no AI has been set up.
    case Op::tidyWriting: return written(text, step);
    case Op::replaceText: return replaced(text, step.value);
    case Op::prefixLines: return mapLines(text, [&](QStringView line) { return step.value + line.toString(); });
    case Op::suffixLines: return mapLines(text, [&](QStringView line) { return line.toString() + step.value; });
    case Op::shuffle: return eachLine(text, shuffled);
    case Op::sortLength:
        // Sorts by Unicode::count of each line, not by its number of UTF-16 units.
        return eachLine(text, [](const QStringList& lines) { return sortedBy(lines, Unicode::count); });
    case Op::cleanLinks: return cleanLinks(text).text;
    // Unlike the table steps, where an unknown operation leaves the table alone, an operation
    // without a case stops the workflow here.
    default: throw Problem(u"Unsupported text step."_s);
    }
}

} // namespace

QString transform(const QString& text, const Recipe& recipe)
{
    // csv() may come back to this function through Engine::postprocess, but with a recipe whose
    // job is Job::text, so the two don't call each other without end.
    if (recipe.job == Job::csv)
        return csv(text, recipe);
    QString result = text;
    for (const Step& step : recipe.pipeline) {
        checkCancellation();
        // Rename steps have to be left out before the switch, whose default would throw for them.
        if (step.kind() != Op::Group::rename)
            result = changed(result, step);
    }
    return result;
}

} // namespace parvalo::TextTools
