#pragma once

#include "platform/base/Literals.h"
#include "platform/base/Tint.h"

#include <QStringList>

#include <optional>

namespace parvalo {

/// The kind of file a workflow runs on. It is stored by its title, and can be switched on like an enumeration.
class Job {
public:
    enum Case : quint8 { image, pdf, text, csv, files, hash, audio, video, document };
    static constexpr size_t count = document + 1;

    constexpr Job(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    /// What the table in Job.cpp holds for one case. The accessors read their case's row, so a new fact is a field
    /// and a line.
    struct Row {
        Case job;
        QStringView title;
        Tint tint;
        QStringView types;
        QStringView icon;
        QStringView description;
        QStringView example;
        QStringView noun = u"files";
        bool needsOutput = false;
    };

    static const QList<Job>& allCases();
    static std::optional<Job> fromRawValue(QStringView title);
    /// The title.
    QString rawValue() const { return row().title.toString(); }

    Tint tint() const { return row().tint; }
    /// The MIME types that a file picker offers. "audio/*" is a whole family, application/octet-stream any file.
    QStringList types() const;
    /// The name of its symbol.
    QString icon() const { return row().icon.toString(); }
    /// What the tools for it do, in a few words; empty for checksums, which have no board of their own.
    QString description() const { return row().description.toString(); }
    /// A change to try on a workflow of this kind.
    QString example() const { return row().example.toString(); }
    /// What its files are called in a sentence, in the plural.
    QString noun() const { return row().noun.toString(); }
    /// Whether its workflows must end with an output step, which says what is written.
    bool needsOutput() const { return row().needsOutput; }

private:
    const Row& row() const;

    Case m_case;
};

inline size_t qHash(Job job, size_t seed = 0)
{
    return seed ^ Job::Case(job);
}

} // namespace parvalo
