/*
 * Answers a request to check for updates with a local alert that names the application and its
 * version.
 */
#include "ui/settings/Updates.h"

#include "model/Brand.h"
#include "ui/kit/Dialogs.h"

namespace parvalo {

void Updates::check(QWidget* owner)
{
    Dialogs::alert(
        owner,
        {.title = u"%1 %2"_s.arg(Brand::name(), Brand::version()),
         .text =
             u"Updates come with the package: install a newer one the way you installed this. Nothing was looked up online."_s});
}

} // namespace parvalo
