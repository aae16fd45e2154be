#include "ui/app/Screens.h"

namespace parvalo {

Screens Screens::standard()
{
    Screens screens;
    return screens;
}

} // namespace parvalo
