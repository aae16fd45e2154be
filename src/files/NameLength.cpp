#include "files/NameLength.h"

#include "platform/base/Path.h"
#include "platform/base/Unicode.h"

#include <climits>

namespace parvalo::Engine {
namespace {

qsizetype bytesOf(QStringView name)
{
    return Path::native(name.toString()).size();
}

} // namespace

QString fittingStem(const QString& stem, QStringView rest, qsizetype room)
{
    if (bytesOf(stem) + bytesOf(rest) <= NAME_MAX)
        return stem;
    const qsizetype budget = NAME_MAX - room - bytesOf(rest);
    qsizetype end = 0;
    // By whole characters, so that neither an accent nor half of a flag is left at the end.
    while (end < stem.size()) {
        const qsizetype next = Unicode::characterEnd(stem, end);
        if (bytesOf(QStringView(stem).first(next)) > budget)
            break;
        end = next;
    }
    return end > 0 ? stem.first(end) : stem;
}

} // namespace parvalo::Engine
