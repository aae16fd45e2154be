#pragma once

#include <QStringList>

namespace parvalo::LiveTools {

struct DiffRow {
    static constexpr QChar unchanged = u' ';
    static constexpr QChar removed = u'\u2212';
    static constexpr QChar inserted = u'+';

    QChar mark;
    QString line;

    bool operator==(const DiffRow&) const = default;
};

/// Cut at every kind of line break, with CR LF as one. A final line break is followed by an empty line.
QStringList lines(const QString& text);

/// Every line of both texts in reading order, with as few removed and inserted as can be. Between two unchanged lines
/// the removed ones come first. Can be cancelled.
QList<DiffRow> diff(const QString& first, const QString& second);

} // namespace parvalo::LiveTools
