#include "processors/pdf/Word.h"

#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/richtext/Writers.h"

namespace parvalo::Engine {

void word(const QList<Pdf::Page>& pages, const QString& path)
{
    QStringList texts;
    for (const Pdf::Page& page : pages)
        texts.append(Unicode::trimWhiteSpace(page.text()));
    const QString text = texts.join(u"\n\n"_s);
    if (Unicode::trimWhiteSpace(text).isEmpty())
        throw Problem(u"No selectable text. Run Searchable PDF on scanned pages first."_s);
    const RichText::Font font{.family = u"Helvetica"_s, .size = 11};
    Files::write(path, RichText::writeDocx(RichText::Document::plain(text + u'\n', font)));
}

} // namespace parvalo::Engine
