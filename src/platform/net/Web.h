#pragma once

#include <QList>
#include <QUrl>

#include <chrono>
#include <optional>

namespace parvalo::Web {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct Request {
    QUrl address;
    Headers headers;
    std::optional<QByteArray> json;    ///< With it the request is a POST, without it a GET.
    std::chrono::milliseconds timeout; ///< How long nothing may happen.
};

struct Response {
    int status = 0; ///< 0 when what came back wasn't HTTP.
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
};

/// Waits for the response, so it is not for the interface thread. Certificates are verified, and a redirect is returned
/// rather than followed, so that the headers reach nobody else. Throws a Problem when no response comes, or Cancelled.
Response send(const Request& request);

/// Whether the address names this computer by "localhost" or by a loopback number.
bool isLoopback(const QUrl& address);

} // namespace parvalo::Web
