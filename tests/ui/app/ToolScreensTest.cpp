/*
 * Opens tool screens through a HomeWindow, by search and by dropped files, and follows them out
 * again. The fixture shows the window, the tests act by visible text and keys, and then they read
 * home() and the topmost sheet to see what came of it.
 */
#include "support/widgets/Widgets.h"

#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "support/Paperwork.h"
#include "ui/app/HomeWindow.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/ToolView.h"

namespace parvalo {
namespace {

class ToolScreens : public testing::Test {
protected:
    ToolScreens()
    {
        Settings::onboarded.set(true);
        showWindow(&window);
    }

    // Null when no sheet is open or the topmost one is of another type.
    ToolView* toolView() const { return dynamic_cast<ToolView*>(Sheet::topmost(&window)); }

    const Scratch scratch;
    HomeWindow window{Screens::standard()};
};

} // namespace

TEST_F(ToolScreens, EachOpensFromTheSearchAndCloses)
{
    EXPECT_EQ(spokenSigns(&window), QStringList());
    for (const ToolScreen screen : ToolScreen::allCases()) {
        type(&window, u"Find a tool"_s, screen.title());
        click(&window, screen.title());
        ASSERT_TRUE(toolView()) << screen.title();
        EXPECT_EQ(spokenSigns(&window), QStringList()) << screen.title();
        EXPECT_EQ(toolView()->state().screen, screen);
        // Signing and form filling are the two screens that must not offer to go on to the editor.
        EXPECT_EQ(shows(toolView(), u"Add steps…"_s), screen != ToolScreen::signPDF && screen != ToolScreen::fillForm);
        press(toolView(), u"Escape"_s);
        EXPECT_FALSE(window.home().screen);
    }
}

TEST_F(ToolScreens, DroppedFilesGoToAScreenThatSuitsThemAndOnToTheEditor)
{
    const QStringList files{scratch.write(u"a.pdf"_s, reportPdf(2))};
    window.home().intake(files);
    ASSERT_TRUE(comesToShow(&window, u"Workflows for these files"_s));
    EXPECT_FALSE(shows(&window, u"Trim Video"_s));
    click(&window, u"Redact PDF"_s);
    EXPECT_EQ(toolView()->state().files, files);

    click(toolView(), u"Add steps…"_s);
    // The editor may open later than the click, so active is awaited before it is dereferenced.
    ASSERT_TRUE(eventually([&] { return window.home().active.has_value(); }));
    EXPECT_TRUE(window.home().active->recipe.has(Op::redact));
    EXPECT_EQ(window.home().active->files, files);
}

} // namespace parvalo
