#include "platform/base/Modules.h"
#include "processors/documents/Documents.h"

namespace parvalo {

/// Reading, writing and laying out documents.
constexpr Modules::Module documents{u"documents", u"documents"};

void Documents::convert(const QString& file, const Recipe& recipe, const QString& output)
{
    documents.call<&Documents::convert>(file, recipe, output);
}

} // namespace parvalo
