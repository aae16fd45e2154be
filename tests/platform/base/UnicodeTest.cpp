/*
 * Checks text handling where characters, code points and UTF-16 units differ, then regular
 * expressions and the reading and showing of numbers. Composed and decomposed spellings have to
 * count as the same text. The later regular expression tests use a pattern that backtracks
 * heavily, to show that a search ends when it is cancelled, when its own time runs out and when
 * the time shared by all searches of one Regex is spent.
 */
#include "support/Support.h"

#include "platform/base/Numbers.h"
#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

#include <QDeadlineTimer>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

TEST(Unicode, CountsWhatAPersonSees)
{
    // A carriage return with its line feed counts as one. Regional letters pair up into flags, so
    // five of them give two flags and one left over: 3. An accent can't join a line break, so the
    // last case is 2.
    const std::pair<QString, int> cases[] = {
        {"", 0},
        {"a\r\nb", 3},
        {"e\u0301e", 2},
        {"🇫🇷🇩🇪🇫", 3},
        {"👩‍👩‍👧x", 2},
        {"\u1112\u1161\u11AB", 1},
        {"\n\u0301", 2},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(Unicode::count(text), count) << text;
    EXPECT_EQ(Unicode::prefix(u"🇫🇷e\u0301x", 2), "🇫🇷e\u0301");
    EXPECT_EQ(Unicode::suffix(u"🇫🇷e\u0301x", 2), "e\u0301x");
}

TEST(Unicode, ComparesByComposedCodePoints)
{
    EXPECT_TRUE(Unicode::equal("é", "e\u0301"));
    // The ligature is only a compatible form of “fi”, which composing leaves alone.
    EXPECT_FALSE(Unicode::equal("ﬁ", "fi"));
    const QString ascending[] = {"", "B", "a", "ab", "f", "e\u0301", "\uFFFD", "😀"};
    for (size_t index = 1; index < std::size(ascending); ++index) {
        EXPECT_TRUE(Unicode::less(ascending[index - 1], ascending[index])) << ascending[index];
        EXPECT_FALSE(Unicode::less(ascending[index], ascending[index - 1])) << ascending[index];
    }
}

TEST(Unicode, ReplacesWholeCharactersInEitherSpelling)
{
    EXPECT_EQ(Unicode::replaced("cafe\u0301 café o\u0308", "café", "bar"), "bar bar o\u0308");
    // The first “e” belongs to an accented character, so only the bare one is replaced.
    EXPECT_EQ(Unicode::replaced("e\u0301 e", "e", "x"), "e\u0301 x");
}

TEST(Unicode, MapsCaseAndTrims)
{
    EXPECT_EQ(Unicode::upper(u"straße"), "STRASSE");
    EXPECT_EQ(Unicode::lower(u"İI"), "i\u0307i");
    EXPECT_EQ(Unicode::slug(u"  Cafe\u0301 au_lait! 2"), "cafe\u0301-au-lait-2");
    // Trimming spaces stops at a line break, so the one after “a” stays.
    EXPECT_EQ(Unicode::trimSpaces(u"\u00A0\t a\n\u3000"), "a\n");
    EXPECT_EQ(Unicode::trimWhiteSpace(u"\u2028\r\n a \u0085"), "a");
}

TEST(Unicode, DecodesOnlyWellFormedUtf8)
{
    // A lone Latin-1 byte, a sequence cut short, an overlong zero, a surrogate and a value above
    // U+10FFFF.
    for (const char* bytes : {"\xE9", "a\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(Unicode::decodeUtf8(bytes));
    EXPECT_EQ(Unicode::decodeUtf8("é😀"), QString("é😀"));
}

TEST(Regex, FindsGroupsWithUnicodeWordBoundaries)
{
    const Regex word(uR"(\b(é)?(\w+)\b)"_s);
    const auto matches = word.all("😀 été, ça");
    ASSERT_EQ(matches.size(), 2);
    // Positions count UTF-16 units: the emoji takes two and the space one.
    EXPECT_EQ(matches[0].start(), 3);
    EXPECT_EQ(matches[0].text(2), "té");
    EXPECT_FALSE(matches[1].has(1));
    // The replacement is group 2, a literal dollar sign, then group 1. “ça” has no group 1, so
    // nothing follows its dollar sign.
    EXPECT_EQ(word.replaced("été ça", uR"($2\$$1)"), "té$é ça$");
    EXPECT_TRUE(Regex(Regex::escaped(u"a.(b)[c]\\")).matchesWhole(u"a.(b)[c]\\"));
    EXPECT_TRUE(Regex("^$").occursIn({}));
}

TEST(Regex, ARunawayExpressionCanBeStopped)
{
    // The “!” keeps the match from reaching the end, so the pattern would try every way to split
    // sixty letters, and their number doubles with each letter.
    const QString text = QString(60, u'a') + u'!';
    EXPECT_TRUE(stopsWhenCancelled([&] { Regex("(a+)+$").occursIn(text); }, 20ms));
    EXPECT_THROW(Regex("(a+)+$", {.timeLimit = 20ms}).occursIn(text), Regex::TooComplex);
}

TEST(Regex, ManyLinesThatEachStayWithinTheirLimitStopAtTheWholeLimit)
{
    // Each line takes a few milliseconds, far below its own limit; only their sum can run out.
    const QString line = QString(16, u'a') + u'!';
    const Regex pattern("(a+)+$", {.timeLimit = 10s, .wholeLimit = 100ms});
    const QDeadlineTimer bound(60s);
    const auto everyLine = [&] {
        while (!bound.hasExpired())
            pattern.occursIn(line);
    };
    EXPECT_THROW(everyLine(), Regex::Overdue);
    // The deadline only keeps the test from running forever. It must not be what ended the loop.
    EXPECT_FALSE(bound.hasExpired());
    // Once the whole limit is spent, even a trivial search with the same Regex is refused.
    EXPECT_THROW(pattern.occursIn(u"a"), Regex::Overdue);
}

TEST(Numbers, ReadsStrictlyAndShowsSizes)
{
    // The last number is one more than a signed 64-bit integer can hold, and “١” is a digit but
    // not an ASCII one.
    for (const QString text : {"", " 1", "1 ", "+-1", "1.0", "١", "9223372036854775808"})
        EXPECT_FALSE(Numbers::integer(text)) << text;
    EXPECT_EQ(Numbers::integer(u"+3"), 3);
    EXPECT_FALSE(Numbers::decimal(u"inf"));

    // The units are powers of 1000, and the unit is chosen after rounding: 999,600 would round to
    // 1000 KB and so reads 1 MB.
    const std::pair<qint64, QString> sizes[] = {{0, "Zero KB"},    {1, "1 byte"},         {2048, "2 KB"},
                                                {999'600, "1 MB"}, {1'234'567, "1.2 MB"}, {3'456'000'000, "3.46 GB"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(Numbers::byteCount(bytes), text);
}

} // namespace
} // namespace parvalo
