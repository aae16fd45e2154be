/*
 * Compares the file types that the desktop entry offers with those that the MIME database gives
 * for the extensions that Intake sorts.
 */
#include "support/Support.h"

#include "files/Intake.h"

#include <QFile>
#include <QMimeDatabase>

namespace parvalo {
namespace {

QStringList offeredTypes()
{
    QFile entry(DESKTOP_ENTRY_FILE);
    EXPECT_TRUE(entry.open(QIODevice::ReadOnly));
    for (const QByteArray& line : entry.readAll().split('\n')) {
        // The key with its equals sign is nine characters long, hence the sliced(9) below. Empty
        // parts are skipped because such a list usually ends in a semicolon.
        if (line.startsWith("MimeType="))
            return QString::fromUtf8(line.sliced(9)).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

TEST(DesktopEntry, OffersTheApplicationForEachKindOfFileThatItSortsAndNotForAnyFile)
{
    // To the MIME database a ".ts" file is MPEG video or a translation, never the TypeScript that it is to us.
    const QStringList notOurs{u"ts"_s};
    const QStringList offered = offeredTypes();
    const QMimeDatabase database;
    for (const Job job : Job::allCases()) {
        for (const QString& extension : Intake::extensions(job)) {
            // Goes by the extension alone, so the file needn't exist.
            const QMimeType type = database.mimeTypeForFile(u"file."_s + extension, QMimeDatabase::MatchExtension);
            // An extension that the database doesn't know gets the default type,
            // application/octet-stream, which must not be offered, as the last check says.
            if (type.isDefault() || notOurs.contains(extension))
                continue;
            // The entry may use an alias where the database returns its main name, so either
            // counts.
            const bool listed = offered.contains(type.name()) || std::ranges::any_of(type.aliases(), [&](auto& alias) {
                                    return offered.contains(alias);
                                });
            EXPECT_TRUE(listed) << qPrintable(extension + u' ' + type.name());
        }
    }
    EXPECT_FALSE(offered.contains(u"application/octet-stream"_s));
}

} // namespace
} // namespace parvalo
