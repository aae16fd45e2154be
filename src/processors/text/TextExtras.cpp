#include "processors/text/TextExtras.h"

#include "model/Step.h"
#include "platform/base/Problem.h"
#include "processors/text/Canonical.h"
#include "processors/text/Encodings.h"
#include "processors/text/LetterCase.h"
#include "processors/text/Lines.h"
#include "processors/text/Links.h"
#include "processors/text/Yaml.h"

#include <QRandomGenerator>

namespace parvalo::TextExtras {
namespace {

using namespace TextTools;

QString written(const QString& text, const Step& step)
{
    if (!ai)
        throw Problem(u"%1 needs Apple Intelligence or your own AI key."_s.arg(step.op.rawValue()));
    return ai(text, step);
}

QString replaced(const QString& text, const QString& rule)
{
    const qsizetype equals = rule.indexOf(u'=');
    if (equals < 1)
        throw Problem(u"Write it as old=new."_s);
    return Unicode::replaced(text, rule.first(equals), rule.sliced(equals + 1));
}

QStringList shuffled(QStringList lines)
{
    std::shuffle(lines.begin(), lines.end(), QRandomGenerator::securelySeeded());
    return lines;
}

} // namespace

std::function<QString(const QString& text, const Step& step)> ai;

std::optional<QString> apply(const QString& text, const Step& step)
{
    switch (step.op) {
    case Op::yaml: return yaml(text);
    case Op::accents: return withoutAccents(text);
    case Op::kebab: return mapLines(text, kebab);
    case Op::pascal: return mapLines(text, pascal);
    case Op::constant: return mapLines(text, constant);
    case Op::wrap:
        return mapLines(text, [&](QStringView line) { return wrap(line.toString(), step.number).join(u'\n'); });
    case Op::unwrap: return unwrap(text);
    case Op::hexText: return Encodings::hex(text);
    case Op::unhex: return unhex(text);
    case Op::urlParts: return urlParts(text);
    case Op::summarise:
    case Op::translate:
    case Op::tidyWriting: return written(text, step);
    case Op::replaceText: return replaced(text, step.value);
    case Op::prefixLines: return mapLines(text, [&](QStringView line) { return step.value + line.toString(); });
    case Op::suffixLines: return mapLines(text, [&](QStringView line) { return line.toString() + step.value; });
    case Op::shuffle: return eachLine(text, shuffled);
    case Op::sortLength:
        return eachLine(text, [](const QStringList& lines) { return sortedBy(lines, Unicode::count); });
    case Op::cleanLinks: return cleanLinks(text).text;
    default: return {};
    }
}

} // namespace parvalo::TextExtras
