/*
 * Looks up the developer utilities in a constant table indexed by case number. row() does the
 * indexing, and the accessors in the header and matches() go through it. A utility's title is both
 * what the user sees and what rawValue() gives for storage, so fromRawValue() takes that same text
 * back.
 */
#include "model/Utility.h"

#include "model/Cases.h"
#include "model/Query.h"
#include "platform/base/Literals.h"

namespace parvalo {
namespace {

// The fields are filled by position: case, title, icon, detail. The last three share a type, so
// swapping two of them would still compile. Rewording a title also changes the stored value.
constexpr Utility::Row utilities[] = {
    {Utility::password, u"Password generator", u"key.fill", u"Random letters, digits and symbols"},
    {Utility::passphrase, u"Passphrase generator", u"text.word.spacing", u"Random words separated by hyphens"},
    {Utility::uuid, u"UUID generator", u"number", u"Generate one or more UUIDs"},
    {Utility::regex, u"Regex tester", u"text.magnifyingglass", u"Test a regular expression against text"},
    {Utility::dns, u"DNS lookup", u"globe", u"Resolve a host to IPv4 and IPv6"},
    {Utility::colour, u"Colour picker", u"eyedropper", u"Convert HEX and RGB or pick a color"},
    {Utility::units, u"Unit converter", u"ruler", u"Length, mass, temperature and data"},
    {Utility::timestamp, u"Timestamp converter", u"clock", u"Unix time, ISO 8601 and local dates"},
    {Utility::bases, u"Number base converter", u"number.square", u"Decimal, hex, binary and octal"},
    {Utility::jwt, u"JWT decoder", u"key.horizontal", u"Read a token's header, claims and expiry"},
    {Utility::json, u"JSON viewer", u"curlybraces.square", u"Validate and browse JSON as a tree"},
    {Utility::qr, u"QR code maker", u"qrcode", u"Turn text or a link into a QR code"},
    {Utility::hash, u"Hash checker", u"checkmark.seal", u"MD5, SHA-1, SHA-256 and SHA-512 of text or a file"},
    {Utility::diff, u"Text diff", u"arrow.left.arrow.right.square", u"Compare two texts line by line"},
    {Utility::base64, u"Base64", u"textformat.abc.dottedunderline", u"Encode and decode Base64, URL-safe too"},
    {Utility::unicode, u"Unicode inspector", u"character.magnify", u"Find hidden and look-alike characters"},
    {Utility::lorem, u"Lorem ipsum", u"text.justify.leading", u"Placeholder paragraphs, plain or HTML"},
    {Utility::cleanLinks, u"Clean links", u"link", u"Strip utm_ and fbclid tracking from links"},
};
// row() indexes by case without a range check, so a missing or misplaced row has to be caught
// here.
static_assert(Cases::holdsEachCaseInOrder<Utility>(utilities, &Utility::Row::utility));

} // namespace

const QList<Utility>& Utility::allCases()
{
    static const QList<Utility> cases = Cases::all<Utility>();
    // Built once, on the first call, and then shared by reference.
    return cases;
}

std::optional<Utility> Utility::fromRawValue(QStringView title)
{
    return Cases::named<Utility>(title);
}

const Utility::Row& Utility::row() const
{
    return utilities[m_case];
}

bool Utility::matches(QStringView query) const
{
    // The added word lets a search for "developer" find utilities whose own texts don't contain
    // it. Both texts go into a single arg() call, which fills the places in one pass, so a percent
    // sign in a title couldn't be taken for a place marker.
    return Query::matches(query, u"%1 %2 developer"_s.arg(rawValue(), detail()));
}

} // namespace parvalo
