/*
 * Supplies the product's name, command and version. The name comes from a text file, with a
 * built-in fallback, and the command is derived from it: "My App" gives "my-app".
 */
#include "model/Brand.h"

#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/base/Resources.h"
#include "platform/base/Unicode.h"

namespace parvalo::Brand {

const QString& name()
{
    static const QString displayName = [] {
        const QString file = u"Brand.txt"_s;
        const QString resource = Resources::path(file);
        // Only a copy that isn't installed and lacks the resource reads Brand.txt from the working
        // directory.
        return read(Resources::isInstalled() || Files::exists(resource) ? resource : file);
    }();
    return displayName;
}

QString command()
{
    return Unicode::lower(name()).replace(u' ', u'-');
}

QString version()
{
    return QStringLiteral(PARVALO_VERSION);
}

QString read(const QString& file)
{
    const QString fallback = u"Parvalo"_s;
    try {
        const QString text = Unicode::trimWhiteSpace(Files::readText(file));
        return text.contains(u'/') || Unicode::containsCodePoint(text, Unicode::isControl) ? fallback : text;
    } catch (const Problem&) {
        return fallback;
    }
}

} // namespace parvalo::Brand
