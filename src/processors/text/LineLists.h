#pragma once

#include <QStringList>

/// What the line steps make of the whole list of a text's lines, for eachLine(); and two that number or gather them.
namespace parvalo::TextTools {

QStringList reversed(QStringList lines);
QStringList shuffled(QStringList lines);
/// As many as there are, up to the count.
QStringList firstLines(const QStringList& lines, qint64 count);
QStringList lastLines(const QStringList& lines, qint64 count);
/// Each distinct line once, after the number of times it occurs: the commonest first, and equals in canonical order.
QStringList repeats(const QStringList& lines);
/// One blank line for each run of them.
QStringList collapsedBlanks(const QStringList& lines);
/// The lines that aren't blank, on one line.
QStringList joinedWithCommas(QStringList lines);
/// Each piece between commas that isn't blank, trimmed, on a line of its own.
QStringList splitAtCommas(const QStringList& lines);

/// "1. " before the first line, and so on.
QString numbered(const QString& text);
/// The lines as a JSON array of strings.
QString jsonArray(const QString& text);

} // namespace parvalo::TextTools
