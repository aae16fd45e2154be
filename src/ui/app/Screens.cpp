#include "ui/app/Screens.h"

#include "ui/editor/Editor.h"
#include "ui/home/Boards.h"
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

    screens.homeBoard = Boards::widgetHome;
    screens.featuredBoard = Boards::featuredBento;
    screens.developerBoard = Boards::developerBento;
    screens.aiBoard = Boards::aiBento;
    return screens;
}

} // namespace parvalo
