#include "modules/Formats.h"
#include "platform/archive/Unzip.h"
#include "platform/base/Modules.h"
#include "platform/xml/Xml.h"

namespace parvalo {
namespace {

const Modules::Formats& formats()
{
    return Modules::load<Modules::Formats>(u"formats"_s, u"XML, databases and archives"_s);
}

} // namespace

QString Xml::pretty(const QString& text)
{
    return formats().prettyXml(text);
}

void Archive::unzip(const QString& archive, const QString& folder)
{
    formats().unzip(archive, folder);
}

std::optional<Database> Database::open(const QString& path)
{
    return formats().openDatabase(path);
}

QString Database::quoted(QStringView name)
{
    return formats().quoted(name);
}

std::optional<Database::Statement> Database::prepare(const QString& sql)
{
    return formats().prepare(*this, sql);
}

bool Database::execute(const QString& sql)
{
    return formats().execute(*this, sql);
}

bool Database::Statement::run(const QStringList& values)
{
    return formats().run(*this, values);
}

} // namespace parvalo
