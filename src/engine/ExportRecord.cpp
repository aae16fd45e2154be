/*
 * Keeps the history of finished runs as one JSON list in the settings, newest first. A new record
 * is built from a run's inputs and result folders, then put in front of the decoded history, which
 * is cut to its greatest length and encoded again. Reading is all or nothing: a single entry that
 * can't be read empties the whole list, so toJson and fromJson must change together.
 */
#include "engine/ExportRecord.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Problem.h"
#include "platform/base/Settings.h"
#include "platform/base/Uuid.h"

#include <QDirIterator>
#include <QUrl>

#include <cmath>

namespace parvalo {
namespace {

/// Dates are stored as seconds since the start of 2001.
constexpr qint64 referenceMilliseconds = 978'307'200'000;
// Keeps the arithmetic in fromJson within 64 bits: 1e14 seconds are 1e17 milliseconds, and a
// qint64 holds about 9.2e18.
constexpr double furthestSeconds = 1e14;

Json toJson(const ExportRecord& record)
{
    Json json = Json::object({
        {u"id"_s, Uuid::text(record.id)},
        {u"date"_s, double(record.date.toMSecsSinceEpoch() - referenceMilliseconds) / 1000},
        {u"title"_s, record.title},
        {u"job"_s, record.job.rawValue()},
        {u"count"_s, record.count},
        {u"folder"_s, QUrl::fromLocalFile(record.folder).toString(QUrl::FullyEncoded)},
        {u"bytes"_s, record.bytes},
    });
    // Left out when unknown, which fromJson accepts.
    if (record.input)
        json.set(u"input"_s, *record.input);
    return json;
}

std::optional<ExportRecord> fromJson(const Json& json)
{
    const auto id = Uuid::parse(json[u"id"].string().value_or(QString()));
    const auto seconds = json[u"date"].number();
    const auto title = json[u"title"].string();
    const auto job = Job::fromRawValue(json[u"job"].string().value_or(QString()));
    const auto count = json[u"count"].integer();
    const QUrl folder(json[u"folder"].string().value_or(QString()));
    const auto bytes = json[u"bytes"].integer();
    const auto input = json[u"input"].integer();
    // A missing folder is caught here too, since an empty QUrl isn't valid.
    if (!id || !title || !job || !count || !folder.isValid() || !bytes)
        return {};
    // An input that is null counts as unknown, but one of the wrong type rejects the record.
    if (!seconds || std::abs(*seconds) > furthestSeconds || (!input && !json[u"input"].isNull()))
        return {};
    // Rounding recovers the exact millisecond where the stored fraction has no exact binary form.
    const auto date = QDateTime::fromMSecsSinceEpoch(referenceMilliseconds + std::llround(*seconds * 1000));
    return ExportRecord{*id, date, *title, *job, *count, folder.toLocalFile(), *bytes, input};
}

} // namespace

QByteArray ExportRecord::inserting(const QByteArray& history) const
{
    // Dropping all but historyLength - 1 old records leaves room for this one. If the old history
    // can't be read, the new one starts with this record alone.
    return encode(QList{*this} + decode(history).mid(0, historyLength - 1));
}

QByteArray ExportRecord::encode(const QList<ExportRecord>& records)
{
    Json list = Json::array();
    for (const ExportRecord& record : records)
        list.append(toJson(record));
    return list.data();
}

QList<ExportRecord> ExportRecord::decode(const QByteArray& history)
{
    const Json list = Json::tryParse(history).value_or(Json());
    QList<ExportRecord> records;
    for (const Json& item : list.items()) {
        const auto record = fromJson(item);
        if (!record)
            return {};
        records.append(*record);
    }
    return records;
}

QList<ExportRecord> ExportRecord::stored()
{
    return decode(Settings::exports.value());
}

void ExportRecord::add(const QString& title, Job job, const QStringList& inputs, const QStringList& folders)
{
    if (folders.isEmpty() || !Settings::exportsEnabled.value())
        return;
    // The id and date aren't named, so they take their member defaults. Only the last folder is
    // remembered, though the bytes of all of them are added up.
    ExportRecord record{
        .title = title, .job = job, .count = inputs.size(), .folder = folders.last(), .input = sizeOf(inputs)};
    for (const QString& folder : folders)
        record.bytes += size(folder);
    try {
        // The record is inserted into the history that update hands over, not into a copy read
        // earlier.
        Settings::exports.update([&](const QByteArray& history) { return record.inserting(history); });
    } catch (const Problem&) {
        // The run has succeeded all the same.
    }
}

qint64 ExportRecord::sizeOf(const QStringList& files)
{
    qint64 total = 0;
    for (const QString& file : files)
        total += Files::size(file);
    return total;
}

// Counts hidden files and those in subfolders, but no symbolic links.
qint64 ExportRecord::size(const QString& folder)
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    // An empty path would make QDirIterator walk the current directory, so it counts as 0 bytes
    // instead.
    while (!folder.isEmpty() && files.hasNext())
        total += files.nextFileInfo().size();
    return total;
}

} // namespace parvalo
