/*
 * Splits a JSON Web Token and decodes its first two parts, then sums up the payload's claims as
 * short badges. Times in the claims go through unixDate(), so fractions of a second and far-off
 * values are treated as in the date tool.
 */
#include "processors/developer/Token.h"

#include "platform/base/LocalFormats.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "processors/developer/Moments.h"
#include "processors/text/DeveloperText.h"

namespace parvalo::LiveTools {
namespace {

Json object(QStringView part)
{
    auto decoded = DeveloperText::jwtObject(part);
    if (!decoded)
        throw Problem(u"This token's parts are not Base64 JSON."_s);
    // The move is needed because what an optional holds would otherwise be copied.
    return std::move(*decoded);
}

std::optional<QDateTime> momentOf(const Json& claim)
{
    // A boolean counts as 0 or 1 second after 1970 began. A claim without a number gives no
    // moment, and then its badge is left out.
    const std::optional<double> seconds = claim.isBool() ? double(*claim.boolean()) : claim.number();
    return seconds ? unixDate(*seconds) : std::nullopt;
}

} // namespace

Token jwt(const QString& text)
{
    const QList<QStringView> parts = Unicode::trimmedView(text, Unicode::isWhiteSpace).split(u'.');
    // Empty parts count, so a token that ends in a dot, with no signature, still has three.
    if (parts.size() != 3)
        throw Problem(u"A JWT has three parts separated by dots."_s);
    return {object(parts[0]), object(parts[1])};
}

QList<Badge> badges(const Json& payload, const QDateTime& now)
{
    QList<Badge> found;
    if (const auto expiry = momentOf(payload[u"exp"])) {
        const QString when = LocalFormats::relative(*expiry, now);
        // An expiry equal to `now` still counts as valid.
        found.append(*expiry < now ? Badge{u"Expired "_s + when, Badge::Tone::expired}
                                   : Badge{u"Expires "_s + when, Badge::Tone::valid});
    }
    if (const auto issue = momentOf(payload[u"iat"]))
        found.append({u"Issued "_s + LocalFormats::relative(*issue, now), Badge::Tone::plain});
    // A subject that isn't a string is shown as its JSON text, so the number 42 reads "42".
    if (const Json* subject = payload.find(u"sub"))
        found.append({u"Subject "_s + subject->string().value_or(subject->text()), Badge::Tone::plain});
    return found;
}

} // namespace parvalo::LiveTools
