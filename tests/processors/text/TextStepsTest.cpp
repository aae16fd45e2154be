/*
 * Runs the plain-text operations, mostly as lists of input and expected output, and pins down what
 * counts as a line, a character and an equal text. Larger tests compare sorting and removal of
 * duplicates with a simple reference, and go through the full set of text operations to see that
 * each is handled. The rest cover the replaceable hook for writing steps and cancellation in the
 * middle of a regular expression.
 */
#include "Cases.h"
#include "model/OpCases.h"
#include "platform/base/Unicode.h"
#include "processors/text/TextExtras.h"

#include <QScopeGuard>

#include <random>
#include <set>

using namespace parvalo;
using namespace std::chrono_literals;
using testing::MatchesRegex;

TEST(TextSteps, LineModeAnswersWithLineFeedsAndKeepsAFinalBreak)
{
    // Steps that work by line accept "\r", "\n" and "\r\n" and answer with "\n", but U+2028 stays
    // inside a line for them. Case changes work on the whole text and keep its breaks. An empty
    // text is one empty line, so numbering gives "1. ", and a final break does not start another
    // line.
    expectText({
        {Op::trim, " a\t\r\n\u00A0b\u2003\r\n", "a\nb\n"},
        {Op::trim, "a\rb\r", "a\nb\n"},
        {Op::trim, "a \u2028 b", "a \u2028 b"},
        {Op::numbers, "", "1. "},
        {Op::numbers, "\n", "1. \n"},
        {Op::numbers, "a\r\r\nb", "1. a\n2. \n3. b"},
        {Op::match, "x\n", "", 0, "y"},
        {Op::empty, " a \n \t\n\nb", " a \nb"},
        {Op::empty, "", ""},
        {Op::upper, "straße\r\n", "STRASSE\r\n"},
        {Op::lower, "ΟΔΟΣ I\r", "οδος i\r"},
    });
}

TEST(TextSteps, ComparesCanonicallyAndOrdersByCodePoint)
{
    expectText({
        {Op::unique, "a\na\nA\na \n", "a\nA\na \n"},
        {Op::unique, "e\u0301\n\u00E9", "e\u0301"},
        {Op::sort, "b\na\nB", "B\na\nb"},
        {Op::sort, "😀\n\uFF21\n\u00E9\ne\u0301\nf\n", "f\n\u00E9\ne\u0301\n\uFF21\n😀\n"},
        {Op::frequency, "b\nz\n\na\nb\n", "2\tb\n1\t\n1\ta\n1\tz\n"},
        {Op::frequency, "e\u0301\n\u00E9", "2\te\u0301"},
        {Op::frequency, "", ""},
        {Op::sortLength, "abc\nzz\n👨‍👩‍👧\ne\u0301a", "👨‍👩‍👧\nzz\ne\u0301a\nabc"},
        {Op::replaceText, "a a", "b=c b=c", 0, "a=b=c"},
        {Op::replaceText, "aaa", "a", 0, "aa="},
        {Op::replaceText, "e\u0301 \u00E9 e", "x x e", 0, "\u00E9=x"},
        {Op::replaceText, "e\u0301 e", "e\u0301 x", 0, "e=x"},
        {Op::replaceText, "a", "!Write it as old=new.", 0, "=x"},
        {Op::replaceText, "a", "!Write it as old=new.", 0, "abc"},
    });
}

TEST(TextSteps, SortsAndDeduplicatesManyAlikeLinesAsPlainComparisonWould)
{
    const QStringList pieces = {"", "a", "aaa", "b", "\u00E9", "e\u0301", "\uFF21", "😀", QString(QChar::Null)};
    std::mt19937 random(1);
    QStringList lines(1500);
    for (QString& line : lines) {
        // Four draws from nine pieces, one of them empty, give many lines with a common start,
        // repeats and pairs that differ only in how é is spelt.
        for (int count = 0; count < 4; ++count)
            line.append(pieces[random() % pieces.size()]);
    }
    std::set<QString> seen;
    QStringList distinct;
    for (const QString& line : lines) {
        // The set holds the normalized form, while the list keeps the line as first written.
        if (seen.insert(Unicode::nfc(line)).second)
            distinct.append(line);
    }
    const QString text = lines.join(u'\n') + u'\n';
    // Sorts in place, so the text and the distinct lines have to be taken from the original order
    // before this.
    std::ranges::stable_sort(lines, Unicode::less);

    EXPECT_EQ(outcomeOf(text, Op::unique), distinct.join(u'\n') + u'\n');
    EXPECT_EQ(outcomeOf(text, Op::sort), lines.join(u'\n') + u'\n');
}

TEST(TextSteps, RearrangesLines)
{
    // Wrapping drops the spaces at a new break but keeps those within a line that fits: "a  b   c
    // d" is exactly 10 wide and stays whole. A word longer than the width gets its own line uncut.
    // Width counts characters as seen, so two flags, a space and an accented e make 4. Unwrapping
    // joins lines within a paragraph and keeps one blank line between paragraphs.
    expectText({
        {Op::backwards, "a\nb\n", "b\na\n"},
        {Op::checklist, "a\n\nb", "- [ ] a\n- [ ] \n- [ ] b"},
        {Op::array, "a/b\r\né\"\n", R"(["a\/b","é\""])"},
        {Op::match, "a1\nb\nA2", "a1", 0, "a\\d"},
        {Op::exclude, "a1\nb\nA2", "b\nA2", 0, "a\\d"},
        {Op::exclude, "a", "!The value “(” is not a valid regular expression.", 0, "("},
        {Op::head, "a\nb\nc\n", "a\nb\n", 2},
        {Op::head, "a\n", "", 0},
        {Op::tail, "a\nb\nc", "b\nc", 2},
        {Op::tail, "a", "a", 10},
        {Op::commas, "a\n\n b\n", "a,  b\n"},
        {Op::splitCommas, "a, b,, ,c\nd", "a\nb\nc\nd"},
        {Op::collapseBlank, " \n\na\n\n \n\nb", "\na\n\nb"},
        {Op::prefixLines, "", "> ", 0, "> "},
        {Op::suffixLines, "a\n\n", "a;\n;\n", 0, ";"},
        {Op::wrap, "aaa bbb  ccc ddd\n", "aaa bbb\nccc ddd\n", 10},
        {Op::wrap, "a  b   c d", "a  b   c d", 10},
        {Op::wrap, "a abcdefghijklmno b\tc", "a\nabcdefghijklmno\nb\tc", 10},
        {Op::wrap, "🇩🇪🇩🇪 e\u0301 x", "🇩🇪🇩🇪 e\u0301\nx", 4},
        {Op::wrap, "     \nb", "\nb", 2},
        {Op::unwrap, "\na\r\n b \n\n \n c\n", "a b\n\nc\n"},
        {Op::unwrap, "a\rb\nc", "a\rb c"},
    });
}

TEST(TextSteps, ChangesLetterCaseAndPunctuation)
{
    // Words split where a capital follows a small letter, but neither within a run of capitals nor
    // after a digit: "parse_xmlresponse", "abc1def". Accents come off Latin and Greek letters,
    // while Korean, Hindi, ≠ and emoji stay intact. In the last case "\r\n" is one character and
    // U+2028 ends a line, so there are 6 characters on 3 lines, and the bytes are 3 + 1 + 8 + 2 +
    // 1 + 3 = 18.
    expectText({
        {Op::slugs, "Cafe\u0301 au lait!\n!!!", "cafe\u0301-au-lait\n"},
        {Op::snake, "parseXMLResponse\nabc1Def 2024-x\n?", "parse_xmlresponse\nabc1def_2024_x\n"},
        {Op::camel, "Hello big WORLD\nXML parser", "helloBigWorld\nxmlParser"},
        {Op::kebab, "cafe\u0301Noir", "cafe\u0301-noir"},
        {Op::pascal, "hello_WORLD émile", "HelloWorldÉmile"},
        {Op::constant, "großeZahl", "GROSSE_ZAHL"},
        {Op::titleCase, "hello WORLD\r\n(it’s) 1ST ﬁne", "Hello World\r\n(It’s) 1st Fine"},
        {Op::sentence, "HELLO. WORLD! how? i am", "Hello. World! How? I am"},
        {Op::sentence, "1. test.” (no) a.) b", "1. Test.” (no) a.) B"},
        {Op::sentence, "a\nb\r\nc\rd", "A\nB\r\nC\rd"},
        {Op::accents, "Crème bru\u0302lée Ệ ά ø", "Creme brulee E α ø"},
        {Op::accents, "한국어 हिन्दी ≠ ❤️ 1️⃣",
         "한국어 हिन्दी ≠ ❤️ 1️⃣"},
        {Op::straighten, "“a” „b‘ ’–—…\u00A0", "\"a\" \"b' '--... "},
        {Op::spaces, " a \t b\r\n\t\u00A0", " a b\r\n \u00A0"},
        {Op::stats, "", "Words  0\nCharacters  0\nLines  1\nBytes  0"},
        {Op::stats, "e\u0301 🇩🇪\r\nx\u2028", "Words  3\nCharacters  6\nLines  3\nBytes  18"},
    });
}

TEST(TextSteps, AddsADifferentUuidToEachLineAndShufflesWithoutLoss)
{
    const QStringList lines = outcomeOf(u"a\na"_s, Op::uuid).split(u'\n');
    EXPECT_THAT(lines.first().toStdString(), MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12} a"));
    EXPECT_NE(lines.first(), lines.last());

    // Numbering a hundred empty lines makes them all different. Sorting first gives an order that
    // the shuffled lines can be brought back to, which shows that none was lost or doubled.
    const QString ordered = outcomeOf(outcomeOf(QString(100, u'\n'), Op::numbers), Op::sort);
    const QString shuffled = outcomeOf(ordered, Op::shuffle);
    EXPECT_NE(shuffled, ordered);
    EXPECT_EQ(outcomeOf(shuffled, Op::sort), ordered);
}

TEST(TextSteps, HandlesEveryTextOperationAndNoOther)
{
    for (const Op op : Op::byJob(Job::text)) {
        const bool isUnsupported = outcomeOf(u"a"_s, op) == u"!Unsupported text step.";
        // The two code steps are left out of text handling, so they must report as unsupported. A
        // new text operation fails here until it is handled.
        EXPECT_EQ(isUnsupported, op.isAny({Op::qr, Op::code128})) << op.rawValue();
    }
    EXPECT_EQ(outcomeOf(u"a"_s, Op::resize), u"!Unsupported text step."_s);
    EXPECT_EQ(outcomeOf(u"a\r\n"_s, Op::upperName), u"a\r\n"_s);
}

TEST(TextSteps, HandsWritingStepsToTheHook)
{
    EXPECT_EQ(outcomeOf(u"a"_s, Op::summarise), u"!Summarise needs Apple Intelligence or your own AI key."_s);

    // The hook is shared by the whole process. It is cleared on leaving the test, so that later
    // tests find it unset, as the expectation above needs it to be.
    const auto restore = qScopeGuard([] { TextExtras::ai = {}; });
    TextExtras::ai = [](const QString& text, const Step& step) { return text + u" in "_s + step.value; };
    const Recipe recipe = workflow(Job::text, {Step(Op::translate, u"French"_s), Step(Op::upper)});
    EXPECT_EQ(outcomeOf(u"a"_s, recipe), u"A IN FRENCH"_s);
}

TEST(TextSteps, CanBeCancelledEvenInARunawayExpression)
{
    EXPECT_TRUE(stopsWhenCancelled([] { outcomeOf(u"a"_s, Op::upperName); }));
    EXPECT_TRUE(stopsWhenCancelled([] { TextTools::parse(u"a,b"); }));

    // The letters can be grouped in 2^199 ways, and the "!" makes the match fail after each, so
    // the expression would not finish in practice. Cancelling must therefore work within a single
    // match. The first line serves as the header for the CSV case.
    const QString text = u"header\n"_s + QString(200, u'a') + u'!';
    for (const auto& [job, op] :
         {std::pair{Job::text, Op::match}, {Job::text, Op::exclude}, {Job::csv, Op::filterRows}}) {
        const Recipe recipe = workflow(job, {Step(op, u"(a+)+$"_s)});
        EXPECT_TRUE(stopsWhenCancelled([&] { outcomeOf(text, recipe); }, 20ms));
    }
}
