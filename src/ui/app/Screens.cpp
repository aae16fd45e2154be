#include "ui/app/Screens.h"

#include "ui/editor/Editor.h"

namespace parvalo {

Screens Screens::standard()
{
    Screens screens;
    screens.editor = Editor::forHome;
    return screens;
}

} // namespace parvalo
