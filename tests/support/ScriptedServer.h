#pragma once

#include "platform/base/Json.h"
#include "platform/net/LanguageModel.h"

#include <QHash>
#include <QProcessEnvironment>

#include <mutex>
#include <thread>

namespace parvalo {

/// A web server on loopback that answers as it is told and remembers what it was asked. It has a thread of its own, so
/// it also serves a test that is waiting, or a program that the test started.
class ScriptedServer {
public:
    struct Request {
        QString method;
        QString target;                  ///< The path and the query.
        QHash<QString, QString> headers; ///< By their names in lower case.
        QByteArray body;

        Json json() const { return Json::parse(body); }
    };

    struct Reply {
        QByteArray body;
        int status = 200;
        QByteArray extraHeaders; ///< Whole lines.
        bool hangs = false;      ///< Nothing comes until the client gives up.
    };

    ScriptedServer();
    ~ScriptedServer();

    /// "http://127.0.0.1:40123"
    QString address() const;
    /// Queues a reply. The last one is repeated for as long as no other follows; before the first, the status is 500.
    void reply(Reply reply);
    /// Answers every request for that target, ahead of the queue and without remembering it.
    void always(const QString& target, Reply reply);
    QList<Request> requests() const;

private:
    void serve(const std::stop_token& stop);
    Reply replyTo(const Request& request);

    int m_listener;
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    QList<Reply> m_queue;
    Reply m_last{.status = 500};
    QHash<QString, Reply> m_standing;
    QList<Request> m_requests;
    std::jthread m_thread;
};

/// The on-device model, for this program and those that it starts, for as long as it lives.
class ScriptedModel : public ScriptedServer {
public:
    ScriptedModel();
    ~ScriptedModel();

    /// Queues an answer in the model's own words.
    void say(const QString& answer);
    /// The instructions and the prompt of each conversation so far.
    QList<std::pair<QString, QString>> conversations() const;
    /// Names it to a program that the test starts.
    QProcessEnvironment environment() const;

private:
    LanguageModel::Naming m_before;
};

} // namespace parvalo
