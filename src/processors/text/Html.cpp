#include "processors/text/Html.h"

#include "platform/base/Numbers.h"
#include "platform/base/Regex.h"
#include "processors/text/Scanning.h"

namespace parvalo::TextTools {
namespace {

// Openings and their ends are searched apart, and an end that is missing is missed only once. A single expression
// would read the rest of the text again for every opening that is never closed.
// ICU repeats a bracketed set such as [\s] without keeping a backtracking entry for each character.

QString withoutScriptsAndStyles(const QString& text)
{
    static const Regex opening(uR"((?i)<(?:(script)|style)\b)"_s);
    static const Regex scriptEnd(uR"((?i)</script[\s]*>)"_s);
    static const Regex styleEnd(uR"((?i)</style[\s]*>)"_s);

    QString result;
    qsizetype copied = 0;
    QList<const Regex*> missingEnds;
    opening.forEach(text, [&](const Regex::Match& start) {
        const Regex* closing = start.has(1) ? &scriptEnd : &styleEnd;
        if (start.start() < copied || missingEnds.contains(closing))
            return true;
        if (const auto end = closing->first(text, start.end())) {
            result.append(QStringView(text).sliced(copied, start.start() - copied));
            copied = end->end();
        } else {
            missingEnds.append(closing);
        }
        return true;
    });
    return result.append(QStringView(text).sliced(copied));
}

enum class Empty { removed, kept };

/// Without every stretch from an opening to the nearest closing after it.
QString withoutStretches(QStringView text, QStringView opening, QStringView closing, Empty empty)
{
    QString result;
    for (;;) {
        const qsizetype start = text.indexOf(opening);
        const qsizetype inside = start + opening.size();
        const qsizetype end = start < 0 ? -1 : text.indexOf(closing, inside);
        if (end < 0)
            return result.append(text);
        const qsizetype rest = end + closing.size();
        result.append(text.first(end == inside && empty == Empty::kept ? rest : start));
        text = text.sliced(rest);
    }
}

QString referenced(const Regex::Match& reference)
{
    static constexpr Substitution named[] = {{u"&lt;", u"<"},   {u"&gt;", u">"},   {u"&quot;", u"\""},
                                             {u"&apos;", u"'"}, {u"&nbsp;", u" "}, {u"&amp;", u"&"}};
    if (!reference.has(1) && !reference.has(2))
        return substituted(reference.text(), named);
    const auto value = reference.has(1) ? Numbers::integer(reference.text(1), 16) : Numbers::integer(reference.text(2));
    const auto codePoint = char32_t(*value);
    const bool isScalar = codePoint <= QChar::LastValidCodePoint && !QChar::isSurrogate(codePoint);
    return isScalar ? Unicode::fromCodePoint(codePoint) : reference.text();
}

} // namespace

QString escapeHTML(QStringView text)
{
    static constexpr Substitution escapes[] = {{u"&", u"&amp;"}, {u"<", u"&lt;"}, {u">", u"&gt;"}, {u"\"", u"&quot;"}};
    return substituted(text, escapes);
}

QString unescapeHTML(const QString& text)
{
    static const Regex reference(u"&(?:#x([0-9A-Fa-f]{1,6})|#([0-9]{1,7})|[a-z]{2,4});"_s);
    return reference.replacedBy(text, referenced);
}

QString stripHTML(const QString& text)
{
    static const Regex lineEnd(uR"((?i)<br[\s]*/?>|</(p|div|li|h[1-6]|tr)[\s]*>)"_s);
    QString plain = withoutScriptsAndStyles(text);
    plain = withoutStretches(plain, u"<!--", u"-->", Empty::removed);
    plain = lineEnd.replaced(plain, u"\n");
    plain = withoutStretches(plain, u"<", u">", Empty::kept);
    return unescapeHTML(plain);
}

} // namespace parvalo::TextTools
