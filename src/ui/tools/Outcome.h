#pragma once

#include <QHash>
#include <QStringList>

namespace parvalo {

/// What a finished job of a tool screen has made.
struct Outcome {
    struct Result {
        QString file;
        qint64 bytes;
    };

    static Outcome of(const QStringList& inputs, const QStringList& folders);

    /// What was made of that input, where the names leave no doubt about it.
    std::optional<Result> result(const QString& input) const;

    QString output;   ///< The last of the results folders.
    QStringList made; ///< The items in all of them, by name.
    qint64 inputBytes = 0;
    qint64 madeBytes = 0;
    QHash<QString, Result> after; ///< By stem.
};

} // namespace parvalo
