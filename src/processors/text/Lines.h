#pragma once

#include <QStringList>

#include <functional>

namespace parvalo::TextTools {

/// Line mode: cuts the text at LF, CR and CR LF, and joins the changed list with LF. A final line break makes no
/// line of its own, and is kept unless no line is left. An empty text is one empty line.
/// The lines borrow their characters from the text, so they must not be kept beyond the call.
QString eachLine(const QString& text, const std::function<QStringList(QStringList)>& transform);
/// Line mode for an operation that changes each line by itself.
QString mapLines(const QString& text, const std::function<QString(QStringView)>& change);
/// Line mode that takes the spaces and tabs off both ends of each line.
QString trimLines(const QString& text);
/// Line mode for an operation that only drops lines.
QString keepLines(const QString& text, const std::function<bool(QStringView)>& isKept);

} // namespace parvalo::TextTools

namespace parvalo::TextExtras {

/// The line laid out greedily in lines of at most `width` characters. A longer word is not broken.
QStringList wrap(const QString& line, qsizetype width);
/// Each paragraph as one line, with a blank line between paragraphs.
QString unwrap(const QString& text);

} // namespace parvalo::TextExtras
