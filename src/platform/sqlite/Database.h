#pragma once

#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace parvalo {

/// A connection to an SQLite file. Calls answer whether they worked, so that the caller can say what failed.
/// A transaction that is still open when the connection goes is discarded.
class Database {
public:
    /// A prepared statement that gives no rows. It must go before its database does.
    class Statement {
    public:
        /// Runs it with one text for each placeholder.
        [[nodiscard]] bool run(const QStringList& values = {});

    private:
        friend class Database;
        explicit Statement(sqlite3_stmt* handle);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
    };

    /// Makes the file when there is none.
    static std::optional<Database> open(const QString& path);
    /// A table's or column's name in the form that SQL can't mistake for anything else.
    static QString quoted(QStringView name);

    std::optional<Statement> prepare(const QString& sql);
    /// Runs a single statement.
    [[nodiscard]] bool execute(const QString& sql);

private:
    explicit Database(sqlite3* handle);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

} // namespace parvalo
