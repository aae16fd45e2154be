#include "processors/text/Conversions.h"

#include "platform/base/Numbers.h"
#include "platform/base/Problem.h"
#include "platform/xml/Xml.h"
#include "processors/text/Encodings.h"
#include "processors/text/NumberText.h"
#include "processors/text/Scanning.h"
#include "processors/text/Timestamps.h"

namespace parvalo::TextTools {
namespace {

constexpr Substitution plainForms[] = {
    {u"“", u"\""}, {u"”", u"\""}, {u"„", u"\""},  {u"‘", u"'"},      {u"’", u"'"},
    {u"–", u"-"},  {u"—", u"-"},  {u"…", u"..."}, {u"\u00A0", u" "},
};

QString required(std::optional<QString> result, const QString& failure)
{
    if (!result)
        throw Problem(failure);
    return *std::move(result);
}

} // namespace

QString rebased(const QString& text, int from, int to)
{
    const auto value = integerInBase(Unicode::trimWhiteSpace(text), from);
    if (!value)
        throw Problem(u"Enter one signed 64-bit integer in base %1."_s.arg(from));
    return QString::number(*value, to).toUpper();
}

QString utcOfSeconds(const QString& text)
{
    const auto seconds = Numbers::integer(Unicode::trimWhiteSpace(text));
    return required(seconds ? Timestamps::utcText(*seconds) : std::nullopt,
                    u"Enter whole Unix seconds for years 1–9999. Check for milliseconds."_s);
}

QString decodedBase64(const QString& text)
{
    const auto bytes = Encodings::base64Bytes(withoutWhiteSpace(text));
    return required(bytes ? Unicode::decodeUtf8(*bytes) : std::nullopt, u"Expected Base64 containing UTF-8 text."_s);
}

QString decodedPercent(const QString& text)
{
    return required(Encodings::percentDecoded(text), u"Invalid percent encoding."_s);
}

QString prettyXml(const QString& text)
{
    if (const QString upper = Unicode::upper(text); upper.contains(u"<!DOCTYPE") || upper.contains(u"<!ENTITY"))
        throw Problem(u"XML document types and external entities are unsupported."_s);
    return Xml::pretty(text);
}

QString counts(const QString& text)
{
    qsizetype words = 0;
    qsizetype characters = 0;
    qsizetype lines = 1;
    bool inWord = false;
    forEachCharacter(text, [&](QStringView character) {
        const char32_t first = Unicode::firstCodePoint(character);
        const bool wasInWord = std::exchange(inWord, !Unicode::isWhiteSpace(first));
        words += inWord && !wasInWord;
        lines += Unicode::isLineBreak(first);
        ++characters;
    });
    const qsizetype bytes = text.toUtf8().size();
    return u"Words  %1\nCharacters  %2\nLines  %3\nBytes  %4"_s.arg(words).arg(characters).arg(lines).arg(bytes);
}

QString collapsedSpaces(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text) {
        if (unit != u' ' && unit != u'\t')
            result.append(unit);
        else if (!result.endsWith(u' '))
            result.append(u' ');
    }
    return result;
}

QString plainPunctuation(QStringView text)
{
    return substituted(text, plainForms);
}

QString replaced(const QString& text, const QString& rule)
{
    const qsizetype equals = rule.indexOf(u'=');
    if (equals < 1)
        throw Problem(u"Write it as old=new."_s);
    return Unicode::replaced(text, rule.first(equals), rule.sliced(equals + 1));
}

} // namespace parvalo::TextTools
