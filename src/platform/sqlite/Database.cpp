/*
 * Opens an SQLite file and runs statements on it, reporting failure as false or an empty optional.
 * A statement from prepare() can be run repeatedly with new values, while execute() prepares one,
 * runs it once and drops it.
 */
#include "platform/sqlite/Database.h"

#include "platform/base/Literals.h"

#include <QFile>

#include <sqlite3.h>

namespace parvalo {

Database::Statement::Statement(sqlite3_stmt* handle)
    : m_handle(handle, sqlite3_finalize)
{
}

bool Database::Statement::run(const QStringList& values)
{
    int placeholder = 0;
    for (const QString& value : values) {
        // Bound as UTF-8, because SQLite would take a leading U+FEFF or U+FFFE of UTF-16 for a byte-order mark.
        const QByteArray utf8 = value.toUtf8();
        // Placeholders count from 1. SQLite has to copy the text, which is gone after this round
        // of the loop.
        const int bound = sqlite3_bind_text64(m_handle.get(), ++placeholder, utf8.constData(), utf8.size(),
                                              SQLITE_TRANSIENT, SQLITE_UTF8);
        if (bound != SQLITE_OK)
            return false;
    }
    const bool done = sqlite3_step(m_handle.get()) == SQLITE_DONE;
    // Without the reset, the next run couldn't bind its values. It doesn't clear the old ones, so
    // a shorter list would leave some in place.
    sqlite3_reset(m_handle.get());
    return done;
}

Database::Database(sqlite3* handle)
    : m_handle(handle, sqlite3_close_v2)
{
}

std::optional<Database> Database::open(const QString& path)
{
    // SQLite gives relative names such as "file:…" and ":memory:" a meaning of their own.
    const QByteArray name = QFile::encodeName(path.startsWith(u'/') ? path : u"./"_s + path);
    sqlite3* handle = nullptr;
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(name, &handle, flags, nullptr);
    // Takes the handle before the check, since SQLite usually gives one even on failure and it
    // must be closed.
    Database database(handle);
    if (result != SQLITE_OK)
        return {};
    return database;
}

QString Database::quoted(QStringView name)
{
    return u'"' + name.toString().split(u'"').join(u"\"\"") + u'"';
}

std::optional<Database::Statement> Database::prepare(const QString& sql)
{
    sqlite3_stmt* handle = nullptr;
    // SQL that is empty or only a comment succeeds without a handle, and counts as failure here.
    if (sqlite3_prepare_v2(m_handle.get(), sql.toUtf8(), -1, &handle, nullptr) != SQLITE_OK || !handle)
        return {};
    return Statement(handle);
}

bool Database::execute(const QString& sql)
{
    auto statement = prepare(sql);
    return statement && statement->run();
}

} // namespace parvalo
