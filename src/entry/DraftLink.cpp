/*
 * Turns a workflow into a link that opens it as a draft, and reads such a link back. The function
 * link packs the recipe's JSON as URL-safe base64 beside the sender and a note; draft undoes this,
 * gives the recipe a new id and validates it before returning it. The names of senders go through
 * friendly, which initialize in Bridge.cpp uses too.
 */
#include "entry/DraftLink.h"

#include "model/Brand.h"
#include "platform/base/Json.h"
#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

#include <QUrl>

namespace parvalo::Bridge {
namespace {

// Still accepted by draft, while link writes only Brand::command().
constexpr QStringView earlierScheme = u"fennick";
// Counts base64 characters with padding. The longest multiple of 4 below it is 199,996, which
// holds 149,997 bytes.
constexpr qsizetype longestPayload = 199'999;

// The first fragment found wins. Fragments must be in lower case, since friendly lowers the name
// before it looks.
constexpr std::pair<QStringView, QStringView> knownSenders[] = {
    {u"claude", u"Claude"}, {u"codex", u"Codex"},    {u"antigravity", u"Antigravity"},    {u"gemini", u"Gemini"},
    {u"cursor", u"Cursor"}, {u"vscode", u"VS Code"}, {u"visual studio code", u"VS Code"},
};

// Cuts before encoding, so a sequence such as %20 is never split.
QString escaped(const QString& text, qsizetype characters)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Unicode::prefix(text, characters)));
}

/// The value of the first item of that name.
std::optional<QString> item(const QString& query, QStringView name)
{
    for (const QString& pair : query.split(u'&')) {
        if (pair.section(u'=', 0, 0) != name)
            continue;
        if (!pair.contains(u'='))
            return {};
        return QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
    }
    return {};
}

QByteArray decodedPayload(QString text)
{
    text.replace(u'-', u'+').replace(u'_', u'/');
    // Restores the padding that link omits: 10 characters give (10 + 3) / 4 * 4 = 12, so two “=”
    // are added.
    text.resize((text.size() + 3) / 4 * 4, u'=');
    const auto bytes = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (text.size() > longestPayload || !bytes)
        throw Problem(u"The draft in this link is damaged."_s);
    return *bytes;
}

} // namespace

QString link(const Recipe& recipe, const QString& from, const QString& note)
{
    if (!Regex(u"[a-z][a-z0-9+.-]*"_s).matchesWhole(Brand::command()))
        throw Problem(u"Could not build the link."_s);
    const QByteArray payload =
        recipe.toJson().data().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // One arg call fills in the values together, so a %20 inside an escaped value isn't taken for
    // a place marker.
    return u"%1://draft?r=%2&from=%3&note=%4"_s.arg(Brand::command(), QLatin1String(payload), escaped(from, 40),
                                                    escaped(note, 200));
}

Draft draft(const QString& link)
{
    const auto parts = Regex(uR"(^([^:]+)://draft(?:/[^?#]*)?\?([^#]*))"_s).first(link);
    const bool isOurs = parts && (parts->text(1) == Brand::command() || parts->text(1) == earlierScheme);
    // Another scheme leaves the query empty, so the missing `r` below reports both cases.
    const QString query = isOurs ? parts->text(2) : QString();
    const auto payload = item(query, u"r");
    if (!payload)
        throw Problem(u"This link isn't a workflow draft."_s);

    Recipe recipe = Recipe::fromJson(Json::parse(decodedPayload(*payload)));
    recipe.id = QUuid::createUuid();
    recipe.validate();
    return {recipe, friendly(item(query, u"from").value_or(QString())), item(query, u"note").value_or(QString())};
}

QString friendly(const QString& name)
{
    const QString lowered = Unicode::lower(name);
    for (const auto& [fragment, shown] : knownSenders) {
        if (lowered.contains(fragment))
            return shown.toString();
    }
    return name.isEmpty() ? u"your assistant"_s : name;
}

} // namespace parvalo::Bridge
