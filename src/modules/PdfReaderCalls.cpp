#include "platform/base/Modules.h"
#include "platform/pdf/Reader.h"

#include <QImage>

// The PDF module's calls into Poppler.
namespace parvalo {

/// Rendering pages and reading their text.
constexpr Modules::Module reader{u"pdfreader", u"reading PDF pages"};

QImage Pdf::rendered(const Page& page, double scale, QSize pixels)
{
    return reader.call<&Pdf::rendered>(page, scale, pixels);
}

Pdf::PageText Pdf::textOf(const Page& page, Layers layers)
{
    return reader.call<&Pdf::textOf>(page, layers);
}

void Pdf::closeReaders(const Source& source)
{
    // Nothing can be open before Poppler is.
    if (reader.isLoaded())
        reader.call<&Pdf::closeReaders>(source);
}

} // namespace parvalo
