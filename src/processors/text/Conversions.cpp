#include "model/Step.h"
#include "platform/base/Numbers.h"
#include "platform/xml/Xml.h"
#include "processors/text/DeveloperText.h"
#include "processors/text/Encodings.h"
#include "processors/text/Html.h"
#include "processors/text/LetterCase.h"
#include "processors/text/Links.h"
#include "processors/text/NumberText.h"
#include "processors/text/Scanning.h"
#include "processors/text/TableFormats.h"
#include "processors/text/TextExtras.h"
#include "processors/text/TextTools.h"
#include "processors/text/Timestamps.h"

namespace parvalo::TextTools {
namespace {

QString required(std::optional<QString> result, const QString& failure)
{
    if (!result)
        throw Problem(failure);
    return *std::move(result);
}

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

} // namespace

std::optional<QString> extra(const QString& text, const Step& step)
{
    if (auto result = TextExtras::apply(text, step))
        return result;
    switch (step.op) {
    case Op::validateJSON: return DeveloperText::validateJSON(text);
    case Op::decodeJWT: return DeveloperText::jwt(text);
    case Op::textSHA256:
    case Op::textSHA512: return DeveloperText::digest(text, step.op);
    case Op::isoUnix: return DeveloperText::unix(text);
    case Op::decimalHex: return rebased(text, 10, 16);
    case Op::hexDecimal: return rebased(text, 16, 10);
    case Op::decimalBinary: return rebased(text, 10, 2);
    case Op::binaryDecimal: return rebased(text, 2, 10);
    case Op::unixUTC: return utcOfSeconds(text);
    case Op::base64: return Encodings::base64(text);
    case Op::unbase: return decodedBase64(text);
    case Op::escape: return Encodings::percentEncoded(text);
    case Op::unescape: return required(Encodings::percentDecoded(text), u"Invalid percent encoding."_s);
    case Op::xml: return prettyXml(text);
    case Op::stats: return counts(text);
    case Op::emails: return findEmails(text).join(u'\n');
    case Op::links: return findLinks(text).join(u'\n');
    case Op::titleCase: return titleCase(text);
    case Op::spaces: return collapsedSpaces(text);
    case Op::toCSV: return csvText(rowsOfJson(text));
    case Op::html: return escapeHTML(text);
    default: return {};
    }
}

} // namespace parvalo::TextTools
