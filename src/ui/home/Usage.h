#pragma once

#include "engine/ExportRecord.h"

#include <QHash>

#include <array>

// What the boards make of the export history.
namespace parvalo {

/// How often a tool or workflow ran, and what it did to the size of the files.
struct Usage {
    /// By title.
    static QHash<QString, Usage> from(const QList<ExportRecord>& records);
    /// "−13% avg" for a saving worth the mention, else "3× used".
    std::optional<QString> badge() const;

    int runs = 0;
    std::optional<double> change; ///< −0.25 when the results were a quarter smaller.
};

/// Today and the six days before it.
struct Week {
    static constexpr int days = 7;
    static Week from(const QList<ExportRecord>& records, const QDateTime& now);

    qint64 files = 0;
    qint64 saved = 0;                  ///< Bytes.
    std::array<qint64, days> perDay{}; ///< Files, with today last.
};

} // namespace parvalo
