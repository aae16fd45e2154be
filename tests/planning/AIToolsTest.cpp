/*
 * Checks how texts are prepared for an AI, how its answers are turned into plain text, tables,
 * names, patterns and column numbers, and what is refused before anything is sent. Helpers that
 * work on strings alone are called directly. The other tests queue answers with say(), which are
 * handed out in order, the last one again once the queue is used up. The recorded requests then
 * show what was asked and how often.
 */
#include "support/ScriptedProvider.h"

#include "model/OpCases.h"
#include "planning/AITools.h"
#include "platform/base/Regex.h"

namespace parvalo {
namespace {

using testing::ElementsAre;
using Cases = std::initializer_list<std::pair<QString, QString>>;

QList<qsizetype> chunkSizes(const QString& text, qsizetype size)
{
    QList<qsizetype> sizes;
    for (const QString& chunk : AITools::chunks(text, size))
        sizes.append(chunk.size());
    return sizes;
}

TEST(AIText, DropsAChattyFirstLine)
{
    // A first line is dropped only if it both opens like a reply and ends in a colon. "Here is A"
    // lacks the colon and "Agenda:" lacks the opening, so both stay.
    for (const auto& [answer, expected] : Cases{{" Here is the text:\r\n\r\nA\r\nB\n", "A\r\nB"},
                                                {"SURE, done:\nA", "A"},
                                                {"Here is A\nB", "Here is A\nB"},
                                                {"Agenda:\nA", "Agenda:\nA"}})
        EXPECT_EQ(AITools::plain(answer), expected);
}

TEST(AIText, KeepsThePersonsOwnFirstLine)
{
    ScriptedModel model;
    const QString agenda = "Here is the agenda:\nLunch";
    model.say(agenda);
    EXPECT_EQ(AITools::text(agenda, Step(Op::tidyWriting)), agenda);
    // The opening words can't be compared across languages, so a first line ending in a colon is
    // enough for the translation to keep its own. A summary, below, drops the line regardless.
    EXPECT_EQ(AITools::text("\nVoici l’ordre du jour : \nDéjeuner", Step(Op::translate, "English")), agenda);
    EXPECT_EQ(AITools::text("Lunch", Step(Op::tidyWriting)), "Lunch");
    EXPECT_EQ(AITools::text(agenda, Step(Op::summarise)), "Lunch");
}

TEST(AIText, CutsTextsAtParagraphs)
{
    EXPECT_THAT(chunkSizes(QString(12'000, 'a'), 5000), ElementsAre(5000, 5000, 2000));
    // The blank line between paragraphs isn't counted, so "ab" and "cd" fill a chunk of 4. A
    // longer paragraph is cut, and its remainder "j" isn't joined with "k" although both would
    // fit.
    EXPECT_THAT(AITools::chunks("ab\n\ncd\n\ne\n\nfghij\n\nk", 4), ElementsAre("ab\n\ncd", "e", "fghi", "j", "k"));
    // The size counts visible characters: a flag takes four UTF-16 units but counts as one and is
    // never split.
    EXPECT_THAT(AITools::chunks("🇫🇷🇩🇪🇮🇹", 2), ElementsAre("🇫🇷🇩🇪", "🇮🇹"));
}

TEST(AIText, AsksTheOnDeviceModelChunkByChunk)
{
    ScriptedModel model;
    const QString text = QStringList(3, QString(3000, 'a')).join("\n\n");
    // Two of these paragraphs don't fit one chunk, so the summary takes three requests and a
    // fourth to combine them. The translation takes the other three answers and simply joins them.
    for (const char* answer : {"1", "2", "3", "All", "4", "5", "6"})
        model.say(answer);
    EXPECT_EQ(AITools::text(text, Step(Op::summarise)), "All");
    EXPECT_EQ(model.conversations().last(),
              std::pair(u"Combine these partial summaries into one short summary. Reply with the summary only."_s,
                        u"1\n\n2\n\n3"_s));
    EXPECT_EQ(AITools::text(text, Step(Op::translate, "French")), "4\n\n5\n\n6");
    EXPECT_TRUE(model.conversations().last().first.startsWith("Translate the text into French. Keep"));
}

TEST(AIText, SendsNothingWithoutConsentOrOverTheSizeLimit)
{
    const auto summarised = [](const QString& text) {
        return problemOf([&] { AITools::text(text, Step(Op::summarise)); });
    };
    EXPECT_EQ(summarised("a"), "Needs Apple Intelligence or your own AI key. Set it up in Settings → AI.");

    ScriptedProvider provider;
    provider.say("Short");
    EXPECT_EQ(summarised("a"),
              "Allow AI steps to send content to Claude in Settings → AI, or run the workflow from the editor.");
    provider.consent();
    // Each é takes two bytes in UTF-8, so this text is exactly 400,000 bytes and one more letter
    // is too much.
    const QString largest(200'000, u'é');
    EXPECT_EQ(summarised(largest + 'a'), "Summarise handles up to 400 KB of text per file.");
    EXPECT_EQ(AITools::text(" \n", Step(Op::summarise)), " \n");
    // Both refusals and the blank text, which is returned unchanged, came before any request.
    EXPECT_TRUE(provider.requests().isEmpty());

    // A text at the limit goes to the provider in one request, not in chunks as for the on-device
    // model.
    EXPECT_EQ(AITools::text(largest, Step(Op::summarise)), "Short");
    EXPECT_EQ(provider.requests().size(), 1);
}

TEST(AIVision, MakesTablesAndNamesOfAnswers)
{
    // The words around the object are ignored. Columns follow the list of fields, not the answer,
    // and a null or missing field leaves an empty cell so that rows stay aligned.
    EXPECT_EQ(AITools::fieldsCSV(R"(Hi! {"name":"A \"B\"","total":12,"paid":true,"due":null} Bye)",
                                 {"name", "total", "paid", "due", "missing"}, "a.png"),
              R"("File","name","total","paid","due","missing")"
              "\n"
              R"("a.png","A ""B""","12","true","","")"
              "\n");
    for (const char* answer : {"I can’t read it.", "} {", "{broken}"})
        EXPECT_EQ(AITools::fieldsCSV(answer, {"name"}, "a.png"), std::nullopt);

    EXPECT_EQ(AITools::slugName("Red Fox In Snöw!"), "red-fox-in-snöw");
    // Slashes and dots never reach the name, and only the first eight words are kept.
    EXPECT_EQ(AITools::slugName("../a/b c d e f g h i j"), "a-b-c-d-e-f-g-h");
    // The cut at 60 characters comes after the words are joined, so a hyphen can be left at the
    // end.
    EXPECT_EQ(AITools::slugName(QString(59, 'a') + " b"), QString(59, 'a') + '-');
    EXPECT_EQ(AITools::slugName("?!"), std::nullopt);
}

TEST(AIPattern, IsTakenOutOfItsWrapping)
{
    for (const auto& [reply, expected] :
         Cases{{"```regex\n\\d{4}-\\d{2}\n```\nEnjoy", "\\d{4}-\\d{2}"}, {"`\\d+`\n", "\\d+"}, {"/^a/c$/i", "^a/c$"}})
        EXPECT_EQ(AITools::cleanPattern(reply), expected);
    // Too long by one character, not a valid expression, and twice nothing left once the wrapping
    // is removed.
    for (const QString& reply : {QString(121, 'a'), u"(a"_s, u"```"_s, u"//"_s}) {
        EXPECT_EQ(problemOf([&] { AITools::cleanPattern(reply); }),
                  "The AI's pattern wasn't valid. Try describing it differently.");
    }
}

TEST(AIPattern, FindsTheExampleInADescription)
{
    // Quoted text is preferred to the word after "like", a full stop at the end isn't part of the
    // example, and the apostrophe in "customer's" doesn't open a quotation.
    for (const auto& [description, expected] : Cases{{"dates LIKE 2026-12-12.", "2026-12-12"},
                                                     {"match 'AB-12' codes like x", "AB-12"},
                                                     {"for example: 42.", "none"},
                                                     {"the customer's email", "none"}})
        EXPECT_EQ(AITools::example(description).value_or("none"), expected);
}

TEST(AIPattern, FromAnExampleAlwaysMatchesIt)
{
    // Each run of one kind of character becomes a class with its length, except that blanks become
    // \s+ whatever their number. A letter outside ASCII widens the class for its whole run, so
    // "oë" gives \p{L}{2}.
    for (const auto& [example, expected] : Cases{{"AB12", R"([A-Z]{2}\d{2})"},
                                                 {"hello \t world", R"([a-z]{5}\s+[a-z]{5})"},
                                                 {"v1.2", R"([a-z]\d\.\d)"},
                                                 {"Émile", R"(\p{Lu}[a-z]{4})"},
                                                 {"Zoë", R"([A-Z]\p{L}{2})"}})
        EXPECT_EQ(AITools::patternFromExample(example), expected);
    for (const QString example : {"E\u0301mile", "हिन्दी", "三月 ½", "Ⓐ٣", "(a+)[b]\\ #-^$ 🇫🇷", "a\u00A0b"})
        EXPECT_TRUE(Regex(AITools::patternFromExample(example)).matchesWhole(example)) << example;
}

TEST(AIPattern, IsCheckedAgainstTheExampleAndCorrectedOnce)
{
    const QString fromExample = R"(\d{4}-\d{2})";
    // With no AI at all, the example alone still gives a pattern; without an example there is
    // nothing to fall back on.
    EXPECT_EQ(AITools::pattern("months like 2026-12"), fromExample);
    EXPECT_EQ(problemOf([] { AITools::pattern("months"); }), "Needs Apple Intelligence or your own AI key.");

    ScriptedModel model;
    // The first call rejects x and takes \d+. The second rejects the invalid "(" and takes y,
    // having no example to check it against. The third gets x twice, since the last answer
    // repeats, and falls back to the example's own pattern. That makes six requests.
    for (const char* answer : {"x", "\\d+", "(", "y", "x"})
        model.say(answer);
    EXPECT_EQ(AITools::pattern("months like 2026-12"), "\\d+");
    EXPECT_EQ(
        model.conversations().last().second,
        "months like 2026-12\nYour previous pattern x did not match the example 2026-12. Write a corrected pattern.");
    EXPECT_EQ(AITools::pattern("months"), "y");
    EXPECT_EQ(AITools::pattern("months like 2026-12"), fromExample);
    EXPECT_EQ(model.requests().size(), 6);
}

TEST(AIColumn, IsANumberAmongTheHeaders)
{
    ScriptedProvider provider;
    // Columns are numbered from 1, as in the list sent to the provider, so 2 means Email.
    const auto column = [] { return AITools::column("the address", {"Name", "Email", "Phone"}); };
    provider.say("Column 2.");
    EXPECT_EQ(column(), 2);
    EXPECT_TRUE(
        provider.requests()[0].json().requiredString(u"system").endsWith("describes.\n1: Name\n2: Email\n3: Phone"));
    // 1234 must not be cut down to a valid 1, and the last answer is a 2 in Arabic-Indic digits,
    // which isn't accepted either.
    for (const char* answer : {"4", "0", "1234", "none", "٢"}) {
        provider.say(answer);
        EXPECT_EQ(problemOf(column), "No column matched that description.") << answer;
    }
}

} // namespace
} // namespace parvalo
