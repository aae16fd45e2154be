/*
 * Checks what the JSON code keeps, what it refuses and how it words a problem. Where parse throws
 * a problem that names the place, tryParse gives an empty result.
 */
#include "support/Support.h"

#include "platform/base/Json.h"

namespace parvalo {
namespace {

TEST(Json, RewritesWithoutLosingAnything)
{
    // Numbers keep their spelling: 1.50 keeps its zero, and 1E+400 survives although no double can
    // hold it. Of a repeated key the last value counts, at the place of the first.
    const std::pair<QString, QString> cases[] = {
        {" 42 ", "42"},
        {R"({"b": 1.50, "a": [12345678901234567890123, -0, 1E+400]})",
         R"({"b":1.50,"a":[12345678901234567890123,-0,1E+400]})"},
        {R"("\ud83d\ude00\u0000\/\t")", R"("😀\u0000/\t")"},
        {R"({"a":1,"b":null,"a":true})", R"({"a":true,"b":null})"},
    };
    for (const auto& [text, compact] : cases)
        EXPECT_EQ(Json::parse(text).text(), compact);

    EXPECT_EQ(Json::parse(uR"({"b":["/"],"a":{}})").text({.pretty = true, .sortedKeys = true, .escapedSlashes = true}),
              "{\n  \"a\": {},\n  \"b\": [\n    \"\\/\"\n  ]\n}");
}

TEST(Json, RefusesWhatIsNotJson)
{
    for (const QString text : {"", "[1,]", "{\"a\":1,}", "{a:1}", "01", "1.", "-", "nul", "[1] 2", "\"\n\"", "\"\\x\"",
                               "\"\\ud83d\"", "\"\\u12", "\"open"})
        EXPECT_FALSE(Json::tryParse(text)) << text;
    EXPECT_FALSE(Json::tryParse(QByteArray("\"\xE9\"")));
    EXPECT_EQ(problemOf([] { Json::parse(u"[\n  1 2]"); }),
              "This isn’t valid JSON. Expected “,” or “]” at line 2, column 5.");
    // 200,000 open brackets must end in a problem, as a parser that calls itself for each level
    // could exhaust the stack.
    EXPECT_THAT(problemOf([] { Json::parse(QString(200'000, u'[')); }).toStdString(), testing::HasSubstr("nested"));
}

TEST(Json, KeepsTypesApart)
{
    const Json json = Json::parse(uR"({"whole": 3.0, "part": 3.5, "text": "3", "flag": true})");
    EXPECT_EQ(json[u"whole"].integer(), 3);
    // 3.0 above counts as an integer because it is whole. A fraction, text, a flag and a missing
    // key do not.
    for (const QStringView key : {u"part", u"text", u"flag", u"none"})
        EXPECT_FALSE(json[key].integer());
    EXPECT_EQ(problemOf([&] { json.requiredBool(u"none"); }), "The data couldn’t be read because “none” is missing.");
}

} // namespace
} // namespace parvalo
