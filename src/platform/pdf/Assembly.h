#pragma once

#include "platform/pdf/Copier.h"
#include "platform/pdf/Output.h"
#include "platform/pdf/Page.h"

namespace parvalo::Pdf {

/// A new file put together from pages of any documents, with their links, form fields and layers.
class Assembly {
public:
    explicit Assembly(QList<Page> pages, Layers layers = Layers::all);

    /// Makes every annotation part of its page's content.
    void flatten();
    QByteArray data();
    void save(const QString& path, const QString& password);

private:
    /// What is taken from one source.
    struct Part {
        Source& source;
        Copier copier;
        Objects annotations;
    };

    Part& partOf(const Page& page);
    Object newPage(const Page& page, Object tree);
    void addMarks();
    OutputOptions options() const;

    QList<Page> m_pages; // Keeps the sources alive for as long as the file refers to them.
    std::shared_ptr<QPDF> m_file = quietFile();
    Objects m_newPages;
    std::vector<std::unique_ptr<Part>> m_parts;
    std::map<const Source*, Part*> m_partsBySource;
};

} // namespace parvalo::Pdf
