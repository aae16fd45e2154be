#include "processors/developer/LiveTools.h"

#include "platform/vision/Barcodes.h"
#include "processors/developer/JSONNode.h"
#include "processors/developer/Moments.h"
#include "processors/developer/Token.h"
#include "support/Support.h"

namespace parvalo {
namespace {

using Tone = LiveTools::Badge::Tone;

const QDateTime now({2026, 3, 4}, {10, 0}); // A Wednesday.

TEST(LiveTools, ReadsWholeNumbersWithTheirOwnPrefixOnly)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    const std::tuple<const char*, int, std::optional<qint64>> cases[] = {
        {" 1_000 000\t", 10, 1'000'000},
        {"-0x1F", 16, -31},
        {"0X1f", 16, 31},
        {"0b101", 2, 5},
        {"0o17", 8, 15},
        {"0b12", 16, 0xB12},
        {"0x0b7", 16, 0xB7},
        {"0x10", 10, {}},
        {"0x0x1", 16, {}},
        {"z", 36, 35},
        {"z", 16, {}},
        {"9223372036854775807", 10, largest},
        {"-9223372036854775807", 10, -largest},
        {"-9223372036854775808", 10, {}},
        {"--5", 10, {}},
        {"--0", 10, 0},
        {"-+5", 10, -5},
        {"+-5", 10, {}},
        {"", 10, {}},
        {"-", 10, {}},
        {"0x", 16, {}},
        {"12\n", 10, {}},
    };
    for (const auto& [text, base, expected] : cases)
        EXPECT_EQ(LiveTools::number(QString::fromUtf8(text), base), expected) << text;
}

TEST(LiveTools, HashesMatchThePublishedVectors)
{
    const NamedValues expected{
        {u"MD5"_s, u"900150983cd24fb0d6963f7d28e17f72"_s},
        {u"SHA-1"_s, u"a9993e364706816aba3e25717850c26c9cd0d89d"_s},
        {u"SHA-256"_s, u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s},
        {u"SHA-512"_s, u"ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"_s},
    };
    EXPECT_EQ(LiveTools::hashes(QByteArray("abc")), expected);

    const Scratch scratch;
    QByteArray severalChunks;
    for (int number = 0; number < 500'000; ++number)
        severalChunks += QByteArray::number(number);
    EXPECT_EQ(LiveTools::hashesOfFile(scratch.write(u"large"_s, severalChunks)), LiveTools::hashes(severalChunks));
    EXPECT_THROW(LiveTools::hashesOfFile(scratch.file(u"missing"_s)), Problem);
}

TEST(LiveTools, QrCodesReadBack)
{
    for (const QString& text : {u"https://example.com"_s, u"Grüße\u00A0😀\nzwei"_s, QString(1000, u'é')})
        EXPECT_EQ(Vision::barcodes(Image(LiveTools::qr(text, 4))), QStringList{text});
    EXPECT_EQ(LiveTools::qr(u"a"_s, 12).width(), (21 + 2 + 8) * 12);
    EXPECT_TRUE(LiveTools::qr({}, 12).isNull());
    EXPECT_TRUE(LiveTools::qr(QString(1000, u'é') + u'a', 12).isNull());
}

TEST(LiveTools, ReadsDates)
{
    const auto utc = [](qint64 milliseconds) { return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC); };
    const QDateTime nineUtc({2026, 12, 12}, {9, 0}, Qt::UTC);
    const QDateTime nine({2026, 12, 12}, {9, 0});
    const std::pair<const char*, QDateTime> cases[] = {
        {" 1765500000\n", utc(1'765'500'000'000)},
        {"1765500000123", utc(1'765'500'000'123)},
        {"99999999999", utc(99'999'999'999'000)},
        {"-100000000000", utc(-100'000'000'000)},
        {"1.001", utc(1001)},
        {"-0.0005", utc(-1)},
        {"2026-12-12T09:00:00.250Z", nineUtc.addMSecs(250)},
        {"2026-12-12T10:30:00+01:30", nineUtc},
        {"2026-12-12", nineUtc.addSecs(-9 * 3600)},
        {"2026-12-12 09:00", nine},
        {"12 Dec 2026 9:00", nine},
        {"due 9am on the 12th of December", nine},
        {"Saturday, December 12, 2026 at 10:00:00\u202FAM GMT+1", nineUtc},
        {"Sat, 12 Dec 2026 04:00:00 -0500", nineUtc},
        {"Sun Dec 12 01:00:00 PST 2027", nineUtc.addYears(1)},
        {"13.12.2026", {{2026, 12, 13}, {12, 0}}},
        {"12/13/2026 12:15 am", {{2026, 12, 13}, {0, 15}}},
        {"tomorrow at 5 pm", {{2026, 3, 5}, {17, 0}}},
        {"last Monday", {{2026, 3, 2}, {12, 0}}},
        {"14:30", {{2026, 3, 4}, {14, 30}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LiveTools::date(QString::fromUtf8(text), now), expected) << text;
    for (const char* text : {"", " ", "no date", "inf", "nan", "1e300", "-9e18", "2026-02-30", "12 Dec 2026 25:00"})
        EXPECT_FALSE(LiveTools::date(QString::fromUtf8(text), now)) << text;
}

TEST(LiveTools, DescribesAMoment)
{
    const auto values = [](const QDateTime& date) {
        QStringList all;
        for (const NamedValue& row : LiveTools::rows(date, now))
            all.append(row.value);
        return all;
    };
    EXPECT_EQ(values(*LiveTools::unixDate(-0.5)).first(3),
              QStringList({u"-1"_s, u"-500"_s, u"1969-12-31T23:59:59Z"_s}));
    EXPECT_EQ(values(*LiveTools::unixDate(1e12))[2], u"33658-09-27T01:46:40Z"_s);
    EXPECT_EQ(values(*LiveTools::unixDate(-1e14)).size(), 5);
    EXPECT_TRUE(values(now)[3].contains(u"Wednesday, March 4, 2026")) << values(now)[3];
    EXPECT_TRUE(values(now.addYears(-1000))[3].contains(u"March")) << values(now.addYears(-1000))[3];

    const std::pair<QDateTime, QString> relative[] = {
        {now.addMSecs(999), u"now"_s},           {now.addSecs(-1), u"1 second ago"_s},
        {now.addSecs(3530), u"in 58 minutes"_s}, {now.addDays(20), u"in 2 weeks"_s},
        {now.addDays(-45), u"1 month ago"_s},    {now.addDays(800), u"in 2 years"_s},
    };
    for (const auto& [date, phrase] : relative)
        EXPECT_EQ(values(date)[4], phrase);
}

TEST(LiveTools, ReadsTheTokenOfRfc7519)
{
    const auto token =
        LiveTools::jwt(u" eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9.eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAs"
                       "DQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ.not a signature\n"_s);
    EXPECT_EQ(token.header, Json::parse(uR"({"typ":"JWT","alg":"HS256"})"));
    EXPECT_EQ(token.payload, Json::parse(uR"({"iss":"joe","exp":1300819380,"http://example.com/is_root":true})"));

    const QString count = u"A JWT has three parts separated by dots."_s;
    const QString parts = u"This token's parts are not Base64 JSON."_s;
    const std::pair<QString, QString> cases[] = {
        {u"e30.e30"_s, count}, {u"e30.e30.a.b"_s, count}, {u"W10.e30."_s, parts},
        {u"e30.."_s, parts},   {u"e3 0.e30."_s, parts},   {u"e30=.e30."_s, u"(no problem)"_s},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_EQ(problemOf([&] { LiveTools::jwt(text); }), problem) << text;
}

TEST(LiveTools, BadgesTellOfTheClaimsThatMakeSense)
{
    const qint64 seconds = now.toSecsSinceEpoch();
    const std::pair<QString, QList<LiveTools::Badge>> cases[] = {
        {uR"({"sub":42,"iat":%1,"exp":%2})"_s.arg(seconds - 7200).arg(seconds + 3600),
         {{u"Expires in 1 hour"_s, Tone::valid},
          {u"Issued 2 hours ago"_s, Tone::plain},
          {u"Subject 42"_s, Tone::plain}}},
        {uR"({"exp":%1})"_s.arg(seconds - 60), {{u"Expired 1 minute ago"_s, Tone::expired}}},
        {uR"({"exp":"1300819380","sub":"ada"})"_s, {{u"Subject ada"_s, Tone::plain}}},
        {uR"({"exp":1e300,"iat":-9e18})"_s, {}},
    };
    for (const auto& [payload, expected] : cases)
        EXPECT_EQ(LiveTools::badges(Json::parse(payload), now), expected) << payload;
}

TEST(JSONNode, SortsAndSumsUpValues)
{
    const JSONNode root = JSONNode::make(u"root"_s, Json::parse(uR"({"b":"x\"y","a":2.50,"B":[],"9":null,"10":true})"));
    QStringList rows{root.summary};
    for (const JSONNode& child : root.children)
        rows.append(child.key + u' ' + child.summary);
    EXPECT_EQ(rows.join(u'|'), uR"({ 5 }|10 true|9 null|B [ 0 ]|a 2.5|b "x"y")"_s);

    const JSONNode list = JSONNode::make(u"root"_s, Json::array(Json::Array(600)));
    EXPECT_EQ(list.summary, u"[ 600 ]"_s);
    EXPECT_EQ(list.children.back().key, u"499"_s);
}

} // namespace
} // namespace parvalo
