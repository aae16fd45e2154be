#include "modules/PdfReader.h"
#include "platform/base/Modules.h"

// The PDF module's calls into Poppler.
namespace parvalo {
namespace {

const QString name = u"pdfreader"_s;

const Modules::PdfReader& reader()
{
    return Modules::load<Modules::PdfReader>(name, u"reading PDF pages"_s);
}

} // namespace

Pdf::PageText Pdf::textOf(const Page& page, Layers layers)
{
    return reader().textOf(page, layers);
}

void Pdf::closeReaders(const Source& source)
{
    // Nothing can be open before Poppler is.
    if (const auto* loaded = static_cast<const Modules::PdfReader*>(Modules::tableIfLoaded(name)))
        loaded->closeReaders(source);
}

bool Engine::blank(const Pdf::Page& page)
{
    return reader().blank(page);
}

} // namespace parvalo
