/*
 * Copies a resource dictionary and keeps, of six kinds of resource, only those whose names turn up
 * in the given content streams. The data of each stream is scanned for names, and what they refer
 * to is taken over from the original dictionary. Forms and glyphs without resources of their own
 * join the same work list, since their names are looked up in that dictionary too. If a stream
 * can't be decoded, the original comes back whole, so nothing that is needed gets lost.
 */
#include "platform/pdf/UsedResources.h"

#include <qpdf/Pipeline.hh>

#include <set>

namespace parvalo::Pdf {
namespace {

/// Collects whatever looks like a name. One too many, from inside a string or a picture, does no harm.
class NameScanner : public Pipeline {
public:
    NameScanner()
        : Pipeline("names", nullptr)
    {
    }

    void write(const unsigned char* bytes, size_t length) override
    {
        constexpr std::string_view delimiters = "()<>[]{}/%";
        constexpr qsizetype longestName = 1024;
        for (const char byte : std::string_view(reinterpret_cast<const char*>(bytes), length)) {
            // A slash is a delimiter too, so "/A/B" gives two names.
            if (!m_name.isEmpty() && (uchar(byte) <= ' ' || delimiters.find(byte) != delimiters.npos))
                finish();
            if (byte == '/' || (!m_name.isEmpty() && m_name.size() < longestName))
                m_name += byte;
        }
    }

    void finish() override
    {
        // Kept both as written and with its escapes decoded, since "/A#42" and "/AB" are the same
        // name. The pipeline also calls this at the end of the data, which saves a name that
        // nothing follows.
        names.insert(m_name.toStdString());
        names.insert(QByteArray::fromPercentEncoding(std::exchange(m_name, {}), '#').toStdString());
    }

    std::set<std::string> names;

private:
    QByteArray m_name;
};

/// The content of a drawing or a font that has no resources of its own, and so uses those around it.
Objects borrowingContents(Object resource)
{
    if (entry(resource, "/Resources").isDictionary())
        return {};
    if (nameOf(entry(resource, "/Subtype")) == "/Form")
        return {resource};
    Objects glyphs;
    for (const auto& [name, glyph] : entries(entry(resource, "/CharProcs")))
        glyphs.push_back(glyph);
    return glyphs;
}

} // namespace

Object usedResources(Object resources, Objects contents)
{
    constexpr const char* kinds[] = {"/XObject", "/Font", "/Pattern", "/Shading", "/ExtGState", "/Properties"};
    if (!resources.isDictionary())
        return resources;
    // The copy lets keys be removed without touching the original. Kinds that aren't listed stay
    // whole.
    Object used = resources.unsafeShallowCopy();
    for (const char* kind : kinds)
        used.removeKey(kind);

    while (!contents.empty()) {
        Object content = contents.back();
        contents.pop_back();
        NameScanner scanner;
        if (content.isStream() && !content.pipeStreamData(&scanner, 0, qpdf_dl_specialized, true))
            return resources;
        for (const char* kind : kinds) {
            for (const std::string& name : scanner.names) {
                Object resource = entry(entry(resources, kind), name);
                // Only a newly added resource is queued below, so forms that name each other in a
                // circle don't keep the loop going.
                if (resource.isNull() || !entry(entry(used, kind), name).isNull())
                    continue;
                if (!used.hasKey(kind))
                    used.replaceKey(kind, Object::newDictionary());
                used.getKey(kind).replaceKey(name, resource);
                std::ranges::copy(borrowingContents(resource), std::back_inserter(contents));
            }
        }
    }
    return used;
}

} // namespace parvalo::Pdf
