/*
 * Pins down the text tools of DevText by exact results: Base64 both ways, the listing and cleaning
 * of characters beyond ASCII, and filler text. Inspecting and cleaning are tested apart because
 * they treat some characters differently: U+0085 is reported as hidden, yet cleaning keeps it. The
 * filler text is compared word for word, so a change to its words or to how they are picked shows
 * here.
 */
#include "processors/developer/DevText.h"

#include "platform/base/Unicode.h"
#include "support/Support.h"

namespace parvalo {
namespace {

using Kind = DevText::Finding::Kind;

TEST(DevText, Base64FollowsTheVectorsOfRfc4648)
{
    const QString vectors[] = {u""_s, u"Zg=="_s, u"Zm8="_s, u"Zm9v"_s, u"Zm9vYg=="_s, u"Zm9vYmE="_s, u"Zm9vYmFy"_s};
    // The index is also the length of the text encoded: vector 4, "Zm9vYg==", stands for "foob".
    // Lengths 0 to 6 cover every amount of padding.
    for (qsizetype length = 0; length < std::ssize(vectors); ++length) {
        const QString text = u"foobar"_s.first(length);
        EXPECT_EQ(DevText::base64(text, false, false), vectors[length]);
        EXPECT_EQ(DevText::base64(vectors[length], true, false), text);
    }
    // The bytes of the first three characters split into 15, 51, 60 and 62, and 62 is where the
    // alphabets differ: "+" in the plain one, "-" in the one for URLs, which also drops the
    // padding. The backslash keeps the compiler from seeing a trigraph.
    EXPECT_EQ(DevText::base64(u"?\?>a"_s, false, false), u"Pz8+YQ=="_s);
    EXPECT_EQ(DevText::base64(u"?\?>a"_s, false, true), u"Pz8-YQ"_s);
}

TEST(DevText, DecodesLooseBase64ButOnlyToText)
{
    // No value means failure, unlike the empty text that blank input gives. "abcde" leaves one
    // character over, too few bits for a byte, and "/w==" is the byte FF, which UTF-8 never
    // contains.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"YQ"_s, u"a"_s},
        {u"YQ="_s, u"a"_s},
        {u"Pz8-Pz8+"_s, u"?\?>?\?>"_s},
        {u" SG Vs\nbG8\u00A0"_s, u"Hello"_s},
        {u" \n"_s, u""_s},
        {u"abcde"_s, {}},
        {u"/w=="_s, {}},
        {u"Hello, world"_s, {}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(DevText::base64(input, true, false), expected) << input;
}

TEST(DevText, NamesAndSortsWhatIsBeyondAscii)
{
    // Positions count code points from 0, so the emoji takes one place though it fills two UTF-16
    // units. The tab takes place 4 without being listed, and hidden characters are shown as a
    // middle dot.
    const QList<DevText::Finding> expected{
        {1, u"\u0430"_s, u"U+0430"_s, u"Cyrillic Small Letter A"_s, Kind::lookalike},
        {2, u"😀"_s, u"U+1F600"_s, u"Grinning Face"_s, Kind::other},
        {3, u"·"_s, u"U+200B"_s, u"Zero Width Space"_s, Kind::hidden},
        {5, u"·"_s, u"U+00A0"_s, u"No-Break Space"_s, Kind::hidden},
        {6, u"·"_s, u"U+0085"_s, u"Unnamed"_s, Kind::hidden},
        {7, u"\uFF3B"_s, u"U+FF3B"_s, u"Fullwidth Left Square Bracket"_s, Kind::other},
        {8, u"\u0430"_s, u"U+0430"_s, u"Cyrillic Small Letter A"_s, Kind::lookalike},
    };
    EXPECT_EQ(DevText::inspect(u"p\u0430😀\u200B\t\u00A0\x85\uFF3B\u0430"_s), expected);
    EXPECT_TRUE(DevText::inspect(u"plain\t\r\n\x01"_s).isEmpty());
}

TEST(DevText, TellsHiddenLookalikeAndOtherCharactersApart)
{
    const std::pair<char32_t, Kind> cases[] = {
        {0xFF21, Kind::lookalike}, {0x03B1, Kind::lookalike}, {0x037E, Kind::other},  {0xFF3B, Kind::other},
        {0x00A0, Kind::hidden},    {0x3000, Kind::hidden},    {0xFEFF, Kind::hidden}, {0x0600, Kind::hidden},
        {0x034F, Kind::hidden},    {0x009F, Kind::hidden},    {0x00E9, Kind::other},
    };
    for (const auto& [codePoint, kind] : cases) {
        const QList<DevText::Finding> findings = DevText::inspect(Unicode::fromCodePoint(codePoint));
        ASSERT_EQ(findings.size(), 1);
        EXPECT_EQ(findings.first().kind, kind) << findings.first().code;
    }
}

TEST(DevText, CleaningDropsHiddenMarksButKeepsControls)
{
    // The no-break and ideographic spaces become plain spaces rather than vanish, which keeps the
    // words apart.
    EXPECT_EQ(DevText::cleaned(u"\uFEFFx\u00A0y\u3000z\u200B\u00AD\uFE0F\u0600\x80\x85\x9F\t\né😀\U000E0041"_s),
              u"x y z\x80\x85\x9F\t\né😀"_s);
}

TEST(DevText, LoremIsRepeatable)
{
    const QString opening = u"Lorem ipsum dolor sit amet consectetur adipiscing elit. "
                            "Minim labore deserunt nostrud ipsum mollit sunt enim nostrud."_s;
    const QString text = DevText::lorem(3, 5, false);
    EXPECT_TRUE(text.startsWith(opening + u" Velit in in non cupidatat deserunt amet sit ad ad incididunt."_s)) << text;
    // Asking for more paragraphs only adds to the end: the first three stay the same.
    EXPECT_TRUE(DevText::lorem(4, 5, false).startsWith(text + u"\n\n"_s));
    // Zero paragraphs still gives one, whereas zero sentences gives empty paragraphs.
    EXPECT_EQ(DevText::lorem(0, 2, true), u"<p>%1</p>"_s.arg(opening));
    EXPECT_EQ(DevText::lorem(2, 0, true), u"<p></p>\n<p></p>"_s);
}

} // namespace
} // namespace parvalo
