#pragma once

#include "platform/sqlite/Database.h"

namespace parvalo::Modules {

/// XML, SQLite and archives: libxml2, SQLite and libarchive, which only some text, table and file steps need.
struct Formats {
    QString (*prettyXml)(const QString& text);
    void (*unzip)(const QString& archive, const QString& folder);
    std::optional<Database> (*openDatabase)(const QString& path);
    QString (*quoted)(QStringView name);
    std::optional<Database::Statement> (*prepare)(Database& database, const QString& sql);
    bool (*execute)(Database& database, const QString& sql);
    bool (*run)(Database::Statement& statement, const QStringList& values);
};

} // namespace parvalo::Modules
