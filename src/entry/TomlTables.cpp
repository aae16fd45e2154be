/*
 * Finds one server's table in TOML text by comparing line after line, without parsing the values,
 * so that its lines can be cut out exactly as they were written.
 */
#include "entry/TomlTables.h"

#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo {
namespace {

/// Without quotes, since [a."b"] is the table [a.b] and a file must not hold it twice.
std::optional<QString> tableKey(const QString& line)
{
    const QString trimmed = Unicode::trimSpaces(line);
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0)
        return {};
    return Unicode::trimSpaces(trimmed.sliced(1, close - 1)).remove(u'"').remove(u'\'');
}

bool isBlankOrComment(const QString& line)
{
    const QString trimmed = Unicode::trimWhiteSpace(line);
    return trimmed.isEmpty() || trimmed.startsWith(u'#');
}

} // namespace

std::optional<LineRange> tomlRange(const QStringList& lines, const QString& name)
{
    const QString header = u"mcp_servers."_s + name;
    // A line that is no table header projects to an empty optional, which never equals the wanted
    // one.
    const auto start = std::ranges::find(lines, std::optional(header), tableKey);
    if (start == lines.end())
        return {};
    // The dot matters: for "web", [mcp_servers.web.env] belongs to the range while
    // [mcp_servers.web2] ends it.
    auto end = std::find_if(start, lines.end(), [&](const QString& line) {
        const auto key = tableKey(line);
        return key && key != header && !key->startsWith(header + u'.');
    });
    // This stops at the header line at the latest, which is neither blank nor a comment.
    while (isBlankOrComment(*(end - 1)))
        --end;
    return LineRange{start - lines.begin(), end - start};
}

std::optional<QString> tomlBlock(const QString& text, const QString& name)
{
    const QStringList lines = text.split(u'\n');
    const auto range = tomlRange(lines, name);
    return range ? std::optional(lines.sliced(range->start, range->count).join(u'\n')) : std::nullopt;
}

} // namespace parvalo
