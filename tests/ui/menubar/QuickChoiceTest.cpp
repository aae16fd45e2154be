/*
 * Tests, without any window, how pasted text is classified and which operation is suggested first,
 * and how the stored shortcut setting becomes a launcher key.
 */
#include "support/Support.h"

#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "ui/menubar/LauncherKey.h"
#include "ui/menubar/QuickChoice.h"

namespace parvalo {
namespace {

TEST(QuickChoice, TellsPastedDocumentsFromWordsAndSuggestsWhatSuitsThem)
{
    // The two answers are independent: the unclosed "[1,2" isn't taken as pasted, yet Op::pretty
    // is suggested. Whole numbers are recognised up to the largest signed 64-bit value, and one
    // more is treated as text. A token needs exactly three parts, though they may be empty.
    const std::tuple<QString, bool, Op> cases[] = {
        {u" \n{\"a\": 1}\n"_s, true, Op::pretty},
        {u"[1,2]"_s, true, Op::pretty},
        {u"[1,2"_s, false, Op::pretty},
        {u"\"text\""_s, false, Op::trim},
        {u"eyJ.."_s, true, Op::decodeJWT},
        {u"eyJa.b"_s, false, Op::trim},
        {u"eyJa.b.c.d"_s, false, Op::trim},
        {u"+7"_s, false, Op::unixUTC},
        {u" -007\n"_s, false, Op::unixUTC},
        {u"9223372036854775807"_s, false, Op::unixUTC},
        {u"9223372036854775808"_s, false, Op::trim},
        {u"1e3"_s, false, Op::trim},
        {u"0x10"_s, false, Op::trim},
        {u"+"_s, false, Op::trim},
        {{}, false, Op::trim},
    };
    for (const auto& [text, isPasted, first] : cases) {
        EXPECT_EQ(QuickChoice::looksPasted(text), isPasted) << text;
        EXPECT_EQ(QuickChoice::suggestions(text).first(), first) << text;
    }
}

TEST(QuickChoice, ParsesAtMostFourMillionBytes)
{
    // Each é takes two bytes, which makes 3,999,996, and brackets and quotes bring it to
    // 4,000,000. The line break at the end of the first text isn't counted, while the x in the
    // second is one byte too many.
    const QString filling = u"é"_s.repeated(1'999'998);
    EXPECT_TRUE(QuickChoice::looksPasted(u"[\"%1\"]\n"_s.arg(filling)));
    EXPECT_FALSE(QuickChoice::looksPasted(u"[\"%1x\"]"_s.arg(filling)));
}

TEST(LauncherKey, IsTheStoredChoiceOrElseTheFirst)
{
    const std::pair<QString, QString> cases[] = {
        {u"optionSpace"_s, u"⌥Space"_s},
        {u"controlOptionSpace"_s, u"⌃⌥Space"_s},
        {u"off"_s, u"Off"_s},
        {u"unheard of"_s, u"⇧⌘Space"_s},
    };
    for (const auto& [stored, title] : cases) {
        Settings::launcherShortcut.set(stored);
        EXPECT_EQ(LauncherKey::current().title(), title);
    }
}

} // namespace
} // namespace parvalo
