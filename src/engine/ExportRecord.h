#pragma once

#include "model/Job.h"

#include <QDateTime>
#include <QUuid>

namespace parvalo {

/// One successful run, as the history remembers it. It holds no contents and no names of inputs.
struct ExportRecord {
    static constexpr qsizetype historyLength = 30;

    /// The stored history with this record in front.
    QByteArray inserting(const QByteArray& history) const;
    static QByteArray encode(const QList<ExportRecord>& records);
    /// Newest first. One unreadable record makes the history empty.
    static QList<ExportRecord> decode(const QByteArray& history);
    /// The history as it is stored now.
    static QList<ExportRecord> stored();
    /// Measures a run and adds it to the stored history, unless the person switched that off. Safe on any thread.
    static void add(const QString& title, Job job, const QStringList& inputs, const QStringList& folders);

    /// The bytes of the files. What can't be measured counts 0.
    static qint64 sizeOf(const QStringList& files);
    /// The bytes of every regular file below the folder.
    static qint64 size(const QString& folder);

    bool operator==(const ExportRecord&) const = default;

    QUuid id = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTime();
    QString title;
    Job job = Job::files;
    qint64 count = 0;
    QString folder;
    qint64 bytes = 0;
    std::optional<qint64> input;
};

} // namespace parvalo
