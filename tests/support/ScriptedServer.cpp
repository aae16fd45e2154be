/*
 * Answers HTTP requests on the loopback interface with replies that a test has prepared. A thread
 * of its own accepts one connection at a time, reads the request, chooses a reply and closes the
 * connection. The test's thread adds replies and reads the recorded requests meanwhile, so the
 * queue, the standing replies and the record are touched only under the mutex. ScriptedModel
 * builds on this to stand in for a language model.
 */
#include "support/ScriptedServer.h"

#include "platform/base/Problem.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace parvalo {
namespace {

/// Answers false when the server is told to stop first.
bool waitToRead(int socket, const std::stop_token& stop)
{
    // Polling in short turns lets a stop request be noticed within about 10 milliseconds, though
    // no data ever arrives.
    constexpr int milliseconds = 10;
    for (pollfd watched{socket, POLLIN, 0}; !stop.stop_requested();) {
        // A connection closed by the other side counts as readable too; the read that follows then
        // returns 0.
        if (::poll(&watched, 1, milliseconds) > 0)
            return true;
    }
    return false;
}

bool readMore(int socket, QByteArray& bytes, const std::stop_token& stop)
{
    char buffer[65536];
    const ssize_t size = waitToRead(socket, stop) ? ::read(socket, buffer, sizeof buffer) : 0;
    // A failed read returns -1, and QByteArray takes a negative length to mean text up to a null
    // byte, so it is raised to 0.
    bytes.append(buffer, std::max<ssize_t>(size, 0));
    return size > 0;
}

std::optional<ScriptedServer::Request> readRequest(int socket, const std::stop_token& stop)
{
    const QByteArray blankLine = "\r\n\r\n";
    QByteArray bytes;
    // The head may arrive in pieces, and the last piece may already hold part of the body, which
    // is kept below.
    while (!bytes.contains(blankLine)) {
        if (!readMore(socket, bytes, stop))
            return {};
    }
    const qsizetype headSize = bytes.indexOf(blankLine);
    QStringList lines = QString::fromLatin1(bytes.first(headSize)).split(u"\r\n"_s);
    const QStringList opening = lines.takeFirst().split(u' ');

    ScriptedServer::Request request{opening.value(0), opening.value(1), {}, bytes.sliced(headSize + blankLine.size())};
    for (const QString& line : std::as_const(lines))
        request.headers.insert(line.section(u':', 0, 0).toLower(), line.section(u':', 1).trimmed());
    // Without a content-length the value reads as 0 and the body is whatever came along with the
    // head.
    while (request.body.size() < request.headers.value(u"content-length"_s).toLongLong()) {
        if (!readMore(socket, request.body, stop))
            return {};
    }
    return request;
}

void writeReply(int socket, const ScriptedServer::Reply& reply, const std::stop_token& stop)
{
    if (reply.hangs) {
        // Sends nothing and holds the connection until the client closes it or sends more, or the
        // server stops. Other clients wait meanwhile, since there is just one thread.
        waitToRead(socket, stop);
        return;
    }
    // Extra headers must each bring their own line end, because the blank line follows them
    // directly.
    const QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\nConnection: close\r\n"
                             + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n" + reply.extraHeaders
                             + "\r\n" + reply.body;
    ::send(socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
}

} // namespace

ScriptedServer::ScriptedServer()
    : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, so the system picks a free one and getsockname reports it. Test
    // programs can thus run side by side.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* const generic = reinterpret_cast<sockaddr*>(&local);
    if (::bind(m_listener, generic, size) != 0 || ::listen(m_listener, SOMAXCONN) != 0
        || ::getsockname(m_listener, generic, &size) != 0)
        throw Problem(u"The scripted server couldn’t listen."_s);
    m_port = ntohs(local.sin_port);
    // The thread starts last, when the socket listens and the port is known.
    m_thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

ScriptedServer::~ScriptedServer()
{
    // Assigning an empty thread asks the old one to stop and joins it. That has to come before the
    // listener is closed, which the thread still polls.
    m_thread = {};
    ::close(m_listener);
}

QString ScriptedServer::address() const
{
    return u"http://127.0.0.1:%1"_s.arg(m_port);
}

void ScriptedServer::reply(Reply reply)
{
    const std::lock_guard lock(m_mutex);
    m_queue.append(std::move(reply));
}

void ScriptedServer::always(const QString& target, Reply reply)
{
    const std::lock_guard lock(m_mutex);
    m_standing.insert(target, std::move(reply));
}

QList<ScriptedServer::Request> ScriptedServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void ScriptedServer::serve(const std::stop_token& stop)
{
    while (waitToRead(m_listener, stop)) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        // A request that breaks off, or is cut short by a stop, is neither recorded nor answered.
        if (const auto request = readRequest(socket, stop))
            writeReply(socket, replyTo(*request), stop);
        ::close(socket);
    }
}

ScriptedServer::Reply ScriptedServer::replyTo(const Request& request)
{
    const std::lock_guard lock(m_mutex);
    // Standing replies come first: they use up nothing in the queue and leave no trace in the
    // requests.
    if (m_standing.contains(request.target))
        return m_standing[request.target];
    // Recorded before the reply is written, so a client that has its answer can count on finding
    // its request here.
    m_requests.append(request);
    if (!m_queue.isEmpty())
        m_last = m_queue.takeFirst();
    // The last reply repeats once the queue is empty: with A and B queued, four requests get A, B,
    // B and B.
    return m_last;
}

ScriptedModel::ScriptedModel()
{
    // As a standing reply, the list of models never takes an answer meant for a conversation, nor
    // shows up in conversations.
    always(u"/v1/models"_s, {R"({"data":[{"id":"small"}]})"});
    m_before = LanguageModel::rename({address(), u"small"_s});
}

ScriptedModel::~ScriptedModel()
{
    // Puts back the model that was in use before, so later tests don't call a server that is gone.
    LanguageModel::rename(m_before);
}

QProcessEnvironment ScriptedModel::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Renaming the model reaches this process alone; a child process learns the address and name
    // from these variables.
    environment.insert(u"PARVALO_MODEL_URL"_s, address());
    environment.insert(u"PARVALO_MODEL"_s, u"small"_s);
    return environment;
}

void ScriptedModel::say(const QString& answer)
{
    // Json supplies the quotes and escapes, so the answer may hold quotes, line breaks or JSON of
    // its own.
    reply({R"({"choices":[{"finish_reason":"stop","message":{"content":)" + Json(answer).data() + "}}]}"});
}

QList<std::pair<QString, QString>> ScriptedModel::conversations() const
{
    QList<std::pair<QString, QString>> held;
    for (const Request& request : requests()) {
        // Each recorded request needs at least two messages, whose contents become the pair, in
        // the order of arrival.
        const Json::Array messages = request.json().requiredArray(u"messages");
        held.emplaceBack(messages.at(0).requiredString(u"content"), messages.at(1).requiredString(u"content"));
    }
    return held;
}

} // namespace parvalo
