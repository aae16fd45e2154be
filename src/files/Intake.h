#pragma once

#include "model/Job.h"

#include <QUrl>

#include <map>

namespace parvalo {

/// Chosen files, checked and grouped by kind.
struct Intake {
    Intake() = default;
    /// Refuses what isn't a regular file, and names that aren't text: the libraries and programs that do the work
    /// can't be handed those.
    explicit Intake(const QStringList& paths);
    /// What isn't a local file is refused.
    static Intake fromUrls(const QList<QUrl>& urls);

    /// By the extension alone. No file is ever of the Checksums kind.
    static Job classify(const QString& path);
    /// Whether a workflow of that kind can run on the file. Files and Checksums take every file whose name is text.
    static bool suits(const QString& path, Job job);
    /// The extensions that classify() gives that kind for, in lower case.
    static QStringList extensions(Job job);

    bool allows(Job job) const;
    /// The accepted files that a workflow of that kind can run on.
    QStringList suiting(Job job) const;
    /// The scope, or else the kind of the only group.
    std::optional<Job> kind() const;
    /// "3 files · 1.2 MB"
    QString descriptor() const;

    QStringList urls; ///< The paths of the accepted files, in the order given, each once.
    std::map<Job, QStringList> groups;
    qint64 bytes = 0;
    int rejected = 0;
    int duplicates = 0;       ///< Paths given again after their first time, which count once.
    std::optional<Job> scope; ///< The one kind that the person narrowed it to.
};

} // namespace parvalo
