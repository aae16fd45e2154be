/*
 * Runs Web::send and the LanguageModel functions against scripted servers. A test first sets the
 * reply, then makes the call, then compares the result, the recorded requests or the text of the
 * failure, which problemOf turns into a string. The Web tests cover refusals and failures. The
 * LanguageModel tests cover which addresses are accepted, what is sent, and which answers are
 * turned down.
 */
#include "support/ScriptedServer.h"
#include "support/Support.h"

#include "platform/net/LanguageModel.h"
#include "platform/net/Web.h"

#include <QSslKey>
#include <QSslServer>

namespace parvalo {
namespace {

using namespace std::chrono_literals;
using LanguageModel::Availability;

// Sends a key with the request, as a real call would, so that a followed redirect would hand it to
// the second server.
Web::Response get(const QString& address, std::chrono::milliseconds timeout = 5min)
{
    return Web::send({.address = QUrl(address), .headers = {{"x-api-key", "secret"}}, .timeout = timeout});
}

TEST(Web, FollowsNoRedirect)
{
    ScriptedServer server;
    const ScriptedServer elsewhere;
    // Status 307 asks the client to repeat the request unchanged elsewhere. The target is a live
    // server, so a followed redirect would show up in its list of requests.
    server.reply({.status = 307, .extraHeaders = "Location: " + elsewhere.address().toUtf8() + "\r\n"});
    EXPECT_EQ(get(server.address()).status, 307);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(Web, RefusesAnUntrustedCertificate)
{
    // With the key written to "-" and no output file named, openssl prints key and certificate
    // together, so one PEM text serves for both below.
    const QByteArray pem = runProgram("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                                  "/CN=127.0.0.1", "-keyout", "-"})
                               .output;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    // A null certificate or key would break the handshake too, and the test would then pass for
    // the wrong reason.
    ASSERT_FALSE(configuration.localCertificate().isNull() || configuration.privateKey().isNull());
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    EXPECT_EQ(problemOf([&] { get(u"https://127.0.0.1:%1"_s.arg(server.serverPort())); }),
              "A secure connection to the server couldn’t be made.");
}

TEST(Web, SaysWhyNoResponseCame)
{
    EXPECT_EQ(problemOf([] { get("http://127.0.0.1:1"); }), "Could not connect to the server.");

    ScriptedServer server;
    // The line break in the value would end the header and start a second one named x, so the call
    // must fail with a message about the key.
    EXPECT_EQ(problemOf([&] {
                  Web::send({QUrl(server.address()), {{"x-api-key", "a\r\nx: y"}}, {}, 5min});
              }),
              "The key contains characters that can’t be sent. Paste it again.");
    server.reply({QByteArray(40'000'000, ' ')});
    EXPECT_EQ(problemOf([&] { get(server.address()); }), "The server’s answer was too large.");
    server.reply({.hangs = true});
    EXPECT_EQ(problemOf([&] { get(server.address(), 50ms); }), "The request timed out.");
    // With a timeout of an hour, cancelling is what has to end the call.
    EXPECT_TRUE(stopsWhenCancelled([&] { get(server.address(), 1h); }, 50ms));
}

TEST(LanguageModel, IsAvailableOnlyOnThisComputer)
{
    // This has to come before the ScriptedModel is made, while no model is set up.
    EXPECT_EQ(LanguageModel::availability(), Availability::notEnabled);

    ScriptedModel model;
    // All four spellings must lead to the same place: "/v1" is added where it is missing and not
    // doubled where it is given, with or without a closing slash.
    for (const char* ending : {"", "/", "/v1", "/v1/"}) {
        LanguageModel::rename({model.address() + QString::fromLatin1(ending), u"small"_s});
        EXPECT_EQ(LanguageModel::availability(), Availability::available) << ending;
    }
    model.always("/v1/models", {.status = 503});
    EXPECT_EQ(LanguageModel::availability(), Availability::modelNotReady);

    // These are, in order, a host on another machine, a name that merely begins with "localhost",
    // an address whose loopback part is just the user name before the "@", and a local host under
    // a scheme that isn't HTTP. A check on the start of the text would let some of them through.
    for (const char* address :
         {"http://192.0.2.1/v1", "http://localhost.invalid", "http://127.0.0.1@host.invalid", "file://localhost/etc"}) {
        LanguageModel::rename({QString::fromLatin1(address), u"small"_s});
        EXPECT_EQ(LanguageModel::availability(), Availability::refused) << address;
        EXPECT_EQ(problemOf([] { LanguageModel::respond("a", "b"); }), "The on-device model isn’t available.");
    }
}

TEST(LanguageModel, SendsAConversationWithOrWithoutASchema)
{
    ScriptedModel model;
    // The replies are used in order: the first answers respond(), the second answers generate(),
    // which parses the content as JSON.
    model.say("Hello");
    model.say(R"({"name":"x"})");
    EXPECT_EQ(LanguageModel::respond("Greet.", "Hi"), "Hello");
    EXPECT_EQ(LanguageModel::generate("Name.", "Hi", "T", Json::object())[u"name"].string(), "x");

    const auto requests = model.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].target, "POST /v1/chat/completions");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[0].json(), Json::parse(uR"({"model":"small","messages":[
        {"role":"system","content":"Greet."},{"role":"user","content":"Hi"}]})"));
    // generate() gives the schema twice, as text at the end of the system message and in
    // response_format, and sets the temperature to 0. The empty schema is written as {}.
    EXPECT_EQ(requests[1].json(), Json::parse(uR"({"model":"small","temperature":0,"messages":[
        {"role":"system","content":"Name.\n\nAnswer in JSON with this schema:\n{}"},{"role":"user","content":"Hi"}],
        "response_format":{"type":"json_schema","json_schema":{"name":"T","strict":true,"schema":{}}}})"));
}

TEST(LanguageModel, NeverPassesOffABadAnswer)
{
    const QString unreadable = "The on-device model sent an answer this app couldn't read.";
    // The cases fail at different depths: a body that isn't JSON, a sound body whose content isn't
    // JSON, content that would parse but was cut off by length, and an error status whose message
    // is passed on. The third shows that finish_reason counts even when the content looks
    // complete.
    const std::pair<ScriptedServer::Reply, QString> cases[] = {
        {{"<html>"}, unreadable},
        {{R"({"choices":[{"message":{"content":"not JSON"}}]})"}, unreadable},
        {{R"({"choices":[{"finish_reason":"length","message":{"content":"{}"}}]})"},
         "The on-device model’s answer was cut off. Try a shorter text."},
        {{R"({"error":{"message":"no such model"}})", 404}, "The on-device model couldn’t answer: no such model"},
    };
    ScriptedModel model;
    for (const auto& [reply, expected] : cases) {
        model.reply(reply);
        EXPECT_EQ(problemOf([] { LanguageModel::generate("a", "b", "T", Json::object()); }), expected);
    }
}

} // namespace
} // namespace parvalo
