#include "modules/PdfPictures.h"
#include "platform/base/Modules.h"

// The PDF module's calls into the pictures of pages.
namespace parvalo {
namespace {

const Modules::PdfPictures& pictures()
{
    return Modules::load<Modules::PdfPictures>(u"pdfpictures"_s, u"pictures of PDF pages"_s);
}

} // namespace

void Engine::flatten(const QList<Pdf::Page>& pages, const QString& path, bool grey)
{
    pictures().flatten(pages, path, grey);
}

void Engine::redact(const QList<Pdf::Page>& pages, const QStringList& terms, const QString& path)
{
    pictures().redact(pages, terms, path);
}

void Engine::searchable(const QList<Pdf::Page>& pages, const QString& path)
{
    pictures().searchable(pages, path);
}

void Engine::eachPagePicture(const QList<Pdf::Page>& pages, double edge, const Step& format,
                             const std::function<void(qsizetype index, const QByteArray& picture)>& use)
{
    pictures().eachPagePicture(pages, edge, format, use);
}

QStringList Engine::recognisedTexts(const QList<Pdf::Page>& pages, double edge)
{
    return pictures().recognisedTexts(pages, edge);
}

void Engine::word(const QList<Pdf::Page>& pages, const QString& path)
{
    pictures().word(pages, path);
}

} // namespace parvalo
