/*
 * Finds e-mail addresses and web links, takes tracking parameters out of links, and lists the
 * parts of URLs. cleanLinks() passes each match to cleanLink(), which rebuilds the query from the
 * items that isTracking() doesn't claim and leaves the characters around it alone. urlParts()
 * passes each line that isn't empty to partsOf(), which throws for one that isn't a full URL, so a
 * single bad line ends the whole call.
 */
#include "processors/text/Links.h"

#include "platform/base/Regex.h"
#include "processors/text/Scanning.h"
#include "processors/text/Url.h"

#include <algorithm>

namespace parvalo::TextTools {
namespace {

/// The length of the longest domain at the start of the text that ends in a full stop and two or more letters.
qsizetype domainLength(QStringView text)
{
    const auto runEnd = std::ranges::find_if_not(text, [](QChar unit) { return isAlphanumericOr(unit, u".-"); });
    const QStringView run(text.begin(), runEnd);
    // Searching backwards finds the longest domain first. The last place for a full stop is three
    // from the end, with two letters after it, and at least one character must come before it.
    // "example.co.uk." gives 13, without the final stop. In a run shorter than four the loop
    // doesn't start.
    for (qsizetype stop = run.size() - 3; stop >= 1; --stop) {
        if (run[stop] == u'.' && isAsciiLetter(run[stop + 1]) && isAsciiLetter(run[stop + 2]))
            return std::find_if_not(run.begin() + stop + 1, run.end(), isAsciiLetter) - run.begin();
    }
    return 0;
}

} // namespace

// Finds what [A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,} matches, but from each @ outwards: the expression would
// start again at every letter of a long word.
QStringList findEmails(QStringView text)
{
    QStringList addresses;
    qsizetype previousEnd = 0;
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
        qsizetype start = at;
        while (start > previousEnd && isAlphanumericOr(text[start - 1], u"._%+-"))
            --start;
        const qsizetype domain = domainLength(text.sliced(at + 1));
        if (start == at || domain == 0)
            continue;
        previousEnd = at + 1 + domain;
        addresses.append(text.sliced(start, previousEnd - start).toString());
    }
    return addresses;
}

QStringList findLinks(const QString& text)
{
    static const Regex link(uR"(https?://[^\s<>\x22]+)"_s);
    QStringList links;
    link.forEach(text, [&](const Regex::Match& match) {
        links.append(match.text());
        return true;
    });
    return links;
}

} // namespace parvalo::TextTools

namespace parvalo::TextExtras {
namespace {

bool isTracking(const Url::QueryItem& item)
{
    // Decoded and lowered first, so that "UTM_Source" and "utm%5Fsource" are recognised too.
    const QString name = Unicode::lower(Url::decoded(item.name));
    return name.startsWith(u"utm_") || name.startsWith(u"pk_") || tracking().contains(name);
}

/// The text with one of its parts, and the separator before that part, exchanged.
QString exchanged(QStringView text, QStringView part, const QString& replacement)
{
    // The part must be a view into this very text, with its one-character separator right before
    // it, such as the ? of a query or the : of a password.
    return QStringView(text.begin(), part.begin() - 1).toString() + replacement
           + QStringView(part.end(), text.end()).toString();
}

CleanedLinks cleanLink(const QString& link)
{
    const auto url = Url::parse(link);
    if (!url)
        return {link};
    // Holds its own separators, since the old ? is cut out with the query: "?utm_source=x&id=5"
    // becomes "?id=5". If no item is kept, the ? goes as well.
    QString keptQuery;
    qsizetype removed = 0;
    for (const Url::QueryItem& item : url->queryItems()) {
        // In scripts that are written without spaces, the sentence may go on right after the link.
        const bool mayHoldProse = item.whole.end() == QStringView(link).end() && !Unicode::isAscii(item.whole);
        if (isTracking(item) && !mayHoldProse)
            ++removed;
        else
            keptQuery.append(keptQuery.isEmpty() ? u'?' : u'&').append(item.whole);
    }
    // A link that lost nothing is returned as it came, not put together again. The query is read
    // only after an item of it was removed.
    return {removed == 0 ? link : exchanged(link, *url->query, keptQuery), removed};
}

QStringView withoutLeadingZeros(QStringView digits)
{
    // Keeps the last digit, so "0080" gives "80" and "000" gives "0".
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

Problem notAFullUrl(QStringView line)
{
    constexpr qsizetype quotedCharacters = 60;
    static const Regex password(u"^([^/]*//[^/:]*):.*@"_s);
    const QString quoted = Unicode::prefix(password.replaced(line.toString(), u"$1@"), quotedCharacters);
    return Problem(u"“%1” is not a full URL with a scheme and host."_s.arg(quoted));
}

QString partsOf(QStringView line)
{
    const auto url = Url::parse(line);
    // A file URL may do without a host; any other scheme needs one.
    if (!url || (!url->host && url->scheme != u"file"))
        throw notAFullUrl(line);

    QString block;
    const auto add = [&](QStringView label, QStringView value) { block.append(label).append(value).append(u'\n'); };
    add(u"URL: ", url->password ? exchanged(line, *url->password, {}) : line.toString());
    add(u"Scheme: ", url->scheme);
    if (url->host && !url->host->isEmpty())
        add(u"Host: ", Url::decoded(*url->host));
    if (url->port)
        add(u"Port: ", withoutLeadingZeros(*url->port));
    if (url->user)
        add(u"User: ", Url::decoded(*url->user));
    add(u"Path: ", url->path.isEmpty() ? u"/"_s : Url::decoded(url->path));
    for (const Url::QueryItem& item : url->queryItems())
        add(u"Query: ", Url::decoded(item.name) + u" = "_s + Url::decoded(item.value));
    if (url->fragment)
        add(u"Fragment: ", Url::decoded(*url->fragment));
    return block;
}

} // namespace

const QSet<QString>& tracking()
{
    // isTracking() looks names up in lower case, so an entry with a capital would never match.
    static const QSet<QString> names = {
        u"fbclid"_s,   u"gclid"_s,      u"gclsrc"_s,  u"dclid"_s,      u"msclkid"_s,     u"mc_cid"_s,
        u"mc_eid"_s,   u"igshid"_s,     u"yclid"_s,   u"twclid"_s,     u"ttclid"_s,      u"li_fat_id"_s,
        u"_hsenc"_s,   u"_hsmi"_s,      u"mkt_tok"_s, u"oly_enc_id"_s, u"oly_anon_id"_s, u"vero_id"_s,
        u"wickedid"_s, u"rb_clickid"_s, u"s_cid"_s,   u"si"_s,         u"ref_src"_s,     u"spm"_s,
    };
    return names;
}

CleanedLinks cleanLinks(const QString& text)
{
    // Also ends at an apostrophe, ) or ], so the bracket that closes a Markdown link stays out of
    // the last parameter and isn't removed with it.
    static const Regex link(uR"(https?://[^\s<>\x22')\]]+)"_s);
    qsizetype removed = 0;
    const QString cleanedText = link.replacedBy(text, [&](const Regex::Match& match) {
        const CleanedLinks cleaned = cleanLink(match.text());
        removed += cleaned.removed;
        return cleaned.text;
    });
    return {cleanedText, removed};
}

QString urlParts(const QString& text)
{
    QStringList blocks;
    for (const QChar* start = text.begin(); start != text.end();) {
        const QChar* end =
            std::find_if(start, text.end(), [](QChar unit) { return Unicode::isLineBreak(unit.unicode()); });
        const QStringView line = Unicode::trimmedView(QStringView(start, end), Unicode::isSpaceOrTab);
        if (!line.isEmpty())
            blocks.append(partsOf(line));
        // Steps over one unit, but never past the end. CR LF counts as two breaks here, and the
        // empty line between them is skipped above.
        start = end == text.end() ? end : end + 1;
    }
    if (blocks.isEmpty())
        throw Problem(u"Enter one URL per line."_s);
    // Each block already ends in a line feed, so this one leaves a blank line between two URLs.
    return blocks.join(u'\n');
}

} // namespace parvalo::TextExtras
