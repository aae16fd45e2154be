#include "entry/Bridge.h"

#include "model/Brand.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

#include <istream>

namespace parvalo::Bridge {
namespace {

constexpr int parseError = -32700;
constexpr int unknownMethod = -32601;
/// Room for the 1 MB of text that may be sent, however it is escaped.
constexpr qsizetype longestLine = 8 * 1024 * 1024;

const QStringList versions{u"2025-11-25"_s, u"2025-06-18"_s, u"2025-03-26"_s, u"2024-11-05"_s};

Json envelope(const Json& id, const QString& key, const Json& content)
{
    return Json::object({{u"jsonrpc"_s, "2.0"}, {u"id"_s, id}, {key, content}});
}

Json failure(const Json& id, int code, const char* message)
{
    return envelope(id, u"error"_s, Json::object({{u"code"_s, code}, {u"message"_s, message}}));
}

Json initialize(const Json& params)
{
    client = friendly(params[u"clientInfo"][u"name"].string().value_or(QString()));
    const QString asked = params[u"protocolVersion"].string().value_or(QString());
    return Json::object({
        {u"protocolVersion"_s, versions.contains(asked) ? asked : versions.first()},
        {u"serverInfo"_s, Json::object({{u"name"_s, Brand::name()}, {u"version"_s, Brand::version()}})},
        {u"capabilities"_s, Json::object({{u"tools"_s, Json::object()}})},
    });
}

Json textResult(const QString& text)
{
    return Json::object({{u"content"_s, Json::array({Json::object({{u"type"_s, "text"}, {u"text"_s, text}})})}});
}

Json callTool(const Json& params)
{
    try {
        return textResult(call(params[u"name"].string().value_or(QString()), params[u"arguments"]));
    } catch (const std::exception& error) {
        Json result = textResult(describe(error));
        result.set(u"isError"_s, true);
        return result;
    }
}

/// Nothing at the end of the input. A line that is too long is skipped and comes back empty.
std::optional<QByteArray> nextLine(std::streambuf& input)
{
    constexpr int end = std::streambuf::traits_type::eof();
    if (input.sgetc() == end)
        return {};
    QByteArray line;
    for (int byte = input.sbumpc(); byte != end && byte != '\n'; byte = input.sbumpc()) {
        if (line.size() <= longestLine)
            line.append(char(byte));
    }
    return line.size() > longestLine ? QByteArray() : line;
}

} // namespace

void serve(std::istream& input, const std::function<void(const QString&)>& reply, const std::stop_token& clientGone,
           const std::stop_token& inputEnded)
{
    while (!clientGone.stop_requested()) {
        const auto line = nextLine(*input.rdbuf());
        if (!line)
            return;
        // Nobody would read the answer, and a runaway expression would go on using a whole core. A client that ends
        // its input while its last request is under way is leaving, so that call stops too; one that ended it before
        // the request came to be answered, as a pipe does, still gets its answer.
        std::stop_source call;
        const auto stop = [&call] { call.request_stop(); };
        const std::stop_callback onGone(clientGone, stop);
        std::optional<std::stop_callback<decltype(stop)>> onEnd;
        if (input.rdbuf()->in_avail() <= 0 && !inputEnded.stop_requested())
            onEnd.emplace(inputEnded, stop);
        const CancellationScope scope(call.get_token());

        const auto message = Json::tryParse(*line);
        if (!message || !message->isObject())
            reply(failure({}, parseError, "Parse error").text());
        else if (const auto answer = respond(*message))
            reply(answer->text());
    }
}

std::optional<Json> respond(const Json& message)
{
    const Json* id = message.find(u"id");
    if (!id)
        return {};
    const auto success = [&](const Json& result) { return envelope(*id, u"result"_s, result); };
    const QString method = message[u"method"].string().value_or(QString());
    if (method == u"initialize")
        return success(initialize(message[u"params"]));
    if (method == u"ping")
        return success(Json::object());
    if (method == u"tools/list")
        return success(Json::object({{u"tools"_s, tools()}}));
    if (method == u"tools/call")
        return success(callTool(message[u"params"]));
    return failure(*id, unknownMethod, "Unknown method");
}

} // namespace parvalo::Bridge
