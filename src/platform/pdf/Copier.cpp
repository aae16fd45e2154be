/*
 * Carries pages of a source document, and whatever they refer to, over into a new file. addPage()
 * first notes which new page stands for an old one and which annotations may come along;
 * copyContent() and copyAnnotations() then send each object through copy(). That makes an empty
 * container for an object and fills it from a work list. The map of finished copies is shared by
 * all calls, so an object used by several pages is copied once and a circle of references comes to
 * an end. References to what stays behind become null or are dropped.
 */
#include "platform/pdf/Copier.h"

#include "platform/pdf/Source.h"
#include "platform/pdf/UsedResources.h"

namespace parvalo::Pdf {
namespace {

/// Hands over a stream's bytes as they are stored, but decrypted.
class StoredBytes : public Object::StreamDataProvider {
public:
    // True tells qpdf that this provider knows about retries, so it calls the overload below,
    // which reports success or failure.
    explicit StoredBytes(Object stream)
        : StreamDataProvider(true)
        , m_stream(stream)
    {
    }

    bool provideStreamData(const QPDFObjGen&, Pipeline* pipeline, bool, bool willRetry) override
    {
        // Nothing is decoded or encoded, so the /Filter and /DecodeParms that fill() copies still
        // describe these bytes.
        return m_stream.pipeStreamData(pipeline, nullptr, 0, qpdf_dl_none, true, willRetry);
    }

private:
    // A handle into the source, which therefore has to outlive the writing of the target.
    Object m_stream;
};

/// The content that an object's resources serve.
Objects contentsOf(Object owner)
{
    Objects contents{owner};
    // The glyphs of a Type 3 font draw with the font's own resources. If they weren't counted,
    // whatever only a glyph uses would be trimmed away.
    for (const auto& [name, glyph] : entries(entry(owner, "/CharProcs")))
        contents.push_back(glyph);
    return contents;
}

bool isGoTo(Object action)
{
    return nameOf(entry(action, "/S")) == "/GoTo";
}

} // namespace

Copier::Copier(Source& source, QPDF& target)
    : m_source(source)
    , m_target(target)
{
}

void Copier::addPage(int index, Object newPage)
{
    Object page = m_source.pages[index].dictionary;
    m_pages.insert(index);
    // An entry that exists is kept, so when a page is added twice, links to it lead to its first
    // copy.
    if (page.isIndirect())
        m_copies.emplace(page.getObjGen(), newPage);
    for (const Object& annotation : items(entry(page, "/Annots"))) {
        // The fields above a widget are wanted as well, or isLeftOut() would refuse its /Parent
        // and the copy would lose what it inherits.
        for (const Object& wanted : lineage(annotation))
            m_wanted.insert(wanted.getObjGen());
    }
}

void Copier::copyContent(int index, Object newPage)
{
    const Source::PageEntry& page = m_source.pages[index];
    // Replacing a key with null removes it, so the new page gets no empty entries for what the old
    // one lacks.
    for (const char* key : {"/Contents", "/Group", "/UserUnit", "/BleedBox", "/TrimBox", "/ArtBox", "/VP"})
        newPage.replaceKey(key, copy(entry(page.dictionary, key)));

    Object contents = entry(page.dictionary, "/Contents");
    // /Contents may be one stream or an array of them; wrapping makes both a list.
    Object resources =
        copy(isPartial() ? usedResources(page.resources, items(contents.wrapInArray())) : page.resources);
    if (resources.isDictionary())
        newPage.replaceKey("/Resources", resources);
}

Objects Copier::copyAnnotations(int index)
{
    Objects copies;
    for (Object annotation : items(entry(m_source.pages[index].dictionary, "/Annots"))) {
        if (!annotation.isDictionary() || leadsNowhere(annotation))
            continue;
        // A direct annotation has a direct copy, which is made indirect here, so that the caller
        // gets only indirect objects.
        if (Object copied = copy(annotation); copied.isDictionary())
            copies.push_back(copied.isIndirect() ? copied : m_target.makeIndirectObject(copied));
    }
    return copies;
}

// Works through a list instead of recursing, because a chain of references can be as long as the file.
Object Copier::copy(Object original)
{
    Object result = start(original);
    // fill() adds the containers it meets to this same list, so the loop ends when all that can be
    // reached is complete. The pair is taken off first, because afterwards another may stand at
    // the back.
    while (!m_unfilled.empty()) {
        const auto [from, to] = m_unfilled.back();
        m_unfilled.pop_back();
        fill(from, to);
    }
    return result;
}

bool Copier::isPartial() const
{
    // Counts distinct pages, so the answer holds only once all have been added: with 3 of 5 pages
    // it is 3 < 5, and resources are trimmed.
    return m_pages.size() < m_source.pages.size();
}

bool Copier::hasCopied(Object original) const
{
    // A direct object has no number to be known by, so it never counts as copied.
    return original.isIndirect() && m_copies.contains(original.getObjGen());
}

bool Copier::isLeftOut(Object original) const
{
    if (!original.isDictionary())
        return false;
    // Tested before the wanted ones, so that a mistaken reference from an annotation can't bring
    // in a page or the catalogue.
    const std::string type = nameOf(original.getKey("/Type"));
    if (type == "/Page" || type == "/Pages" || type == "/Catalog" || type == "/StructElem")
        return true;
    if (m_wanted.contains(original.getObjGen()))
        return false;
    // Annotations and fields need not say what they are, so they are known by their keys.
    const auto has = [&](const char* key) { return original.hasKey(key); };
    // This is what stops a field shared between pages from bringing along its widgets on pages
    // that stay behind.
    return has("/Parent") || has("/FT") || (has("/Rect") && has("/Subtype")) || (has("/Kids") && has("/T"));
}

bool Copier::leadsNowhere(Object annotation)
{
    Object action = annotation.getKey("/A");
    Object target = isGoTo(action) ? entry(action, "/D") : annotation.getKey("/Dest");
    // Only links within the document are judged. One to a web address has no destination here and
    // is kept.
    if (nameOf(annotation.getKey("/Subtype")) != "/Link" || target.isNull())
        return false;
    const Objects destination = items(m_source.destination(target));
    // Other pages never get into the map, so a page found there is one that was added. A
    // destination that can't be resolved counts as leading nowhere.
    return destination.empty() || !m_copies.contains(destination.front().getObjGen());
}

/// The copy of a plain value, or an empty container that fill() will complete.
Object Copier::start(Object original)
{
    const bool isIndirect = original.isIndirect();
    if (isIndirect) {
        // Has to come before isLeftOut(), which would refuse even the added pages because of their
        // type.
        if (const auto known = m_copies.find(original.getObjGen()); known != m_copies.end())
            return known->second;
        if (isLeftOut(original))
            return Object::newNull();
    }
    // Scalars aren't entered in the map: an indirect number becomes a direct one in each place
    // that uses it.
    if (!original.isStream() && !original.isDictionary() && !original.isArray())
        return original.isScalar() && !original.isNull() ? original.shallowCopy() : Object::newNull();

    Object copy = original.isStream()  ? Object::newStream(&m_target)
                  : original.isArray() ? Object::newArray()
                                       : Object::newDictionary();
    if (isIndirect) {
        // A new stream is indirect from the start; arrays and dictionaries have to be made so.
        if (!copy.isIndirect())
            copy = m_target.makeIndirectObject(copy);
        // Entered while still empty, so that an object that refers back to itself finds this copy
        // instead of starting another.
        m_copies.emplace(original.getObjGen(), copy);
    }
    // Both are handles, so whoever already holds the copy sees it filled later.
    m_unfilled.emplace_back(original, copy);
    return copy;
}

void Copier::fill(Object original, Object copy)
{
    if (original.isArray()) {
        // An item that is left out is appended as null rather than skipped.
        for (const Object& item : items(original))
            copy.appendItem(start(item));
        return;
    }
    const bool isStream = original.isStream();
    // Comes before the loop, because the nulls given here clear /Filter and /DecodeParms, which
    // the loop then sets from the original.
    if (isStream)
        copy.replaceStreamData(std::make_shared<StoredBytes>(original), Object::newNull(), Object::newNull());
    Object dictionary = isStream ? copy.getDict() : copy;
    for (const auto& [key, value] : entries(isStream ? original.getDict() : original)) {
        // The stored length of an encrypted stream differs from that of its decrypted bytes, and
        // qpdf rejects a provider that doesn't deliver the stated length. It works out the length
        // itself when writing.
        if (!isStream || key != "/Length")
            dictionary.replaceKey(key, startEntry(original, key, value));
    }
}

Object Copier::startEntry(Object owner, const std::string& key, Object value)
{
    // The first holds an editor's private copy of the work; the others point into the structure tree, which stays
    // behind.
    if (key == "/PieceInfo" || key == "/StructParent" || key == "/StructParents")
        return Object::newNull();
    // Named destinations are looked up through the catalogue, which stays behind, so they are
    // resolved now. Outside a GoTo action /D means something else, such as the pressed look in an
    // /AP dictionary.
    if (key == "/Dest" || (key == "/D" && isGoTo(owner)))
        return start(m_source.destination(value));
    if (key == "/Resources" && isPartial())
        return start(usedResources(value, contentsOf(owner)));
    if (key == "/Kids" && value.isArray()) {
        Objects kids = items(value);
        // Kids that stay behind are removed, not turned to null: a field with three widgets, one
        // of them on a copied page, ends up with a /Kids of one.
        std::erase_if(kids, [this](Object kid) { return kid.isIndirect() && isLeftOut(kid); });
        return start(Object::newArray(kids));
    }
    return start(value);
}

} // namespace parvalo::Pdf
