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

    static const QList<Job>& allCases();
    static std::optional<Job> fromRawValue(QStringView title);
    /// The title.
    QString rawValue() const;

    Tint tint() const;
    /// The MIME types that a file picker offers. "audio/*" is a whole family, application/octet-stream any file.
    QStringList types() const;
    /// The name of its symbol.
    QString icon() const;
    /// What the tools for it do, in a few words; empty for checksums, which have no board of their own.
    QString description() const;
    /// A change to try on a workflow of this kind.
    QString example() const;
    /// What its files are called in a sentence, in the plural.
    QString noun() const;
    /// Whether its workflows must end with an output step, which says what is written.
    bool needsOutput() const;

private:
    Case m_case;
};

inline size_t qHash(Job job, size_t seed = 0)
{
    return seed ^ Job::Case(job);
}

} // namespace parvalo
