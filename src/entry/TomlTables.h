#pragma once

#include <QStringList>

#include <optional>

namespace parvalo {

struct LineRange {
    qsizetype start;
    qsizetype count;
};

/// The lines of the table [mcp_servers.<name>] with its sub-tables, less the blank lines and comments that follow it.
std::optional<LineRange> tomlRange(const QStringList& lines, const QString& name);
/// The text of those lines.
std::optional<QString> tomlBlock(const QString& text, const QString& name);

} // namespace parvalo
