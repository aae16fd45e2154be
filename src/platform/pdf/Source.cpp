/*
 * Opens a PDF with qpdf, from a path or from memory, and lists its pages in order with what they
 * inherit from the page tree. The constructor does this at once, whereas named destinations are
 * gathered when destination() first needs them. Both walks keep their own stack of pending nodes
 * and a set of visited objects, so that loops end: in the page tree with an error, among the names
 * by skipping.
 */
#include "platform/pdf/Source.h"

#include "platform/pdf/Fields.h"
#include "platform/pdf/FileInput.h"
#include "platform/pdf/Reader.h"

#include <set>

namespace parvalo::Pdf {
namespace {

constexpr QRectF usLetter(0, 0, 612, 792);

/// A node of the page tree with what it inherits.
struct Node {
    Object object;
    Object resources = Object::newNull();
    QRectF mediaBox = usLetter;
    std::optional<QRectF> cropBox;
    qint64 rotation = 0;

    // Starts from a copy of the parent, so what the kid doesn't state itself is inherited.
    Node child(Object kid) const
    {
        Node node = *this;
        node.object = kid;
        if (Object own = entry(kid, "/Resources"); own.isDictionary())
            node.resources = own;
        node.mediaBox = rectOf(entry(kid, "/MediaBox")).value_or(mediaBox);
        if (const auto own = rectOf(entry(kid, "/CropBox")))
            node.cropBox = own;
        if (Object own = entry(kid, "/Rotate"); own.isNumber())
            node.rotation = integerOf(own);
        return node;
    }

    Source::PageEntry page()
    {
        // The crop box counts as far as it lies within the media box.
        const Geometry geometry{cropBox ? cropBox->intersected(mediaBox) : mediaBox, normalisedRotation(rotation)};
        return {object, resources, mediaBox, geometry, object.isDictionary(), rotation % 90 != 0};
    }
};

/// False when the object was met before, as in a tree that loops.
bool isFirstVisit(Object object, std::set<QPDFObjGen>& visited)
{
    // Direct objects have no number to remember and count as new.
    return !object.isIndirect() || visited.insert(object.getObjGen()).second;
}

} // namespace

Source::Source(QString filePath, QByteArray bytes, const QString& password)
    : path(std::move(filePath))
    , data(std::move(bytes))
{
    try {
        if (path.isEmpty()) {
            // qpdf reads this buffer in place, so data has to stay alive while file is in use.
            file->processMemoryFile("input", data.constData(), size_t(data.size()), password.toUtf8().constData());
        } else {
            m_input = std::make_shared<FileInput>(path);
            file->processInputSource(m_input, password.toUtf8().constData());
        }
        listPages();
        hasUndrawnFields = needsAppearances(entry(catalogue(), "/AcroForm"));
    } catch (const QPDFExc& error) {
        // A missing or wrong password isn't an error here: the source stays, locked and without
        // pages.
        if (error.getErrorCode() != qpdf_e_password)
            throw;
        isLocked = true;
    }
}

Source::~Source()
{
    // IdleDocuments finds its documents by this address, which a later Source might get.
    closeReaders(*this);
}

void Source::checkIntact() const
{
    if (m_input)
        m_input->checkIntact();
}

// qpdf's own walk recurses, so a deep enough tree would overflow the stack.
void Source::listPages()
{
    Object root = entry(catalogue(), "/Pages");
    if (!root.isDictionary())
        throw std::runtime_error("no page tree");
    std::set<QPDFObjGen> visited;
    for (std::vector<Node> pending{Node().child(root)}; !pending.empty();) {
        Node node = std::move(pending.back());
        pending.pop_back();
        Object kids = entry(node.object, "/Kids");
        if (!kids.isArray()) {
            // What isn't a tree node counts as a page, even a kid that isn't a dictionary, so that
            // the pages after it keep their numbers.
            if (nameOf(entry(node.object, "/Type")) != "/Pages")
                pages.push_back(node.page());
            continue;
        }
        // Pages themselves aren't checked, so one that is listed twice makes two entries.
        if (!isFirstVisit(node.object, visited) || !isFirstVisit(kids, visited))
            throw Damaged("the page tree loops");
        const Objects list = items(kids);
        // The stack gives back the last one first: for [A B], B goes in before A, and A comes out
        // first.
        for (auto kid = list.rbegin(); kid != list.rend(); ++kid)
            pending.push_back(node.child(*kid));
    }
}

void Source::listDestinations()
{
    // Names keep their slash as keys and strings have none, so the name /A and the string A stay
    // apart.
    m_destinations = entries(entry(catalogue(), "/Dests"));
    std::set<QPDFObjGen> visited;
    for (Objects pending{entry(entry(catalogue(), "/Names"), "/Dests")}; !pending.empty();) {
        Object node = pending.back();
        pending.pop_back();
        if (!isFirstVisit(node, visited) || !isFirstVisit(entry(node, "/Kids"), visited))
            continue;
        std::ranges::copy(items(entry(node, "/Kids")), std::back_inserter(pending));
        Objects pairs = items(entry(node, "/Names"));
        // Names and values alternate; a last name without a value is left out.
        for (size_t index = 0; index + 1 < pairs.size(); index += 2) {
            if (pairs[index].isString())
                m_destinations->emplace(pairs[index].getStringValue(), pairs[index + 1]);
        }
    }
}

Object Source::destination(Object target)
{
    if (!target.isName() && !target.isString())
        return target;
    if (!m_destinations)
        listDestinations();
    const auto found = m_destinations->find(target.isName() ? target.getName() : target.getStringValue());
    if (found == m_destinations->end())
        return Object::newNull();
    return found->second.isDictionary() ? found->second.getKey("/D") : found->second;
}

} // namespace parvalo::Pdf
