/*
 * Keeps the PDFs of one run in the order they were added. When openPDF() throws, nothing is
 * appended, so publish() works only on documents that passed its checks.
 */
#include "processors/pdf/PDFRun.h"

#include "processors/pdf/PublishPDF.h"

namespace parvalo::Engine {
namespace {

class Documents : public PDFRun {
public:
    void add(const QString& file) override { m_documents.append(openPDF(file)); }

    void publish(const Recipe& recipe, const QString& folder, const std::optional<QString>& password) override
    {
        publishPDF(m_documents, recipe, folder, password);
    }

private:
    QList<Pdf::Document> m_documents;
};

} // namespace

std::unique_ptr<PDFRun> PDFRun::start()
{
    return std::make_unique<Documents>();
}

} // namespace parvalo::Engine
