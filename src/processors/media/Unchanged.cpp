/*
 * Compares the size and modification time of each file before and after the work, and fails with
 * the first file that differs.
 */
#include "processors/media/Unchanged.h"

#include "platform/base/Files.h"
#include "platform/base/Problem.h"

namespace parvalo::Media {
namespace {

/// What a writer can't help changing. Nothing for a file that is gone.
std::optional<std::pair<qint64, QDateTime>> stampOf(const QString& file)
{
    const auto info = Files::tryInfo(file);
    return info ? std::optional(std::pair(info->size, info->modified)) : std::nullopt;
}

} // namespace

void whileUnchanged(const QStringList& files, const std::function<void()>& work)
{
    // The stamps are taken before the work starts and share the order of the files. A file that is
    // missing both times counts as unchanged, since two empty stamps are equal.
    QList<std::optional<std::pair<qint64, QDateTime>>> stamps;
    for (const QString& file : files)
        stamps.append(stampOf(file));
    const auto failIfChanged = [&] {
        for (qsizetype index = 0; index < files.size(); ++index) {
            if (stampOf(files[index]) != stamps[index])
                throw Files::changedWhileRead(files[index]);
        }
    };
    try {
        work();
    } catch (const Problem&) {
        // When a file did change, this throws in place of the caught Problem. Exceptions of other
        // types pass through without the check.
        failIfChanged();
        throw;
    }
    failIfChanged();
}

} // namespace parvalo::Media
