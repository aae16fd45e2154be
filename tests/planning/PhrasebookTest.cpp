/*
 * Checks how free text becomes a workflow, from the vocabulary through clause splitting and
 * parsing to the finished recipe. The early tests look at single stages, and the later ones run
 * the whole path through expectComposed, comparing either the steps or the refusal. The last test
 * composes on several threads at once, so data shared between calls must stand up to parallel use.
 */
#include "Outcome.h"

#include "model/OpCases.h"
#include "planning/Phrasebook.h"

#include <thread>

using namespace parvalo;
using testing::ElementsAre;

namespace {

struct Case {
    QString description;
    QString expected;
    // Left out in many rows, in which case the kind has to come from the description.
    std::optional<Job> prefer;
};

void expectComposed(std::initializer_list<Case> cases)
{
    for (const Case& each : cases) {
        EXPECT_EQ(outcomeOf([&] { return Phrasebook::compose(each.description, each.prefer); }), each.expected)
            << each.description;
    }
}

} // namespace

TEST(Phrasebook, HoldsTheWholeVocabulary)
{
    size_t phrases = 0;
    for (const Op op : Op::allCases())
        phrases += op.tool().phrases.size();
    // Each phrase of an operation makes one rule and each combo one more, with none lost or
    // doubled.
    EXPECT_EQ(Phrasebook::rules().size(), phrases + Phrasebook::combos().size());
    // The quality rule has to stay at the end of the list.
    EXPECT_TRUE(Phrasebook::rules().last().quality);
    EXPECT_EQ(Phrasebook::names().size(), Op::count);
    // These two counts are fixed numbers, so adding or removing a hint or filler means updating
    // them.
    EXPECT_EQ(Phrasebook::hints().size(), 48);
    EXPECT_EQ(Phrasebook::fillers().size(), 113);
}

TEST(Phrasebook, FindsTheSameRulesAsTryingEachInTurn)
{
    // Finds capitals in a pattern but excuses escapes such as \S and the range A-Za-z, where “-Z”
    // excuses the A and “a-z” excuses the Z.
    const Regex capital(uR"((?<!\\)[A-Z](?!-Z|a-z))"_s);
    for (const Phrasebook::Rule& rule : Phrasebook::rules())
        EXPECT_FALSE(capital.occursIn(rule.pattern)) << rule.pattern;

    QStringList windows = Phrasebook::names().keys() + Phrasebook::fillers().values();
    // Adds awkward input to the known words: capitals, a ligature, a trailing carriage return and
    // an accented letter.
    windows << u"QUALITY 80 %"_s << u"2 mb"_s << u"FAVICONS"_s << u"ﬂac"_s << u"png\r"_s << u"prefix é"_s
            << u"800 px squares"_s;
    for (const QString& window : windows) {
        // The slow way gives the reference answer. Addresses are compared, so rulesMatching must
        // return the very rules held by rules(), in the same order.
        QList<const Phrasebook::Rule*> expected;
        for (const Phrasebook::Rule& rule : Phrasebook::rules()) {
            if (rule.regex.occursIn(window))
                expected.append(&rule);
        }
        EXPECT_EQ(Phrasebook::rulesMatching(window), expected) << window;
    }
}

TEST(Phrasebook, SplitsClausesAfterRewritingThem)
{
    // Rewriting has to come first: “Black & White” becomes “greyscale” before the “&” could split
    // it. A full stop splits only when a space follows, which keeps “h.264” whole, while the comma
    // in “1,200 px” does split. “Twenty” becomes 20 before “words” but stays as it is when alone.
    const std::pair<QString, QStringList> cases[] = {
        {u"Black & White photos, rows and columns"_s, {u"greyscale photos"_s, u"rows/columns"_s}},
        {u"Twenty words; three images then twenty"_s, {u"20 words"_s, u"three images"_s, u"twenty"_s}},
        {u"a -> b => c → d + e & f\ng. h.264 after that b&w followed by : x:y!"_s,
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h.264"_s, u"b&w"_s, u"x y"_s}},
        {u", ,resize,, crop ,"_s, {u"resize"_s, u"crop"_s}},
        {u"then resize AND Then crop and"_s, {u"resize"_s, u"crop"_s}},
        {u"brand new band"_s, {u"brand new band"_s}},
        {u"1,200 px"_s, {u"1"_s, u"200 px"_s}},
        {u"sharpen ... done!? x : y"_s, {u"sharpen"_s, u"done!? x   y"_s}},
        {u"prefix §0§ and §1§\r\n, b"_s, {u"prefix §0§"_s, u"§1§"_s, u"b"_s}},
        {u"a\u00a0&\u00a0b\t"_s, {u"a"_s, u"b"_s}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Phrasebook::clauses(text), expected) << text;
}

TEST(Phrasebook, TakesHintsFromSkippedAndOptionalWords)
{
    // Kinds are listed once each, in order of first mention, so the second “photos” adds nothing.
    EXPECT_THAT(Phrasebook::parse(u"photos 800 px, my clips photos"_s).jobs, ElementsAre(Job::image, Job::video));
    // Here “images” is part of a matched phrase and gives no hint.
    EXPECT_THAT(Phrasebook::parse(u"resize images to 800 px, then webp 80%"_s).jobs, testing::IsEmpty());

    // A bare “text” could mean reading an image or extracting from a document, so both steps are
    // found and the match is marked optional.
    const auto text = Phrasebook::parse(u"TEXT"_s);
    EXPECT_THAT(text.jobs, ElementsAre(Job::text));
    EXPECT_THAT(text.ops(), ElementsAre(Op::read, Op::extract));
    EXPECT_TRUE(text.found.first().optional);
}

TEST(Phrasebook, EveryExampleBuildsAWorkflowOfItsKind)
{
    for (const Job job : Job::allCases()) {
        ASSERT_EQ(Phrasebook::examples(job).size(), 5);
        for (const QString& example : Phrasebook::examples(job)) {
            const Glance glance = Glance::of([&] { return Phrasebook::compose(example, job); });
            // The recipe is tested first because a failed example has none, and the note then
            // explains why.
            EXPECT_TRUE(glance.recipe && glance.recipe->job == job) << example << ": " << glance.note;
        }
    }
    EXPECT_THAT(Phrasebook::examples({}),
                ElementsAre(u"resize to 1600 px and convert to WebP at 80%", u"merge these PDFs",
                            u"trim, remove duplicates and sort", u"slugify names and number from 1",
                            u"first 15 seconds and mute"));
}

TEST(Phrasebook, ComposesStepsInAWorkingOrder)
{
    // Steps are put into working order whatever the wording: prefix, webp, size and pad come out
    // as resize, pad, output, rename. When two clauses set the same thing the later one wins, so
    // “png then jpeg” gives JPEG. A lone quality picks JPEG, a lone white square brings Resize
    // 1200 with it, and 2 mb becomes 2 × 1024 = 2048.
    expectComposed({
        {u"resize to 1600 px and convert to WebP at 80%"_s, u"Images: Resize 1600, WebP 80"_s},
        {u"1200 px white square, JPEG at 85%"_s, u"Images: Resize 1200, White square 1200, JPEG 85"_s},
        {u"please remove background"_s, u"Images: Remove background, PNG"_s},
        {u"quality 70"_s, u"Images: JPEG 70"_s},
        {u"png then jpeg"_s, u"Images: JPEG 85"_s},
        {u"resize to 800 px then 1200 px"_s, u"Images: Resize 1200, PNG"_s},
        {u"white square"_s, u"Images: Resize 1200, White square 1200, PNG"_s},
        {u"prefix a-, webp, 600 px, pad"_s, u"Images: Resize 600, White square 600, WebP 85, Add prefix ‘a-’"_s},
        {u"under 2 mb"_s, u"Images: JPEG size cap 2048"_s},
        {u"6 second gif, first 2 seconds"_s, u"Video: GIF preview 2"_s, Job::video},
        {u"csv to json then pretty print"_s, u"CSV: Rows to JSON, Format JSON"_s},
        {u"first three pages"_s, u"PDF: Keep pages ‘1-3’"_s},
        {u"first 1 pages"_s, u"PDF: Keep pages ‘1’"_s},
        {u"keep pages 2 to 4"_s, u"PDF: Keep pages ‘2 to 4’"_s},
    });
    // Only the first three steps make up the title, so JPEG is left out.
    EXPECT_EQ(Phrasebook::compose(u"sepia, 1200 px white square, jpeg"_s, {}).title, u"Sepia + Resize + White square");
}

TEST(Phrasebook, ChoosesTheKindOfFile)
{
    // A preferred kind settles an ambiguous request, turning “extract text and trim” from Images
    // into PDF. It gives way when it can't do the work: “quality 70” still becomes an image
    // workflow under a PDF preference.
    expectComposed({
        {u"rename"_s, u"Files: Slugify names, Number files 1"_s},
        {u"text"_s, u"Images: Read image text"_s},
        {u"extract text and trim"_s, u"Images: Read image text, Trim lines"_s},
        {u"extract text and trim"_s, u"PDF: Extract text, Trim lines"_s, Job::pdf},
        {u"quality 70"_s, u"Images: JPEG 70"_s, Job::pdf},
        {u"reverse my songs"_s, u"Audio: Reverse audio, MP3"_s},
        {u"sort json"_s, u"CSV: Sort by column 1, Rows to JSON"_s},
        {u"sort json"_s, u"Text: Sort lines"_s, Job::text},
        {u"uppercase pdf"_s, u"Text: Uppercase"_s},
    });
}

TEST(Phrasebook, KeepsTextsAsTheyWereWritten)
{
    // Quoted text is shielded from rewriting and splitting, so “a, black and white” keeps its
    // comma and doesn't turn into greyscale. A missing closing quote is tolerated, and 007 keeps
    // its zeros because it is text. A repeated redaction is kept once, at its later place, hence
    // Bob before Alice.
    expectComposed({
        {u"prefix “Holiday 2024 ”"_s, u"Files: Add prefix ‘Holiday 2024 ’"_s},
        {u"prefix \"a, black and white\""_s, u"Files: Add prefix ‘a, black and white’"_s},
        {u"prefix “abc"_s, u"Files: Add prefix ‘abc’"_s},
        {u"prefix 007"_s, u"Files: Add prefix ‘007’"_s},
        {u"redact 123456"_s, u"PDF: Redact text ‘123456’"_s, Job::pdf},
        {u"redact Alice and redact Bob, redact Alice"_s, u"PDF: Redact text ‘Bob’, Redact text ‘Alice’"_s, Job::pdf},
        {u"redact Alice and redact Bob"_s, u"Images: Redact image text ‘Alice’, Redact image text ‘Bob’, PNG"_s,
         Job::image},
    });
}

TEST(Phrasebook, SaysWhatItCannotDo)
{
    const QString noAction = u"Describe at least one action, such as “resize to 1200 px” or “merge”."_s;
    // The word limit is 40 and applies to a clause, which is why 300 one-word clauses pass. The
    // length limit covers the whole text: 600 characters pass, 601 don't. Numbers too big for 64
    // bits, or that would overflow when megabytes are converted, must end in the range message and
    // never wrap round to a valid value.
    expectComposed({
        {u"resize to 800 px and frobnicate the widget now"_s, notUnderstood(u"frobnicate the widget"_s)},
        {u"please resize to 800 px frobnicate"_s, notUnderstood(u"frobnicate"_s)},
        {u"please do it"_s, noAction},
        {u"a "_s.repeated(40), noAction},
        {u"a "_s.repeated(41), u"Use a shorter description or split it into steps."_s},
        {u"a,"_s.repeated(300), noAction},
        {u"a,"_s.repeated(300) + u'a', u"Use a shorter description."_s},
        {u"png, quality 70"_s, needsLossyOutput},
        {u"resize to 9000 px"_s, u"Resize requires 1–8192."_s},
        {u"9223372036854775807 mb"_s, u"JPEG size cap requires 1–999999."_s},
        {u"resize to 99999999999999999999 px"_s, u"Resize requires 1–8192."_s},
        {u"quality 99999999999999999999"_s, u"JPEG requires 1–100."_s},
        {u"first 0 pages"_s, u"Enter pages such as 1-3 or 2, 5-7."_s},
        {u"resize to 800 px and merge"_s, u"“resize to 800 px” works with Images but “merge” works with PDF or CSV or "
                                          u"Audio or Video. Describe one file type at a time."_s},
        {u"uppercase then read text"_s, u"“uppercase” works with Text but “read text” works with Images or PDF or "
                                        u"Documents. Describe one file type at a time."_s},
    });
}

TEST(Phrasebook, ComposesOnSeveralThreadsAtOnce)
{
    // A jthread joins when destroyed, so the test can't end while a thread is still composing.
    std::vector<std::jthread> threads;
    for (int size = 100; size < 104; ++size) {
        // The size is captured by value because the loop goes on changing it. Each thread expects
        // its own number, so a mix-up between threads shows as a wrong size.
        threads.emplace_back([size] {
            for (int round = 0; round < 50; ++round)
                expectComposed({{u"resize to %1 px as png"_s.arg(size), u"Images: Resize %1, PNG"_s.arg(size)}});
        });
    }
}
