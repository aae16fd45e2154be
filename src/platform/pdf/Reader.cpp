/*
 * Draws a page and reads its text through Poppler. A Reader first tries the page's own file, with
 * a document taken from IdleDocuments or loaded anew, and otherwise has Assembly write a copy of
 * the one page in memory. Either way m_view has the rotation stored in the file, and render() and
 * text() add the turns made since. The destructor hands an original document back to the idle
 * ones, while a copy goes with its Reader. A document belongs to one Reader at a time, so threads
 * can read the same source at once.
 */
#include "platform/pdf/Reader.h"

#include "platform/pdf/Assembly.h"
#include "platform/pdf/Failure.h"
#include "platform/pdf/Source.h"

#include <QImage>

#include <poppler-qt6.h>

#include <list>
#include <mutex>

namespace parvalo::Pdf {
namespace {

constexpr double pointsPerInch = 72;

/// The documents that were used last and that no thread is using now.
class IdleDocuments {
public:
    static IdleDocuments& shared()
    {
        static auto* const idle = new IdleDocuments; // Never destroyed: a source may outlive any static.
        return *idle;
    }

    // Hands over ownership, so that no second thread can get the same document. Null when none is
    // idle for the source, which is known by its address alone.
    PopplerDocument take(const Source& source)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = std::ranges::find(m_documents, &source, &Entry::first);
        if (found == m_documents.end())
            return {};
        PopplerDocument document = std::move(found->second);
        m_documents.erase(found);
        return document;
    }

    void keep(const Source& source, PopplerDocument document)
    {
        const std::scoped_lock lock(m_mutex);
        m_documents.emplace_front(&source, std::move(document));
        // Deleting the oldest takes lifetimes() while m_mutex is held, so code that holds
        // lifetimes() must not call in here.
        if (m_documents.size() > capacity)
            m_documents.pop_back();
    }

private:
    using Entry = std::pair<const Source*, PopplerDocument>;
    static constexpr size_t capacity = 8;

    std::mutex m_mutex;
    std::list<Entry> m_documents;
};

std::mutex& lifetimes()
{
    static std::mutex mutex;
    return mutex;
}

PopplerDocument load(const QString& path, const QByteArray& data)
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, {}); });

    PopplerDocument document;
    {
        // The block releases the lock before a password-protected document is dropped below: its
        // deleter takes the same mutex and would wait for itself.
        const std::scoped_lock lock(lifetimes());
        document.reset(
            (path.isEmpty() ? Poppler::Document::loadFromData(data) : Poppler::Document::load(path)).release());
    }
    if (!document || document->isLocked())
        return {};
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    return document;
}

int rotationOf(const Poppler::Page& page)
{
    switch (page.orientation()) {
    case Poppler::Page::Landscape: return 90;
    case Poppler::Page::UpsideDown: return 180;
    case Poppler::Page::Seascape: return 270;
    default: return 0;
    }
}

bool hasGeometry(const Poppler::Page& page, const Geometry& geometry)
{
    constexpr double tolerance = 0.01;
    const QSizeF difference = page.pageSizeF() - geometry.size();
    return rotationOf(page) == geometry.rotation && qAbs(difference.width()) + qAbs(difference.height()) < tolerance;
}

bool shouldStop(const QVariant&)
{
    return isCancelled();
}

void appendWord(PageText::Line& line, const Poppler::TextBox& word)
{
    int index = 0;
    for (const char32_t character : word.text().toUcs4()) {
        const QRectF box = word.charBoundingBox(index++).normalized();
        // A null box is the mark of a space, so a character without a box of its own gets the
        // whole word's.
        line.push_back({character, box.isNull() ? word.boundingBox() : box});
    }
    if (word.nextWord() && word.hasSpaceAfter())
        line.push_back({U' ', {}});
}

} // namespace

void PopplerRelease::operator()(Poppler::Document* document) const
{
    const std::scoped_lock lock(lifetimes());
    delete document;
}

Reader::Reader(const Page& page, Layers layers)
    : m_page(page)
    , m_stored(page.source().pages[page.index()].geometry)
{
    // The file's own page will do where the marks are left out or there are none.
    const bool isAsStored = layers == Layers::withoutMarks || (layers == Layers::all && page.marks().isEmpty());
    m_isOriginal = isAsStored && openOriginal();
    if (!m_isOriginal)
        failingAs(u"Unreadable page."_s, [&] { openCopy(layers); });
}

Reader::~Reader()
{
    // The page depends on the document, which another thread may take as soon as it is kept.
    m_view.reset();
    if (m_isOriginal)
        IdleDocuments::shared().keep(m_page.source(), std::move(m_document));
}

void Reader::closeAll(const Source& source)
{
    // Several threads may each have left a document for the source; take() returns null once none
    // remains.
    while (IdleDocuments::shared().take(source)) {
    }
}

PageText textOf(const Page& page, Layers layers)
{
    return Reader(page, layers).text();
}

void closeReaders(const Source& source)
{
    Reader::closeAll(source);
}

bool Reader::openOriginal()
{
    const Source& source = m_page.source();
    if (source.isEdited || source.hasUndrawnFields || source.pages[m_page.index()].hasOddRotation)
        return false;
    // Comes before the idle documents are asked, so that one opened earlier isn't used for a file
    // that has changed since.
    source.checkIntact();
    m_document = IdleDocuments::shared().take(source);
    if (!m_document)
        m_document = load(source.path, source.data);
    // The two libraries may repair a damaged file differently. Then qpdf's reading holds, as it does for writing.
    if (m_document && m_document->numPages() == int(source.pages.size()))
        m_view = m_document->page(m_page.index());
    // render() and text() reckon turns from m_stored, so a page that Poppler sees otherwise can't
    // be used.
    if (m_view && !hasGeometry(*m_view, m_stored))
        m_view.reset();
    return m_view != nullptr;
}

void Reader::openCopy(Layers layers)
{
    Page unturned = m_page;
    // Brings the copy back to the stored rotation: 90 stored and 180 now make a turn of -90.
    unturned.turn(m_stored.rotation - m_page.geometry().rotation);
    const std::scoped_lock lock(m_page.source().mutex);
    Assembly copy({unturned}, layers);
    // Poppler would draw the fields itself, and lose the choice of a radio group and any script but Latin.
    if (m_page.source().hasUndrawnFields)
        copy.flatten();
    m_document = load({}, copy.data());
    if (m_document)
        m_view = m_document->page(0);
    if (!m_view)
        throw std::runtime_error("the copy has no page");
}

QImage Reader::render(double scale, QSize pixels) const
{
    const double resolution = scale * pointsPerInch;
    // With 90 stored and 180 now, the difference of 90 gives 1, which is Rotate90.
    const auto turn = Poppler::Page::Rotation(normalisedRotation(m_page.geometry().rotation - m_stored.rotation) / 90);
    QImage image = m_view->renderToImage(resolution, resolution, 0, 0, pixels.width(), pixels.height(), turn, nullptr,
                                         nullptr, shouldStop, {});
    // A stopped rendering may lack its picture, so this has to come before the size is judged.
    checkCancellation();
    if (image.size() != pixels) {
        // The renderer says no more than that it made no picture; where one of that size can't be had, memory is short.
        if (QImage(pixels, QImage::Format_ARGB32).isNull())
            throw std::bad_alloc();
        throw Problem(u"Page rendering failed."_s);
    }
    image.convertTo(QImage::Format_RGB32);
    return image;
}

PageText Reader::text() const
{
    const auto words = m_view->textList(Poppler::Page::Rotate0, shouldStop, {});
    checkCancellation();
    std::vector<PageText::Line> lines;
    PageText::Line line;
    for (const auto& word : words) {
        appendWord(line, *word);
        if (!word->nextWord() && !line.empty())
            lines.push_back(std::exchange(line, {}));
    }
    // Poppler's boxes are in the shown coordinates of the stored page, so they go back to the
    // file's and from there to the present ones.
    return PageText(std::move(lines), m_stored.shownToFile() * m_page.geometry().fileToShown());
}

} // namespace parvalo::Pdf
