/*
 * Stores the watch rules as JSON and works out which files of a watched folder are due. A file is
 * known by a key made of its name, size and time of change. `pending` leaves out files whose key
 * is in the caller's `seen` set, and `current` makes such keys for what is already there, so both
 * must build them the same way.
 */
#include "entry/WatchRule.h"

#include "files/Intake.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Uuid.h"

namespace parvalo {
namespace {

QStringList visibleItems(const WatchRule& rule)
{
    // A folder that can't be listed looks like an empty one to the callers.
    try {
        QStringList items = Files::list(rule.path);
        items.removeIf([](const QString& item) { return Path::name(item).startsWith(u'.'); });
        return items;
    } catch (const Problem&) {
        return {};
    }
}

QString keyOf(const QString& file, const Files::Info& info)
{
    // The key holds no folder, so it only means something within one rule. The time is in whole
    // seconds.
    return u"%1|%2|%3"_s.arg(Path::name(file), QString::number(info.isRegular() ? info.size : 0),
                             QString::number(info.modified.toSecsSinceEpoch()));
}

} // namespace

QByteArray WatchRule::encode(const QList<WatchRule>& rules)
{
    Json list = Json::array();
    for (const auto& [id, path, workflow, enabled] : rules)
        list.append(Json::object(
            {{u"id"_s, Uuid::text(id)}, {u"path"_s, path}, {u"workflow"_s, workflow}, {u"enabled"_s, enabled}}));
    return list.data();
}

QList<WatchRule> WatchRule::decode(const QByteArray& data)
{
    const Json list = Json::tryParse(data).value_or(Json());
    QList<WatchRule> rules;
    for (const Json& item : list.items()) {
        const auto id = Uuid::parse(item[u"id"].string().value_or(QString()));
        const auto path = item[u"path"].string();
        const auto workflow = item[u"workflow"].string();
        const auto enabled = item[u"enabled"].boolean();
        // One bad entry discards the whole list, rather than returning some of the rules.
        if (!id || !path || !workflow || !enabled)
            return {};
        rules.append({*id, *path, *workflow, *enabled});
    }
    return rules;
}

std::optional<QString> WatchScan::key(const QString& file)
{
    const auto info = Files::tryInfo(file);
    return info ? std::optional(keyOf(file, *info)) : std::nullopt;
}

QStringList WatchScan::pending(const WatchRule& rule, const Recipe& recipe, const QSet<QString>& seen,
                               std::chrono::milliseconds settle, const QDateTime& now)
{
    QStringList files;
    for (const QString& file : visibleItems(rule)) {
        const auto info = Files::tryInfo(file);
        if (!info || !info->isRegular() || !Intake::suits(file, recipe.job))
            continue;
        // With a settle time of 2000 ms, a file changed 1500 ms ago waits for a later scan. A time
        // in the future gives a negative age, so that file waits too.
        if (info->modified.msecsTo(now) >= settle.count() && !seen.contains(keyOf(file, *info)))
            files.append(file);
    }
    return files;
}

QSet<QString> WatchScan::current(const WatchRule& rule)
{
    QSet<QString> keys;
    // Unlike `pending`, this also counts subfolders, files that don't suit the workflow and files
    // changed just now.
    for (const QString& item : visibleItems(rule)) {
        if (const auto itemKey = key(item))
            keys.insert(*itemKey);
    }
    return keys;
}

} // namespace parvalo
