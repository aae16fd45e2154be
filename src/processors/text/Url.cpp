/*
 * Splits a URL into views by cutting at separators, then checks the characters of each part.
 * parse() takes the fragment, query and scheme off in that order, and readAuthority() splits what
 * follows "//" into user, password, host and port. Nothing is copied or decoded on the way, so the
 * text given to parse() must outlive the Url and its query items. decoded() is a separate call for
 * one part.
 */
#include "processors/text/Url.h"

#include "platform/base/Unicode.h"
#include "processors/text/Encodings.h"
#include "processors/text/Scanning.h"

#include <algorithm>

namespace parvalo {
namespace {

using namespace TextTools;

/// Takes what follows the first separator off the text.
std::optional<QStringView> takeAfter(QStringView& text, QChar separator)
{
    const qsizetype position = text.indexOf(separator);
    if (position < 0)
        return {};
    // The text keeps what stands before the separator: "a=1=2" with '=' leaves "a" and returns
    // "1=2". Without a separator the text is untouched.
    return std::exchange(text, text.first(position)).sliced(position + 1);
}

/// Browsers show and copy links with the letters of any script unescaped.
bool isNonAsciiLetter(char32_t codePoint)
{
    return codePoint >= 0x80 && (QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint));
}

/// Whether a part holds only what every part may, and its own further characters.
bool isValid(std::optional<QStringView> part, QStringView further)
{
    if (!part)
        return true;
    // nextCodePoint() moves the index on, by two units for a surrogate pair, so the loop has no
    // step of its own.
    for (qsizetype index = 0; index < part->size();) {
        const QChar unit = part->at(index);
        const char32_t codePoint = Unicode::nextCodePoint(*part, index);
        if (!isAlphanumericOr(unit, u"-._~!$&'()*+,;=%") && !further.contains(unit) && !isNonAsciiLetter(codePoint))
            return false;
    }
    // The loop lets '%' through anywhere, so the escapes need this check of their own.
    return Encodings::hasValidEscapes(*part);
}

bool isValidScheme(QStringView scheme)
{
    return !scheme.isEmpty() && isAsciiLetter(scheme.front()) && isAllAlphanumericOr(scheme, u"+-.");
}

bool isValidHost(QStringView host)
{
    // Colons are allowed only inside brackets, as in "[::1]".
    const bool isAddressLiteral = host.size() > 2 && host.startsWith(u'[') && host.endsWith(u']');
    return isAddressLiteral ? isValid(host.sliced(1).chopped(1), u":") : isValid(host, u"");
}

bool readAuthority(QStringView authority, Url& url)
{
    // For "me:pw@host:80" the first cut leaves "me:pw" and the second leaves "me". The exchange
    // then stores "me" as the user and goes on with "host:80".
    if (const auto afterUser = takeAfter(authority, u'@')) {
        url.password = takeAfter(authority, u':');
        url.user = std::exchange(authority, *afterUser);
    }
    // The search starts after the last ']', so the colons in "[::1]:80" aren't taken for the
    // port's. Without a bracket, lastIndexOf() gives -1 and the search starts at 0.
    const qsizetype colon = authority.indexOf(u':', authority.lastIndexOf(u']') + 1);
    url.host = colon < 0 ? authority : authority.first(colon);
    if (colon >= 0 && colon + 1 < authority.size())
        url.port = authority.sliced(colon + 1);
    return isValid(url.user, u"") && isValid(url.password, u":") && isValidHost(*url.host)
           && std::ranges::all_of(url.port.value_or(u""), isAsciiDigit);
}

} // namespace

std::optional<Url> Url::parse(QStringView text)
{
    Url url;
    // The fragment goes first because it may itself hold '?' and ':'. The query goes before the
    // scheme, so that "page?x=a:b" isn't read as having one.
    url.fragment = takeAfter(text, u'#');
    url.query = takeAfter(text, u'?');
    const auto afterScheme = takeAfter(text, u':');
    if (!afterScheme || !isValidScheme(text))
        return {};
    url.scheme = text;
    url.path = *afterScheme;

    if (url.path.startsWith(u"//")) {
        QStringView authority = url.path.sliced(2);
        // Called for its effect on the authority, which it cuts at the first slash. The path is
        // then measured from the whole text and keeps that slash: "//host/a" gives "host" and
        // "/a", and "///tmp" an empty host and "/tmp".
        takeAfter(authority, u'/');
        url.path = url.path.sliced(2 + authority.size());
        if (!readAuthority(authority, url))
            return {};
    }
    if (!isValid(url.path, u":@/") || !isValid(url.query, u":@/?") || !isValid(url.fragment, u":@/?"))
        return {};
    return url;
}

QString Url::decoded(QStringView part)
{
    return Encodings::percentDecoded(part).value_or(part.toString());
}

QList<Url::QueryItem> Url::queryItems() const
{
    QList<QueryItem> items;
    // Splitting an empty text would give one empty item.
    if (!query || query->isEmpty())
        return items;
    for (const QStringView whole : query->tokenize(u'&')) {
        QStringView name = whole;
        const auto value = takeAfter(name, u'=');
        // "a" and "a=" both get an empty value, and only `whole` tells them apart.
        items.append({whole, name, value.value_or(u"")});
    }
    return items;
}

} // namespace parvalo
