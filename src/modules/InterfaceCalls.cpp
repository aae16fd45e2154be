#include "modules/Interface.h"
#include "platform/base/Modules.h"
#include "platform/base/Problem.h"
#include "platform/desktop/Workspace.h"
#include "ui/app/Desktop.h"

#include <iostream>

namespace parvalo {
namespace {

const Modules::Interface& interface()
{
    return Modules::load<Modules::Interface>(u"interface"_s, u"the interface"_s);
}

} // namespace

int Desktop::run(int& argc, char** argv)
{
    try {
        return interface().run(argc, argv);
    } catch (const Problem& problem) {
        std::cerr << problem.what() << std::endl;
        return 1;
    }
}

bool Workspace::openInApplication(const QString& link)
{
    return interface().openInApplication(link);
}

} // namespace parvalo
