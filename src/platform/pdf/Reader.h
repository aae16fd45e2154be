#pragma once

#include "platform/pdf/Page.h"
#include "platform/pdf/PageText.h"

#include <memory>

namespace Poppler {
class Document;
class Page;
} // namespace Poppler

namespace parvalo::Pdf {

/// Poppler sets up its state for the whole library with its first document and takes it down with its last, counting
/// them without a lock; so documents are made and deleted under one lock of our own.
struct PopplerRelease {
    void operator()(Poppler::Document* document) const;
};
using PopplerDocument = std::unique_ptr<Poppler::Document, PopplerRelease>;

/// Poppler's view of one page, for one use on one thread.
///
/// A page that is as its file has it is read from that file; a few such files stay open between uses. Any other page is
/// first written out by itself, so that what is seen and found is what would be saved.
class Reader {
public:
    Reader(const Page& page, Layers layers);
    ~Reader();

    QImage render(double scale, QSize pixels) const;
    PageText text() const;

    /// Closes what is being kept open for a source that is going away.
    static void closeAll(const Source& source);

private:
    bool openOriginal();
    void openCopy(Layers layers);

    const Page& m_page;
    /// As its file has it. Poppler is told of later turns separately.
    Geometry m_stored;
    bool m_isOriginal = false;
    PopplerDocument m_document;
    std::unique_ptr<Poppler::Page> m_view;
};

// What the rest of this layer asks of Poppler, which lives in a module of its own: page steps need only qpdf.

PageText textOf(const Page& page, Layers layers);
/// Closes what is being kept open for a source that is going away.
void closeReaders(const Source& source);

} // namespace parvalo::Pdf
