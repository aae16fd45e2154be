/*
 * Opens developer tools in the three ways the home window offers, the grid, the search and the
 * browsing list, and checks that the right sheet comes up. One lambda serves the three: it clicks
 * the tool's name, compares the topmost sheet's tool and closes the sheet with Escape.
 */
#include "support/widgets/Widgets.h"

#include "model/Utility.h"
#include "platform/base/Settings.h"
#include "ui/app/HomeWindow.h"
#include "ui/utilities/DeveloperScreen.h"

namespace parvalo {
namespace {

TEST(DeveloperJourney, UtilitiesOpenFromTheGridTheSearchAndBrowsing)
{
    Settings::onboarded.set(true);
    HomeWindow window(Screens::standard());
    window.resize(1050, 1200); // High enough for the whole grid.
    showWindow(&window);
    const auto opens = [&](Utility tool) {
        click(&window, tool.rawValue());
        const auto* sheet = dynamic_cast<DeveloperScreen*>(Sheet::topmost(&window));
        const bool isRight = sheet && sheet->tool() == tool;
        press(&window, u"Escape"_s);
        // The sheet must also be gone, since one left open would cover the window for the next
        // tool.
        return isRight && !Sheet::topmost(&window);
    };

    click(&window, u"Developer"_s);
    for (const Utility tool : Utility::allCases())
        EXPECT_TRUE(opens(tool)) << tool.rawValue();
    type(&window, u"Find a tool"_s, u"jwt"_s);
    EXPECT_TRUE(opens(Utility::jwt));
    type(&window, u"Find a tool"_s, {});
    click(&window, u"All tools and workflows"_s);
    click(&window, u"Developer %1"_s.arg(Utility::count));
    EXPECT_TRUE(opens(Utility::regex));
}

} // namespace
} // namespace parvalo
