#pragma once

#include "platform/pdf/Objects.h"

#include <set>

namespace parvalo::Pdf {

class Source;

/// Copies objects from one source into a new file, each once, and never those of a page that is left out: links, form
/// fields and comments all point from page to page, so a plain deep copy would bring the whole document along.
/// Streams are read from the source only when the new file is written.
class Copier {
public:
    Copier(Source& source, QPDF& target);

    /// Says which page of the new file stands for a page of the source. Comes before any copying.
    void addPage(int index, Object newPage);
    /// Gives the new page the content and the resources of the old.
    void copyContent(int index, Object newPage);
    /// The copies of a page's annotations, without the links that would lead nowhere.
    Objects copyAnnotations(int index);
    Object copy(Object original);
    /// Whether some of the source's pages are left out.
    bool isPartial() const;
    /// Whether it is among what has been copied so far.
    bool hasCopied(Object original) const;

private:
    bool isLeftOut(Object original) const;
    bool leadsNowhere(Object annotation);
    Object start(Object original);
    void fill(Object original, Object copy);
    Object startEntry(Object owner, const std::string& key, Object value);

    Source& m_source;
    QPDF& m_target;
    std::set<int> m_pages;
    /// The annotations of the pages, and the form fields above them.
    std::set<QPDFObjGen> m_wanted;
    std::map<QPDFObjGen, Object> m_copies;
    std::vector<std::pair<Object, Object>> m_unfilled;
};

} // namespace parvalo::Pdf
