/*
 * Forwards XML, archive and database functions through the formats module, so that callers use the
 * ordinary classes. Nothing is caught here, so an exception from a call reaches the caller.
 */
#include "platform/archive/Unzip.h"
#include "platform/base/Modules.h"
#include "platform/sqlite/Database.h"
#include "platform/xml/Xml.h"

namespace parvalo {

/// libxml2, SQLite and libarchive, which only some text, table and file steps need.
constexpr Modules::Module formats{u"formats", u"XML, databases and archives"};

QString Xml::pretty(const QString& text)
{
    return formats.call<&Xml::pretty>(text);
}

void Archive::unzip(const QString& archive, const QString& folder)
{
    formats.call<&Archive::unzip>(archive, folder);
}

std::optional<Database> Database::open(const QString& path)
{
    return formats.call<&Database::open>(path);
}

QString Database::quoted(QStringView name)
{
    return formats.call<&Database::quoted>(name);
}

// The table holds plain function pointers, which have no object of their own, so member functions
// pass *this as an explicit first argument.
std::optional<Database::Statement> Database::prepare(const QString& sql)
{
    return formats.call<&Database::prepare>(*this, sql);
}

bool Database::execute(const QString& sql)
{
    return formats.call<&Database::execute>(*this, sql);
}

// Here *this is the statement and not the database that prepared it.
bool Database::Statement::run(const QStringList& values)
{
    return formats.call<&Statement::run>(*this, values);
}

} // namespace parvalo
