/*
 * Sorts chosen paths into accepted files grouped by kind, and counts what was turned away. The
 * constructor does the checking, and fromUrls() reduces URLs to local paths and goes through it.
 * One extension table serves classify(), suits() and extensions(), so they can't disagree. The
 * queries then work on the stored lists and groups without looking at the disk again.
 */
#include "files/Intake.h"

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"

#include <QHash>
#include <QSet>

namespace parvalo {
namespace {

// Extensions must be in lower case and parted by single spaces, as the lookups expect. Files and
// Checksums have no row: an extension found in none becomes Files.
constexpr std::pair<Job, QStringView> extensionsByKind[] = {
    {Job::image, u"png jpg jpeg tif tiff heic heif webp bmp"},
    {Job::pdf, u"pdf"},
    {Job::document, u"docx doc rtf odt"},
    {Job::csv, u"csv"},
    {Job::video, u"mp4 m4v mov mkv webm avi"},
    // Linux desktops, and every sound theme, name Ogg audio .oga.
    {Job::audio, u"wav aac m4a flac mp3 aif aiff ogg oga opus"},
    {Job::text, u"txt xml tsv md json log yaml yml js ts css html swift py sql srt vtt"},
};

bool takesEveryFile(Job job)
{
    return job == Job::files || job == Job::hash;
}

} // namespace

Intake::Intake(const QStringList& paths)
{
    QStringList distinct = paths;
    // Repeats go before the checks, so a bad path given twice is rejected once.
    duplicates = int(distinct.removeDuplicates());
    for (const QString& path : std::as_const(distinct)) {
        const auto info = Files::tryInfo(path);
        if (!info || !info->isRegular() || !Path::isText(path)) {
            ++rejected;
            continue;
        }
        urls.append(path);
        groups[classify(path)].append(path);
        bytes += info->size;
    }
}

Intake Intake::fromUrls(const QList<QUrl>& urls)
{
    QStringList paths;
    // A set, so that a remote address given twice counts as one rejection.
    QSet<QUrl> remote;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
        else
            remote.insert(url);
    }
    Intake intake(paths);
    intake.rejected += int(remote.size());
    return intake;
}

Job Intake::classify(const QString& path)
{
    static const QHash<QString, Job::Case> kinds = [] {
        QHash<QString, Job::Case> made;
        for (const Job job : Job::allCases()) {
            for (const QString& extension : extensions(job))
                made.insert(extension, job);
        }
        return made;
    }();
    return kinds.value(Path::extension(path).toLower(), Job::files);
}

bool Intake::suits(const QString& path, Job job)
{
    return Path::isText(path) && (takesEveryFile(job) || classify(path) == job);
}

QStringList Intake::extensions(Job job)
{
    for (const auto& [kind, list] : extensionsByKind) {
        if (kind == job)
            return list.toString().split(u' ');
    }
    return {};
}

bool Intake::allows(Job job) const
{
    // With images and PDFs mixed and no scope, kind() is empty and equals no job, so only Files
    // and Checksums are allowed.
    return urls.isEmpty() || takesEveryFile(job) || kind() == job;
}

QStringList Intake::suiting(Job job) const
{
    if (takesEveryFile(job))
        return urls;
    return groups.contains(job) ? groups.at(job) : QStringList();
}

std::optional<Job> Intake::kind() const
{
    if (!scope && groups.size() == 1)
        return groups.begin()->first;
    return scope;
}

QString Intake::descriptor() const
{
    return u"%1 · %2"_s.arg(Numbers::counted(urls.size(), u"file"), Numbers::byteCount(bytes));
}

} // namespace parvalo
