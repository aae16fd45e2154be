/*
 * Connects the program to AI assistants by reading and editing their settings files, in JSON or,
 * for codex, in TOML. read() fetches the text, status() compares its entry with the wanted
 * command, edited() returns the new text without touching the disk, and apply() writes it.
 * Assistants without a settings file here are set up by hand with the text of manual(). Edits keep
 * the other servers, and JSON that can't be edited without loss is refused.
 */
#include "entry/Assistant.h"

#include "entry/Quoting.h"
#include "entry/TomlTables.h"
#include "model/Brand.h"
#include "model/Cases.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace parvalo {
namespace {

using Status = Assistant::Status;

// rawValue() and title() use the case as an index into this table, so the rows must follow the
// order of the enum. The assertion below it stops the build otherwise.
constexpr Cases::Name<Assistant> names[] = {
    {Assistant::claudeDesktop, u"claudeDesktop", u"Claude Desktop"},
    {Assistant::codex, u"codex", u"Codex"},
    {Assistant::antigravity, u"antigravity", u"Antigravity"},
    {Assistant::claudeCode, u"claudeCode", u"Claude Code"},
    {Assistant::cursor, u"cursor", u"Cursor"},
};
static_assert(Cases::holdsEachCaseInOrder<Assistant>(names, &Cases::Name<Assistant>::value));

/// What an earlier form of the program called its entry.
const QString legacyName = u"fennick"_s;
const QString serversKey = u"mcpServers"_s;
// Completes two sentences, in jsonStatus() and edited(), so it has to read well after both.
const QString leftAlone = u"isn't valid JSON, so it's left alone. Use Copy setup instead."_s;

QString configurationFolder(const QString& home)
{
    // QStandardPaths knows only the current user's folder, which may lie outside the home. Any
    // other home gets the usual place, so `/tmp/h` gives `/tmp/h/.config`.
    if (home == QDir::homePath())
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return Path::join(home, u".config"_s);
}

/// Nothing when an edit would destroy something that the file holds.
std::optional<Json> editableJson(const QString& text)
{
    const auto json = Json::tryParse(text);
    const Json* servers = json ? json->find(serversKey) : nullptr;
    // A missing server list is fine, as editedJson() adds one. A list of another type, such as an
    // array, is refused because rebuilding it as an object would lose its content.
    return json && json->isObject() && (!servers || servers->isObject()) ? json : std::nullopt;
}

Status jsonStatus(const QString& text, const QString& command)
{
    const auto json = editableJson(text);
    if (!json)
        return {Status::unreadable, u"The file "_s + leftAlone};
    const Json& servers = (*json)[serversKey];
    // An entry under the current name decides alone. The legacy name is looked at only when there
    // is none, and then asks for an update.
    if (const Json& entry = servers[Brand::command()]; entry.isObject())
        return {entry[u"command"].string() == command ? Status::connected : Status::outdated};
    return {servers.find(legacyName) ? Status::outdated : Status::notConnected};
}

QString editedJson(Json settings, const QString& command, bool add)
{
    // Starts from the servers already there and removes both names before adding, so repeated
    // edits leave one entry. With `add` false the same steps disconnect the assistant.
    Json servers = Json::object(settings[serversKey].members());
    servers.remove(legacyName);
    servers.remove(Brand::command());
    if (add)
        servers.set(Brand::command(), Json::object({{u"command"_s, command}, {u"args"_s, QStringList{u"--mcp"_s}}}));
    settings.set(serversKey, servers);
    // The whole file is laid out anew, so its keys may change their order.
    return settings.text({.pretty = true, .sortedKeys = true}) + u'\n';
}

/// A JSON string is a TOML string too.
QString tomlCommandLine(const QString& command)
{
    return u"command = "_s + Json(command).text();
}

Status tomlStatus(const QString& text, const QString& command)
{
    if (const auto block = tomlBlock(text, Brand::command()))
        return {block->contains(tomlCommandLine(command)) ? Status::connected : Status::outdated};
    return {tomlBlock(text, legacyName) ? Status::outdated : Status::notConnected};
}

QString editedToml(const QString& text, const QString& command, bool add)
{
    QStringList lines = text.split(u'\n');
    // The range is looked up anew for each name, because removing the first block shifts the lines
    // after it.
    for (const QString& name : {Brand::command(), legacyName}) {
        if (const auto range = tomlRange(lines, name))
            lines.remove(range->start, range->count);
    }
    // Trailing blank lines go first, so that repeated edits don't pile them up. Text ending in `a
    // = 1` and two blank lines gets exactly one before the new table, and an empty file gets none.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (add) {
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append({u"[mcp_servers.%1]"_s.arg(Brand::command()), tomlCommandLine(command), uR"(args = ["--mcp"])"_s});
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

const QList<Assistant>& Assistant::allCases()
{
    static const QList<Assistant> cases = Cases::all<Assistant>();
    return cases;
}

QString Assistant::rawValue() const
{
    return names[m_case].rawValue.toString();
}

QString Assistant::title() const
{
    return names[m_case].title.toString();
}

std::optional<QString> Assistant::file(const QString& home) const
{
    switch (m_case) {
    case claudeDesktop: return Path::join(configurationFolder(home), u"Claude/claude_desktop_config.json"_s);
    case codex: return Path::join(home, u".codex/config.toml"_s);
    case antigravity: return Path::join(home, u".gemini/config/mcp_config.json"_s);
    // No file means that the program can't edit the settings itself.
    case claudeCode:
    case cursor: return {};
    }
    return {};
}

bool Assistant::installed(const QString& home) const
{
    const auto settings = file(home);
    // Without a settings file there is nothing to check, so the assistant counts as installed. For
    // antigravity the outer folder is enough; apply() creates the inner one.
    return !settings
           || Files::isFolder(m_case == antigravity ? Path::join(home, u".gemini"_s) : Path::parent(*settings));
}

std::optional<QString> Assistant::read(const QString& home) const
{
    const auto settings = file(home);
    // Only a file that doesn't exist counts as absent. Other errors go on to readText(), because
    // edited() treats absent as empty and would start a new file.
    if (!settings || (::access(QFile::encodeName(*settings), F_OK) != 0 && errno == ENOENT))
        return {};
    return Files::readText(*settings);
}

QString Assistant::manual(const QString& command) const
{
    if (m_case == claudeCode)
        return u"claude mcp add %1 -- %2 --mcp"_s.arg(Brand::command(), shellQuoted(command));
    return uR"({
  "mcpServers": {
    %1: { "command": %2, "args": ["--mcp"] }
  }
})"_s.arg(Json(Brand::command()).text(), Json(command).text());
}

Status Assistant::status(const std::optional<QString>& text, const QString& command) const
{
    if (!text || text->isEmpty())
        return {Status::notConnected};
    return m_case == codex ? tomlStatus(*text, command) : jsonStatus(*text, command);
}

Status Assistant::statusIn(const QString& home, const QString& command) const
{
    try {
        return status(read(home), command);
    } catch (const Problem& problem) {
        // A Problem while reading becomes a status with its reason, so one bad file doesn't keep
        // the caller from showing the others.
        return {Status::unreadable, problem.errorDescription};
    }
}

QString Assistant::edited(const std::optional<QString>& present, const QString& command, bool add) const
{
    const QString text = present.value_or(QString());
    if (m_case == codex)
        return editedToml(text, command, add);
    // Blank text isn't valid JSON, so it starts from an empty object instead of being refused.
    const auto settings = Unicode::trimWhiteSpace(text).isEmpty() ? Json::object() : editableJson(text);
    // Throwing here leaves the file as it was, since nothing is written before apply().
    if (!settings)
        throw Problem(u"%1's settings file %2"_s.arg(title(), leftAlone));
    return editedJson(*settings, command, add);
}

void Assistant::apply(const QString& text, const QString& file)
{
    Files::createFolders(Path::parent(file));
    const QString backup = file + u".before-"_s + legacyName;
    // The backup is made before the first replacement and never overwritten, so later edits can't
    // push out the oldest copy. A new file has nothing to back up.
    if (QFile::exists(file) && !Files::exists(backup))
        Files::copy(file, backup);
    Files::replace(file, text.toUtf8());
}

} // namespace parvalo
