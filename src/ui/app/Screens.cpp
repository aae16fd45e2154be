/*
 * Fills the table through which the home window reaches the editors, tools, boards, menu bar and
 * settings. Some entries are the functions themselves; the others are lambdas that make a widget
 * or look up a shared object when called. Building the table therefore opens nothing and creates
 * none of those objects.
 */
#include "ui/app/Screens.h"

#include "ui/capture/AnnotateView.h"
#include "ui/capture/CaptureBento.h"
#include "ui/editor/Editor.h"
#include "ui/home/Boards.h"
#include "ui/menubar/PocketBar.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/menubar/SmartPaste.h"
#include "ui/settings/Onboarding.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/Updates.h"
#include "ui/tools/ScreenRow.h"
#include "ui/tools/ToolView.h"
#include "ui/utilities/DeveloperScreen.h"

namespace parvalo {

Screens Screens::standard()
{
    Screens screens;
    screens.editor = Editor::forHome;
    screens.tool = ToolView::forHome;
    screens.screenRow = parvalo::screenRow;
    screens.utility = [](Utility tool) { return new DeveloperScreen(tool); };
    screens.annotator = [](const QString& picture) { return new AnnotateView(picture); };
    screens.guide = [] { return new Onboarding; };

    screens.homeBoard = Boards::widgetHome;
    screens.featuredBoard = Boards::featuredBento;
    screens.developerBoard = Boards::developerBento;
    screens.aiBoard = Boards::aiBento;
    // Both callbacks hold a pointer to the home, so the board must be gone before that home is
    // destroyed.
    screens.captureBoard = [](Home& home) {
        return new CaptureBento(std::bind_front(&Home::openScreen, &home), std::bind_front(&Home::annotate, &home));
    };

    screens.installMenuBar = [] { PocketBar::shared().install(); };
    screens.closeMenuBarPopover = [] { PocketBar::shared().close(); };
    screens.showLauncher = [] { QuickPanel::shared().show(); };
    // Asks at each call, so that a caller who refreshes gets the present shortcut and not the one
    // from startup.
    screens.launcherShortcut = [] { return QuickPanel::shared().shortcut(); };
    screens.paste = smartPaste;

    screens.showSettings = SettingsView::open;
    screens.checkForUpdates = Updates::check;
    return screens;
}

} // namespace parvalo
