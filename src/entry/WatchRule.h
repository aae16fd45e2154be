#pragma once

#include "model/Recipe.h"

#include <QDateTime>
#include <QSet>

#include <chrono>

namespace parvalo {

/// A folder, and the workflow that its new files run through.
struct WatchRule {
    static QByteArray encode(const QList<WatchRule>& rules);
    /// Empty when any of them can't be read.
    static QList<WatchRule> decode(const QByteArray& data);

    bool operator==(const WatchRule&) const = default;

    QUuid id;
    QString path;
    QString workflow; ///< Its title.
    bool enabled = true;
};

namespace WatchScan {

/// "name|size|modified": a file runs again when any of these changes.
std::optional<QString> key(const QString& file);
/// The files that suit the workflow, haven't been taken and haven't changed for `settle`, in the order of their names.
QStringList pending(const WatchRule& rule, const Recipe& recipe, const QSet<QString>& seen,
                    std::chrono::milliseconds settle, const QDateTime& now);
/// The keys of everything in the folder now.
QSet<QString> current(const WatchRule& rule);

} // namespace WatchScan
} // namespace parvalo
