#include "platform/base/Environment.h"

#include <QByteArray>

namespace parvalo::Environment {

void prepare()
{
    // libvips guesses its prefix, to find its modules and translations, and writes it unless it is set. Where the
    // prefix is the one it was built for, it finds them from there as it would.
    if (qEnvironmentVariableIsEmpty("VIPSHOME"))
        qputenv("VIPSHOME", QByteArrayLiteral(VIPS_PREFIX));
}

} // namespace parvalo::Environment
