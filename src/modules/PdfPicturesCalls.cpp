#include "platform/base/Modules.h"
#include "processors/pdf/PagePictures.h"
#include "processors/pdf/Word.h"

// The PDF module's calls into the pictures of pages.
namespace parvalo {

/// Pages as pictures and as documents, which need the pictures and documents modules as well.
constexpr Modules::Module pictures{u"pdfpictures", u"pictures of PDF pages"};

void Engine::flatten(const QList<Pdf::Page>& pages, const QString& path, bool grey)
{
    pictures.call<&Engine::flatten>(pages, path, grey);
}

void Engine::redact(const QList<Pdf::Page>& pages, const QStringList& terms, const QString& path)
{
    pictures.call<&Engine::redact>(pages, terms, path);
}

void Engine::searchable(const QList<Pdf::Page>& pages, const QString& path)
{
    pictures.call<&Engine::searchable>(pages, path);
}

void Engine::eachPagePicture(const QList<Pdf::Page>& pages, double edge, const Step& format,
                             const std::function<void(qsizetype index, const QByteArray& picture)>& use)
{
    pictures.call<&Engine::eachPagePicture>(pages, edge, format, use);
}

QStringList Engine::recognisedTexts(const QList<Pdf::Page>& pages, double edge)
{
    return pictures.call<&Engine::recognisedTexts>(pages, edge);
}

void Engine::word(const QList<Pdf::Page>& pages, const QString& path)
{
    pictures.call<&Engine::word>(pages, path);
}

} // namespace parvalo
