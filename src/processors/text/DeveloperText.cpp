#include "processors/text/DeveloperText.h"

#include "model/OpCases.h"
#include "platform/base/Digest.h"
#include "platform/base/Numbers.h"
#include "platform/base/Problem.h"
#include "processors/text/Encodings.h"
#include "processors/text/Scanning.h"
#include "processors/text/Timestamps.h"

namespace parvalo::DeveloperText {
namespace {

bool hasTrailingComma(QStringView text)
{
    bool inString = false;
    bool isEscaped = false;
    bool followsComma = false;
    for (const QChar unit : text) {
        if (inString) {
            inString = isEscaped || unit != u'"';
            isEscaped = !isEscaped && unit == u'\\';
        } else if (unit != u' ' && unit != u'\t' && unit != u'\n' && unit != u'\r') {
            if (followsComma && (unit == u'}' || unit == u']'))
                return true;
            followsComma = unit == u',';
            inString = unit == u'"';
        }
    }
    return false;
}

Problem notAToken()
{
    return Problem(u"Expected a compact JWT with a JSON header and payload."_s);
}

QString decode(QStringView part)
{
    const auto object = TextTools::isAllAlphanumericOr(part, u"-_") ? jwtObject(part) : std::nullopt;
    if (!object)
        throw notAToken();
    return object->text({.pretty = true, .sortedKeys = true});
}

} // namespace

QString validateJSON(const QString& text)
{
    if (hasTrailingComma(text))
        throw Problem(u"Invalid JSON. Remove the trailing comma."_s);
    const auto value = Json::tryParse(text);
    if (!value)
        throw Problem(u"Invalid JSON. Check the quotes, commas and brackets."_s);
    if (value->isArray())
        return u"Valid JSON · Array (%1)"_s.arg(Numbers::counted(std::ssize(value->items()), u"item"));
    if (value->isObject())
        return u"Valid JSON · Object (%1)"_s.arg(Numbers::counted(std::ssize(value->members()), u"key"));
    return u"Valid JSON · Scalar"_s;
}

QString jwt(const QString& text)
{
    const QStringView token = Unicode::trimmedView(text, Unicode::isWhiteSpace);
    if (token.count(u'.') != 2)
        throw notAToken();
    const QList<QStringView> parts = token.split(u'.');
    return u"Signature not verified\n\nHeader\n%1\n\nPayload\n%2"_s.arg(decode(parts[0]), decode(parts[1]));
}

std::optional<Json> jwtObject(QStringView part)
{
    const auto bytes = Encodings::base64UrlBytes(part);
    auto value = bytes ? Json::tryParse(*bytes) : std::nullopt;
    if (!value || !value->isObject())
        return {};
    return value;
}

QString digest(const QString& text, Op op)
{
    return Digest::of(op == Op::textSHA256 ? Digest::Kind::sha256 : Digest::Kind::sha512, text.toUtf8());
}

QString unix(const QString& text)
{
    const auto seconds = Timestamps::seconds(Unicode::trimWhiteSpace(text));
    if (!seconds)
        throw Problem(u"Include a date, time and zone, e.g. 2024-01-01T00:00:00Z."_s);
    return QString::number(*seconds);
}

} // namespace parvalo::DeveloperText
