#include "platform/base/Modules.h"
#include "platform/base/Problem.h"
#include "platform/pdf/Reader.h"
#include "processors/pdf/Raster.h"

// The PDF module's calls into Poppler.
namespace parvalo {

/// Reading pages' text and looking at their pixels.
constexpr Modules::Module reader{u"pdfreader", u"reading PDF pages"};

Pdf::PageText Pdf::textOf(const Page& page, Layers layers)
{
    return reader.call<&Pdf::textOf>(page, layers);
}

void Pdf::closeReaders(const Source& source)
{
    // Nothing can be open before Poppler is. A module that lacks this has failed the work that opened it, and a
    // source is closed on the way out of that failure, so it must not throw again.
    if (!reader.isLoaded())
        return;
    void (*close)(const Source&) = nullptr;
    try {
        close = reader.own<&Pdf::closeReaders>();
    } catch (const Problem&) {
        return;
    }
    close(source);
}

bool Engine::blank(const Pdf::Page& page)
{
    return reader.call<&Engine::blank>(page);
}

} // namespace parvalo
