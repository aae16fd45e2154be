/*
 * Covers the generators, colour notations, number parsing, unit conversion, expression trials and
 * host names behind the developer tools. Random output is judged by its shape and spread,
 * everything else by exact strings. Many cases sit in pairs on either side of a limit, such as 256
 * and 257 characters of pattern, so a limit that moves by one shows up.
 */
#include "platform/base/LocalFormats.h"
#include "processors/developer/ColourNotations.h"
#include "processors/developer/Generators.h"
#include "processors/developer/HostLookup.h"
#include "processors/developer/RegexTrial.h"
#include "processors/developer/Units.h"
#include "support/Support.h"

#include <QSet>

namespace parvalo {
namespace {

using namespace DeveloperTools;

TEST(DeveloperTools, PasswordsUseTheWholeAlphabetEvenly)
{
    constexpr int each = 1000;
    // The symbols add 12 characters to the 62 letters and digits. A password of 1000 times the
    // alphabet's size should hold each character about 1000 times.
    for (const auto& [symbols, letters] : {std::pair(false, 62), std::pair(true, 74)}) {
        QHash<QChar, int> counts;
        for (const QChar letter : generate(Utility::password, letters * each, symbols))
            ++counts[letter];
        EXPECT_EQ(counts.size(), letters);
        EXPECT_EQ(counts.contains(u'_'), symbols);
        for (const int count : counts)
            EXPECT_NEAR(count, each, 250); // Eight standard deviations.
    }
    // 24 characters out of 74 give 24 × 6.21 = 149.03 bits, and 12 out of 62 give 71.45; the cast
    // cuts off the fraction.
    EXPECT_EQ(int(passwordBits(24, true)), 149);
    EXPECT_EQ(int(passwordBits(12, false)), 71);
}

TEST(DeveloperTools, MakesPassphrasesAndUuids)
{
    const QStringList drawn = generate(Utility::passphrase, 20'000, false).split(u'-');
    EXPECT_EQ(drawn.size(), 20'000);
    // With 20,000 draws from 356 words each is expected some 56 times, so one left out by chance
    // is all but impossible. Ten words are worth 10 × 8.476 = 84.76 bits.
    EXPECT_EQ(QSet(drawn.begin(), drawn.end()).size(), 356);
    EXPECT_EQ(words().join(u' ').size(), 2142);
    EXPECT_EQ(int(passphraseBits(10)), 84);

    // The identifiers are separated by line breaks, with none at the end; the one added below lets
    // the same pattern fit all three. The fixed 4 and the 8, 9, A or B mark a random UUID.
    const Regex threeIds(u"(?:[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\n){3}"_s);
    EXPECT_TRUE(threeIds.matchesWhole(generate(Utility::uuid, 3, false) + u'\n'));
    EXPECT_EQ(generate(Utility::uuid, 0, false) + generate(Utility::regex, 3, true), QString());
}

TEST(DeveloperTools, WritesColoursAndTheirContrast)
{
    const Colour sample{57, 136, 237};
    const Colour white{255, 255, 255};
    const NamedValues expected{{u"HEX"_s, u"#3988ED"_s},
                               {u"RGB"_s, u"rgb(57, 136, 237)"_s},
                               {u"HSL"_s, u"hsl(214, 83%, 58%)"_s},
                               {u"SwiftUI"_s, u"Color(red: 0.224, green: 0.533, blue: 0.929)"_s}};
    EXPECT_EQ(formats(sample), expected);
    // The hue here is 359.76, which rounds to 360 and isn't wrapped round to 0.
    EXPECT_EQ(formats({255, 0, 1})[2].value, u"hsl(360, 100%, 50%)"_s);
    EXPECT_EQ(formats({0, 128, 0})[2].value, u"hsl(120, 100%, 25%)"_s);
    EXPECT_EQ(formats(white)[2].value, u"hsl(0, 0%, 100%)"_s);

    EXPECT_EQ(ratio(white, {0, 0, 0}), u"21.0:1"_s);
    // The darker colour comes first here and second above: the order must not matter to the ratio.
    EXPECT_EQ(ratio({0x76, 0x76, 0x76}, white), u"4.5:1"_s);
    EXPECT_EQ(ratio({0, 0, 255}, white), u"8.6:1"_s);
    EXPECT_EQ(ratio(sample, white), u"3.5:1"_s);
}

TEST(DeveloperTools, CommasCountOnlyBetweenGroupsOfThree)
{
    EXPECT_EQ(amount(u"-1,234,567.5"_s), -1'234'567.5);
    EXPECT_EQ(amount(u"1e3"_s), 1000);
    for (const char* text : {"1,5", "1,0000", "1234,567", ",100", "1,", "0,500", "1.000,500", " 1", "1 ", "-", ""})
        EXPECT_FALSE(amount(QString::fromUtf8(text))) << text;
}

TEST(DeveloperTools, ConvertsUnits)
{
    // Each row holds the group, the units from and to, the value and the expected text.
    // Temperatures need an offset besides a factor, 100 × 9/5 + 32 = 212, so absolute zero is
    // tried from both scales.
    const std::tuple<int, int, int, double, const char*> cases[] = {
        {0, 0, 1, 1, "0.001"},        {0, 5, 3, 1, "0.03280839895"}, {0, 2, 4, 1, "63,360"},
        {1, 1, 3, 1, "16"},           {2, 0, 1, 100, "212"},         {2, 1, 0, 32, "0"},
        {2, 0, 2, -273.15, "0"},      {2, 1, 2, -459.67, "0"},       {2, 2, 0, 0, "-273.15"},
        {3, 5, 2, 1, "1,073.741824"},
    };
    for (const auto& [group, from, to, value, expected] : cases) {
        const double result = convert(value, units()[group].units[from], units()[group].units[to]);
        EXPECT_EQ(LocalFormats::significant(result, 10, LocalFormats::Grouping::local), QString::fromUtf8(expected));
    }
    EXPECT_EQ(units()[2].units[0].label(), u"degrees Celsius  (°C)"_s);
    EXPECT_EQ(units()[3].units[4].label(), u"mebibytes  (MiB)"_s);
}

TEST(DeveloperTools, TriesExpressionsWithinLimits)
{
    const QString tooLong = u"Pattern or text too long."_s;
    // "x*" matches the empty text before each letter of "abc" and at its end, hence 4. The 256 é
    // show that the limit counts characters, not UTF-8 bytes. Matches stop at 500 without a
    // problem being reported, while the nested repetition, which can split sixty letters in
    // countless ways, must end in a message instead of running on.
    const std::tuple<QString, QString, qsizetype, QString> cases[] = {
        {u"\\d+"_s, u"1 22 333"_s, 3, {}},
        {u"x*"_s, u"abc"_s, 4, {}},
        {u"abc"_s, u"ABC"_s, 0, {}},
        {u"("_s, u"abc"_s, 0, u"This expression isn’t valid."_s},
        {QString(256, u'é'), QString(256, u'é'), 1, {}},
        {QString(256, u'é') + u'a', u"a"_s, 0, tooLong},
        {u"a"_s, QString(65'536, u'a'), 500, {}},
        {u"a"_s, QString(65'537, u'a'), 0, tooLong},
        {u"(a+)+$"_s, QString(60, u'a') + u'!', 0, u"This expression is too complex for this text."_s},
    };
    for (const auto& [pattern, sample, count, problem] : cases) {
        const RegexOutcome outcome = evaluate(pattern, sample, false);
        EXPECT_EQ(outcome.matches.size(), count) << pattern;
        EXPECT_EQ(outcome.problem, problem) << pattern;
    }
    EXPECT_EQ(evaluate(u"abc"_s, u"ABC"_s, true).matches.size(), 1);
}

TEST(DeveloperTools, ResolvesOnlyPlainHostNames)
{
    EXPECT_EQ(resolve(u" 127.0.0.1\n"_s), u"127.0.0.1"_s);
    // 126 times "a." and "ab" make 254 characters, one more than a host name may have, just as 64
    // is one more than a single label may.
    const QString tooLong = u"a."_s.repeated(126) + u"ab"_s;
    for (const QString& host : {u" "_s, u"https://example.com"_s, u"example.com:80"_s, u"a_b"_s, u"example.com."_s,
                                u"-a"_s, u"a-.b"_s, u"é.com"_s, u"::1"_s, QString(64, u'a'), tooLong})
        EXPECT_EQ(problemOf([&] { resolve(host); }), u"Enter one hostname without a protocol, port or path."_s) << host;
}

} // namespace
} // namespace parvalo
