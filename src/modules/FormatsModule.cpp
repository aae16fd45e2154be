/*
 * Fills the formats table with the functions behind the XML, archive and database calls, and
 * registers it as formats.
 */
#include "modules/Formats.h"
#include "platform/archive/Unzip.h"
#include "platform/base/Modules.h"
#include "platform/xml/Xml.h"

namespace parvalo {
namespace {

// Static functions fit the plain pointers directly. Member functions don't, so lambdas without
// captures take the object as a parameter and call the member on it.
const Modules::Formats table{
    .prettyXml = Xml::pretty,
    .unzip = Archive::unzip,
    .openDatabase = Database::open,
    .quoted = Database::quoted,
    .prepare = [](Database& database, const QString& sql) { return database.prepare(sql); },
    .execute = [](Database& database, const QString& sql) { return database.execute(sql); },
    .run = [](Database::Statement& statement, const QStringList& values) { return statement.run(values); },
};

} // namespace
} // namespace parvalo

PARVALO_MODULE(formats, parvalo::table)
