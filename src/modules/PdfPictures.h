#pragma once

#include "processors/pdf/PagePictures.h"
#include "processors/pdf/Word.h"

namespace parvalo::Modules {

/// Pages as pictures and as documents, which need the pictures and documents modules as well.
struct PdfPictures {
    void (*flatten)(const QList<Pdf::Page>& pages, const QString& path, bool grey);
    void (*redact)(const QList<Pdf::Page>& pages, const QStringList& terms, const QString& path);
    void (*searchable)(const QList<Pdf::Page>& pages, const QString& path);
    void (*eachPagePicture)(const QList<Pdf::Page>& pages, double edge, const Step& format,
                            const std::function<void(qsizetype index, const QByteArray& picture)>& use);
    QStringList (*recognisedTexts)(const QList<Pdf::Page>& pages, double edge);
    void (*word)(const QList<Pdf::Page>& pages, const QString& path);
};

} // namespace parvalo::Modules
