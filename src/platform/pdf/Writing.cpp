/*
 * Saves or flattens pages by way of an Assembly, with failures reported under a message for the
 * task.
 */
#include "platform/pdf/Writing.h"

#include "platform/pdf/Assembly.h"
#include "platform/pdf/Failure.h"

namespace parvalo::Pdf {

void write(const QList<Page>& pages, const QString& path, const QString& password)
{
    failingAs(u"Could not save PDF."_s, [&] { Assembly(pages).save(path, password); });
}

QList<Page> flattened(const QList<Page>& pages)
{
    return failingAs(u"Can't flatten this PDF."_s, [&] {
        Assembly assembly(pages);
        assembly.flatten();
        // The assembled bytes are read back, so the result consists of pages of a new document.
        return Document::fromData(assembly.data()).value().pages();
    });
}

} // namespace parvalo::Pdf
