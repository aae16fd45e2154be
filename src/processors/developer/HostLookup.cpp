/*
 * Checks that the input is a bare host name before the resolver is asked, then turns the answer
 * into a sorted list without repeats. A malformed name, a failed lookup and an empty answer each
 * end in a Problem with its own message.
 */
#include "processors/developer/HostLookup.h"

#include "platform/base/Problem.h"
#include "platform/net/Resolver.h"
#include "processors/text/Scanning.h"

#include <algorithm>

namespace parvalo::DeveloperTools {
namespace {

constexpr qsizetype longestName = 253;
constexpr qsizetype longestLabel = 63;

bool isLabel(QStringView label)
{
    return !label.isEmpty() && label.size() <= longestLabel && !label.startsWith(u'-') && !label.endsWith(u'-')
           && TextTools::isAllAlphanumericOr(label, u"-");
}

} // namespace

QString resolve(const QString& host)
{
    const QString name = Unicode::trimWhiteSpace(host);
    // An empty input or a trailing dot, as in "example.com.", leaves an empty label and is
    // refused.
    if (name.size() > longestName || !std::ranges::all_of(name.split(u'.'), isLabel))
        throw Problem(u"Enter one hostname without a protocol, port or path."_s);
    auto addresses = Resolver::addresses(name);
    if (!addresses)
        throw Problem(u"Could not resolve this hostname. Check the name and connection."_s);
    if (addresses->isEmpty())
        throw Problem(u"No addresses returned."_s);
    addresses->removeDuplicates();
    addresses->sort();
    return addresses->join(u'\n');
}

} // namespace parvalo::DeveloperTools
