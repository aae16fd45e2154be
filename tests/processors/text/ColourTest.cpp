/*
 * Checks that a colour is read alike from hex digits and from three decimal numbers, and that
 * other text gives none.
 */
#include "processors/text/Colour.h"

#include "support/Support.h"

namespace parvalo {
namespace {

TEST(Colour, IsReadFromHexOrThreeNumbers)
{
    // The short form doubles its digits: F80 is FF, 88 and 00, or 255, 136 and 0.
    const std::pair<QStringView, Colour> cases[] = {
        {u" #3988ED\n", {57, 136, 237}},  {u"3988ed", {57, 136, 237}},   {u"#F80", {255, 136, 0}},
        {u"57, 136,237", {57, 136, 237}}, {u"+255, -0, 0", {255, 0, 0}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DeveloperTools::colour(text), expected) << text.toString();
    for (const QStringView text :
         {u"", u"#FFFF", u"0x3988", u"##FFF", u"+1+2+3", u"256, 0, 0", u"1.5, 2, 3", u"1, 2", u"1, 2, 3,"})
        EXPECT_FALSE(DeveloperTools::colour(text)) << text.toString();
}

} // namespace
} // namespace parvalo
