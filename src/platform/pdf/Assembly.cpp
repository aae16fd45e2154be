/*
 * Builds a new PDF from pages of one or more sources. The constructor does the work in steps that
 * depend on each other: it makes all the empty pages and registers them with their sources'
 * copiers, copies content and annotations into them, merges the sources' catalogues, and adds the
 * marks last. Pages of one source share a Part, and with it one Copier. flatten changes the
 * finished file in place, so it has to come before data or save to show in their output.
 */
#include "platform/pdf/Assembly.h"

#include "platform/base/Cancellation.h"
#include "platform/pdf/CatalogueMerger.h"
#include "platform/pdf/Flattening.h"
#include "platform/pdf/MarkAnnotations.h"
#include "platform/pdf/Source.h"

namespace parvalo::Pdf {
namespace {

void annotate(Object page, const Objects& annotations)
{
    // The array is made only when there is something to put in it, so a page without annotations
    // gets no /Annots.
    for (Object annotation : annotations) {
        if (!page.hasKey("/Annots"))
            page.replaceKey("/Annots", Object::newArray());
        annotation.replaceKey("/P", page);
        page.getKey("/Annots").appendItem(annotation);
    }
}

} // namespace

Assembly::Assembly(QList<Page> pages, Layers layers)
    : m_pages(std::move(pages))
{
    m_file->emptyPDF();
    Object tree = m_file->getRoot().getKey("/Pages");
    // A loop of its own, so that every copier knows all its new pages before any content is
    // copied. Content may refer to a page that comes later.
    for (const Page& page : std::as_const(m_pages))
        m_newPages.push_back(newPage(page, tree));
    tree.replaceKey("/Kids", Object::newArray(m_newPages));
    tree.replaceKey("/Count", Object::newInteger(m_pages.size()));

    const bool withAnnotations = layers == Layers::all || layers == Layers::withoutMarks;
    // With onlyMarks the loop is skipped, and the pages stay empty but keep their size, crop and
    // rotation.
    for (qsizetype index = 0; index < m_pages.size() && layers != Layers::onlyMarks; ++index) {
        checkCancellation();
        const Page& page = m_pages.at(index);
        Part& part = partOf(page);
        part.copier.copyContent(page.index(), m_newPages[index]);
        const Objects annotations = withAnnotations ? part.copier.copyAnnotations(page.index()) : Objects();
        annotate(m_newPages[index], annotations);
        // Gathered over all pages of the source, because a form field can have widgets on several
        // of them and is merged once.
        std::ranges::copy(annotations, std::back_inserter(part.annotations));
    }

    // Has to follow the copying: the merger asks each copier which layers have been copied.
    CatalogueMerger merger(m_file->getRoot());
    for (const auto& part : m_parts)
        merger.add(part->source.catalogue(), part->copier, part->annotations);
    if (layers == Layers::all || layers == Layers::onlyMarks)
        addMarks();
}

Assembly::Part& Assembly::partOf(const Page& page)
{
    // A reference to the map's slot, which is null for a new source, so the assignment below also
    // records the part. The parts are held by pointer and stay where they are as m_parts grows.
    Part*& part = m_partsBySource[&page.source()];
    if (!part)
        part = m_parts.emplace_back(new Part{page.source(), Copier(page.source(), *m_file)}).get();
    return *part;
}

Object Assembly::newPage(const Page& page, Object tree)
{
    const Geometry& geometry = page.geometry();
    const QRectF mediaBox = page.source().pages[page.index()].mediaBox;
    // Indirect, so that /Kids, the annotations' /P and links can all refer to this one object.
    Object result = m_file->makeIndirectObject(Object::newDictionary({
        {"/Type", Object::newName("/Page")},
        {"/Parent", tree},
        {"/MediaBox", newRect(mediaBox)},
        {"/Resources", Object::newDictionary()},
    }));
    // A viewer falls back to the media box when /CropBox is missing, so an equal or empty one is
    // left out.
    if (geometry.cropBox != mediaBox && !geometry.cropBox.isEmpty())
        result.replaceKey("/CropBox", newRect(geometry.cropBox));
    if (geometry.rotation != 0)
        result.replaceKey("/Rotate", Object::newInteger(geometry.rotation));
    partOf(page).copier.addPage(page.index(), result);
    return result;
}

void Assembly::addMarks()
{
    QList<Mark> marks;
    for (const Page& page : std::as_const(m_pages))
        marks += page.marks();
    // Lettering needs the drawing libraries, which moving pages doesn't.
    if (marks.isEmpty())
        return;
    const Objects annotations = markAnnotations(*m_file, marks);
    auto next = annotations.begin();
    for (qsizetype index = 0; index < m_pages.size(); ++index) {
        // Relies on one annotation for each mark, in the same order. Pages with 2, 0 and 3 marks
        // take annotations 0 and 1, none, and 2 to 4.
        const auto first = std::exchange(next, next + m_pages.at(index).marks().size());
        annotate(m_newPages[index], {first, next});
    }
}

void Assembly::flatten()
{
    QList<Geometry> geometries;
    for (const Page& page : std::as_const(m_pages))
        geometries.append(page.geometry());
    flattenPages(*m_file, m_newPages, geometries);
}

OutputOptions Assembly::options() const
{
    std::string version = "1.4"; // Labels and pictures may be translucent.
    // The highest version among the sources, at least 1.4 and at most 2.0. Sources of 1.3 and 1.7
    // give 1.7.
    for (const auto& part : m_parts)
        version = std::max(version, std::min<std::string>(part->source.file->getPDFVersion(), "2.0"));
    // Captures this, so the options must not outlive the Assembly.
    const auto check = [this] {
        for (const auto& part : m_parts)
            part->source.checkIntact();
    };
    return {.version = version, .check = check};
}

QByteArray Assembly::data()
{
    return bytesOf(*m_file, options());
}

void Assembly::save(const QString& path, const QString& password)
{
    OutputOptions protection = options();
    protection.password = password;
    saveFile(*m_file, path, protection);
}

} // namespace parvalo::Pdf
