#pragma once

#include "processors/pdf/PDFForms.h"
#include "ui/kit/Background.h"
#include "ui/tools/ToolOptions.h"

#include <QMap>
#include <QObject>

namespace parvalo {

/// What a tool screen shows of one file. All but the bytes are absent until they have been read, and where the screen
/// has no use for them.
struct FileFacts {
    qint64 bytes = 0;
    bool isRead = false;
    std::optional<int> pageCount; ///< Also absent when the PDF can't be opened.
    QList<QSizeF> pageSizes;      ///< As shown. Empty for a page that can't be read.
    QList<PDFForms::Field> fields;
    std::optional<double> seconds;
    std::optional<QSize> pixels;
};

/// How often the terms occur on each page that has any, by its number from 1.
using MatchTable = QMap<int, int>;

/// Reads a tool screen's files in the background and keeps what it learns, so that no redraw opens one.
class Survey : public QObject {
    Q_OBJECT

public:
    struct Rename {
        QString old;
        QString new_;
    };

    explicit Survey(ToolScreen screen);

    /// Starts whatever these files and options make necessary.
    void follow(const QStringList& files, const ToolOptions& options);

    FileFacts facts(const QString& file) const { return m_facts.value(file); }
    qint64 bytes() const;
    int pageCount() const;

    // Redact PDF. It is the run's own search.
    static MatchTable matches(const QString& file, const QStringList& terms);
    /// Nothing until the file has been searched for the present terms.
    std::optional<MatchTable> matchesIn(const QString& file) const;
    int matchCount() const;

    // Batch Rename.
    /// Of the file at that place. Until its new name is known, that is the old one.
    Rename rename(qsizetype index) const;
    qsizetype changingNames() const;

Q_SIGNALS:
    void changed();

private:
    void readFacts();
    void search();
    void planNames();

    const ToolScreen m_screen;
    QStringList m_files;
    ToolOptions m_options;
    QHash<QString, FileFacts> m_facts;
    QHash<QString, MatchTable> m_matches;
    QHash<QString, QString> m_newNames;
    Background m_reading;
    Background m_planning;
};

} // namespace parvalo
