#include "processors/text/TextTools.h"

#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Json.h"
#include "platform/base/Regex.h"
#include "platform/base/Uuid.h"
#include "processors/text/Canonical.h"
#include "processors/text/Lines.h"
#include "processors/text/Scanning.h"

namespace parvalo::TextTools {
namespace {

QStringList reversed(QStringList lines)
{
    std::ranges::reverse(lines);
    return lines;
}

QString numbered(const QString& text)
{
    qsizetype number = 0;
    return mapLines(text, [&](QStringView line) { return QString::number(++number).append(u". ").append(line); });
}

QString jsonArray(const QString& text)
{
    QString json;
    eachLine(text, [&](const QStringList& lines) {
        json = Json(lines).text({.escapedSlashes = true});
        return QStringList();
    });
    return json;
}

QString basic(const QString& text, const Step& step)
{
    switch (step.op) {
    case Op::pretty:
    case Op::compact: return Json::parse(text).text({.pretty = step.op == Op::pretty, .sortedKeys = true});
    case Op::lower: return Unicode::lower(text);
    case Op::upper: return Unicode::upper(text);
    case Op::trim: return trimLines(text);
    case Op::empty: return keepLines(text, std::not_fn(isBlank));
    case Op::unique: return eachLine(text, distinctTexts);
    case Op::sort: return eachLine(text, sortedTexts);
    case Op::slugs: return mapLines(text, Unicode::slug);
    case Op::backwards: return eachLine(text, reversed);
    case Op::numbers: return numbered(text);
    case Op::checklist: return mapLines(text, [](QStringView line) { return u"- [ ] "_s.append(line); });
    case Op::uuid: return mapLines(text, [](QStringView line) { return Uuid::fresh().append(u' ').append(line); });
    case Op::match:
        return keepLines(text, [pattern = Regex(step.value)](QStringView line) { return pattern.occursIn(line); });
    case Op::array: return jsonArray(text);
    default: throw Problem(u"Unsupported text step."_s);
    }
}

QString applied(const QString& text, const Step& step)
{
    if (auto result = extra(text, step))
        return *std::move(result);
    if (auto result = more(text, step))
        return *std::move(result);
    return basic(text, step);
}

} // namespace

QString transform(const QString& text, const Recipe& recipe)
{
    if (recipe.job == Job::csv)
        return csv(text, recipe);
    QString result = text;
    for (const Step& step : recipe.pipeline) {
        checkCancellation();
        if (step.kind() != Op::Group::rename)
            result = applied(result, step);
    }
    return result;
}

} // namespace parvalo::TextTools
