/*
 * Makes one HTTP exchange while the calling thread waits in an event loop of its own. A normal
 * finish, a timeout, a stop request and an oversized body all end that same loop, so send tells
 * them apart afterwards, in a fixed order: cancellation, quitting, size, transport. Only then does
 * it return status and body, and an HTTP error status is returned, not thrown.
 */
#include "platform/net/Web.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <algorithm>

namespace parvalo::Web {
namespace {

constexpr qint64 largestResponse = 32 * 1024 * 1024;

bool isSafeInHeader(char byte)
{
    // Printable ASCII, 32 to 126. Line breaks, tabs and the bytes of non-ASCII letters all fail.
    return byte >= ' ' && byte <= '~';
}

QNetworkRequest networkRequest(const Request& request)
{
    QNetworkRequest made(request.address);
    made.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    made.setTransferTimeout(int(request.timeout.count()));
    if (request.json)
        made.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    for (const auto& [name, value] : request.headers) {
        // A line break would start a header of its own. The value may be a secret, so it isn't quoted.
        if (!std::ranges::all_of(value, isSafeInHeader))
            throw Problem(u"The key contains characters that can’t be sent. Paste it again."_s);
        made.setRawHeader(name, value);
    }
    return made;
}

/// Errors that the server's own status caused, or a reply that isn't HTTP, are for the caller to word.
void checkTransport(const QNetworkReply& reply)
{
    switch (reply.error()) {
    case QNetworkReply::NoError: return;
    // A transfer timeout can arrive as a cancelled operation. The aborts that send makes itself
    // don't get this far, as it checks for them first.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError: throw Problem(u"The request timed out."_s);
    case QNetworkReply::HostNotFoundError: throw Problem(u"The server couldn’t be found. Check your connection."_s);
    case QNetworkReply::ConnectionRefusedError: throw Problem(u"Could not connect to the server."_s);
    case QNetworkReply::RemoteHostClosedError: throw Problem(u"The network connection was lost."_s);
    case QNetworkReply::SslHandshakeFailedError:
        throw Problem(u"A secure connection to the server couldn’t be made."_s);
    default:
        // Qt numbers network and proxy errors below ContentAccessDenied, and those caused by the
        // server's status from there on. A 404 therefore passes, and the caller sees its status
        // and body.
        if (reply.error() < QNetworkReply::ContentAccessDenied)
            throw Problem(u"The request couldn’t be sent: %1."_s.arg(reply.errorString()));
    }
}

} // namespace

Response send(const Request& request)
{
    checkCancellation();
    QEventLoop loop;
    QNetworkAccessManager manager;
    // A proxy would take a loopback address for its own machine.
    if (isLoopback(request.address))
        manager.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest made = networkRequest(request);
    QNetworkReply* reply = request.json ? manager.post(made, *request.json) : manager.get(made);

    bool isTooLarge = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        // Nothing is read until the end, so the bytes available are the whole body so far. The
        // flag is set before the abort and lets it happen only once.
        if (reply->bytesAvailable() > largestResponse && !std::exchange(isTooLarge, true))
            reply->abort();
    });
    // The callback runs on whichever thread requests the stop, or right here if that has already
    // happened. Queuing the abort moves it to the reply's thread and holds it until the loop runs,
    // so the quit isn't lost. Being declared last, the callback is unregistered before the manager
    // and its reply are destroyed.
    const std::stop_callback onCancel(
        currentStopToken(), [reply] { QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection); });
    loop.exec();

    checkCancellation();
    // Quitting the application ends the event loops of its threads.
    if (!reply->isFinished())
        throw Cancelled();
    if (isTooLarge)
        throw Problem(u"The server’s answer was too large."_s);
    checkTransport(*reply);
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

bool isLoopback(const QUrl& address)
{
    // No name is looked up. Any host name other than "localhost" makes a null QHostAddress, which
    // isn't loopback, even if it would resolve to this computer.
    return address.host() == u"localhost" || QHostAddress(address.host()).isLoopback();
}

} // namespace parvalo::Web
