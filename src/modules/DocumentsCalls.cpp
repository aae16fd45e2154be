#include "modules/Documents.h"
#include "platform/base/Modules.h"
#include "processors/documents/Documents.h"

namespace parvalo {

void Documents::convert(const QString& file, const Recipe& recipe, const QString& output)
{
    Modules::load<Modules::Documents>(u"documents"_s, u"documents"_s).convert(file, recipe, output);
}

} // namespace parvalo
