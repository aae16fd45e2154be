/*
 * Makes the sentence that explains a step, in the way its catalogue entry asks for. Two wordings
 * have functions of their own; the rest fill in the entry's template, where filled() finds the
 * placeholders and placed() supplies what each stands for. The plain description is used when
 * there is no template or the replacement text can't be read.
 */
#include "model/Step.h"

#include "model/OpCases.h"

namespace parvalo {
namespace {

QString qualitySentence(const Step& step)
{
    // 74 is the last number for "smaller files", 75 to 89 are "balanced", and "near original"
    // starts at 90.
    const QStringView level = step.number < 75 ? u"smaller files" : step.number < 90 ? u"balanced" : u"near original";
    return u"%1 at %2% quality, %3."_s.arg(step.op.rawValue(), QString::number(step.number), level);
}

std::optional<QString> replacementSentence(const Step& step)
{
    QStringView text = step.value;
    // With leading signs gone, the first sign left has something before it: "=a=b" reads as "a"
    // and "b".
    while (text.startsWith(u'='))
        text = text.sliced(1);
    const qsizetype sign = text.indexOf(u'=');
    // "a=" has nothing to put in and gives no sentence. Only the first sign divides, so "a=b=c"
    // replaces "a" with "b=c".
    if (sign < 0 || sign + 1 == text.size())
        return {};
    return u"Replaces “%1” with “%2”%3."_s.arg(text.first(sign), text.sliced(sign + 1),
                                               step.op == Op::replaceName ? u" in names" : u"");
}

/// What a placeholder of the sentence stands for in this step.
QString placed(QStringView placeholder, const Step& step)
{
    const Tool& tool = step.op.tool();
    if (placeholder.isEmpty())
        return tool.text ? step.value : QString::number(step.number);
    if (placeholder == u"s")
        return step.number == 1 ? QString() : u"s"_s;
    const qsizetype bar = placeholder.indexOf(u'|');
    // An unknown placeholder goes back into the sentence with its braces.
    if (bar < 0)
        return u'{' + placeholder.toString() + u'}';
    // detail() has already dealt with a number equal to the neutral one, so not below means above.
    // An operation without a neutral number gets the second word.
    const bool isBelow = tool.neutral && step.number < tool.neutral->number;
    return (isBelow ? placeholder.first(bar) : placeholder.sliced(bar + 1)).toString();
}

/// The sentence with its placeholders filled in. What is put in is not read again, so a text may hold braces.
QString filled(QStringView sentence, const Step& step)
{
    QString result;
    for (qsizetype start = 0; start < sentence.size();) {
        const qsizetype open = sentence.indexOf(u'{', start);
        const qsizetype close = open < 0 ? -1 : sentence.indexOf(u'}', open);
        // Without a further complete pair of braces, the rest is copied as it stands.
        if (close < 0) {
            result.append(sentence.sliced(start));
            break;
        }
        // For the number 3, "{} page{s}" gives "3", then " page", then "s"; for 1 the last is
        // empty.
        result.append(sentence.sliced(start, open - start))
            .append(placed(sentence.sliced(open + 1, close - open - 1), step));
        start = close + 1;
    }
    return result;
}

} // namespace

QString Step::detail() const
{
    const Tool& tool = op.tool();
    switch (tool.wording) {
    case Tool::Wording::quality: return qualitySentence(*this);
    case Tool::Wording::replacement: return replacementSentence(*this).value_or(tool.about.toString());
    case Tool::Wording::filled: break;
    }
    // Has to come before the template, whose choice of two words has none for an unchanged value.
    if (tool.neutral && number == tool.neutral->number)
        return tool.neutral->detail.toString();
    return tool.detail.isEmpty() ? tool.about.toString() : filled(tool.detail, *this);
}

} // namespace parvalo
