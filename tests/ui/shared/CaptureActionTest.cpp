#include "support/Support.h"

#include "ui/shared/CaptureAction.h"

namespace parvalo {
namespace {

/// The other tests take these numbers from the enumeration; here they are written out, so that a change is made on
/// purpose.
TEST(CaptureAction, FourOfTheSevenAreOfferedAndAllAreFoundAsCapture)
{
    EXPECT_EQ(CaptureAction::allCases().size(), 7);
    EXPECT_EQ(CaptureAction::offered().size(), 4);
    for (const CaptureAction action : CaptureAction::allCases())
        EXPECT_TRUE(action.matches(u"capture")) << action.rawValue();
    EXPECT_FALSE(CaptureAction(CaptureAction::scan).matches(u"record"));
}

} // namespace
} // namespace parvalo
