/*
 * Turns the opened documents of a run into result files. publishPDF() makes one list of pages for
 * each document, runs the workflow's page steps over all the lists, then has a Result write each
 * list that is left. Result::write() picks the form of output; the drawing, recognising and
 * encoding are done by the functions it calls. All steps are applied before the first result is
 * written, so a step that fails leaves no partial set of results.
 */
#include "processors/pdf/PublishPDF.h"

#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/Unicode.h"
#include "platform/pdf/Failure.h"
#include "platform/pdf/Writing.h"
#include "processors/pdf/Compare.h"
#include "processors/pdf/PagePictures.h"
#include "processors/pdf/Pages.h"
#include "processors/pdf/PageSteps.h"
#include "processors/pdf/Word.h"
#include "processors/text/TextInput.h"

namespace parvalo::Engine {
namespace {

using Pages = QList<Pdf::Page>;

constexpr double renderEdge = 2000;
constexpr int renderQuality = 85;
const QString betweenPages = u"\n\n"_s;

/// "-001"
QString numbered(qsizetype position)
{
    return u'-' + Numbers::padded(position, 3);
}

/// Writes one list of pages as the workflow asks.
class Result {
public:
    // Pages, recipe and folder are held by reference and must outlive the Result; publishPDF()
    // uses each one within a single statement. The name and password are its own.
    Result(const Pages& pages, const Recipe& recipe, const QString& folder, QString name, QString password)
        : m_pages(pages)
        , m_recipe(recipe)
        , m_folder(folder)
        , m_name(std::move(name))
        , m_password(std::move(password))
    {
    }

    void write() const
    {
        // Checked before anything is written. An absent password arrives here as an empty one.
        if (m_recipe.has(Op::protect) && m_password.isEmpty())
            throw Problem(u"Choose a PDF password."_s);
        // Redaction comes before the choice of output, so such a workflow gives a redacted PDF
        // whatever output step it has. writeRedacted() sees to the password itself.
        if (m_recipe.has(Op::redact))
            return writeRedacted();
        const auto output = m_recipe.output();
        if (!output)
            return Pdf::write(m_pages, pdfPath());
        switch (*output) {
        case Op::pdfInfo: return writeText(details(m_pages));
        case Op::searchable: return searchable(m_pages, pdfPath());
        case Op::word: return word(m_pages, path(u".docx"_s));
        case Op::scan: return writeRecognisedText();
        case Op::pagesJPEG: return writeImages(Step(Op::jpeg, renderQuality), u".jpg"_s);
        case Op::pagesPNG: return writeImages(Step(Op::png), u".png"_s);
        case Op::greyPDF: return flatten(m_pages, pdfPath(), true);
        case Op::flatten: return flatten(m_pages, pdfPath(), false);
        case Op::extract: return writeSelectableText();
        case Op::protect: return writeProtected(m_pages);
        default: return Pdf::write(m_pages, pdfPath());
        }
    }

private:
    QString path(const QString& ending) const { return Path::join(m_folder, m_name + ending); }
    QString pdfPath() const { return path(u".pdf"_s); }
    void writeText(const QString& text) const { Files::write(path(u".txt"_s), text.toUtf8()); }

    void writeRedacted() const
    {
        // The terms of all redact steps are gathered, so that the pages are turned into pictures
        // once and not once for each step.
        QStringList terms;
        for (const Step& step : m_recipe.pipeline) {
            if (step.op == Op::redact)
                terms.append(step.value);
        }
        if (!m_recipe.has(Op::protect))
            return redact(m_pages, terms, pdfPath());

        // redact() writes without a password, so its file goes into a scratch folder and only the
        // protected copy gets the result's name. The folder is declared first, so it is still
        // there while the pages of its file are written again.
        const PrivateFolder scratch(m_folder, u".unprotected-");
        const QString unprotected = scratch.file(u"redacted.pdf"_s);
        redact(m_pages, terms, unprotected);
        writeProtected(openPDF(unprotected).pages());
    }

    void writeProtected(const Pages& pages) const
    {
        const QString unverified = u"Cannot verify protected output. Try another password."_s;
        // A failure to write and a failed check below give the same message.
        Pdf::failingAs(unverified, [&] { Pdf::write(pages, pdfPath(), m_password); });
        const auto withoutPassword = Pdf::Document::open(pdfPath());
        const auto withPassword = Pdf::Document::open(pdfPath(), m_password);
        // The file must be locked when opened without the password and open with it. Either test
        // alone would miss a case: a file without protection also opens when a password is given.
        if (!withoutPassword || !withoutPassword->isLocked() || !withPassword || withPassword->isLocked())
            throw Problem(unverified);
    }

    void writeImages(const Step& format, const QString& extension) const
    {
        eachPagePicture(m_pages, renderEdge, format, [&](qsizetype index, const QByteArray& picture) {
            // The page's number follows the result's name: "Document-001-002.png" is page 2 of the
            // first result, and a merged one gives "Combined-002.png".
            Files::write(path(numbered(index + 1) + extension), picture);
        });
    }

    void writeRecognisedText() const
    {
        const QStringList texts = recognisedTexts(m_pages, renderEdge);
        // Pages without text are accepted as long as one has some. They still add their separator
        // to the joined text.
        if (std::ranges::all_of(texts, &QString::isEmpty))
            throw Problem(u"No text recognised."_s);
        writeText(postprocess(texts.join(betweenPages), m_recipe));
    }

    void writeSelectableText() const
    {
        QStringList texts;
        for (const Pdf::Page& page : m_pages)
            texts.append(page.text());
        const QString text = texts.join(betweenPages);
        // Trimmed before the test, since the separators between empty pages would otherwise pass
        // for text.
        if (Unicode::trimWhiteSpace(text).isEmpty())
            throw Problem(u"No selectable text in %1. Scanned pages need OCR."_s.arg(m_name));
        writeText(postprocess(text, m_recipe));
    }

    const Pages& m_pages;
    const Recipe& m_recipe;
    const QString& m_folder;
    const QString m_name;
    const QString m_password;
};

} // namespace

Pdf::Document openPDF(const QString& file)
{
    const auto document = Pdf::Document::openSayingWhy(file);
    // Its permissions as a file are most likely fine: only a person who knows the password can open it.
    if (document && document->isLocked())
        throw Problem(u"This PDF is protected by a password."_s);
    if (!document || !document->allowsCopying() || document->pageCount() == 0)
        throw Problem(u"Cannot read PDF. Check permissions."_s);
    return *document;
}

void publishPDF(const QList<Pdf::Document>& documents, const Recipe& recipe, const QString& folder,
                const std::optional<QString>& password)
{
    PageLists lists;
    for (const Pdf::Document& document : documents) {
        lists.append(document.pages());
        // The list can be shorter than the document's page count when a page can't be read.
        // Stopping here keeps a result from lacking a page unnoticed.
        if (lists.last().size() != document.pageCount())
            throw Problem(u"Unreadable page."_s);
    }
    // A comparison takes the documents themselves and ends the run, so no page step is applied to
    // them.
    if (recipe.has(Op::comparePDF))
        return compare(documents, folder);

    for (const Step& step : recipe.pipeline)
        applyPageStep(step, lists);

    // The name depends on what is left after all steps: a merge followed by a split into several
    // pages gives "Document-001", "Document-002" and so on.
    const bool isCombined = lists.size() == 1 && recipe.has(Op::merge);
    for (qsizetype index = 0; index < lists.size(); ++index) {
        checkCancellation();
        const QString name = isCombined ? u"Combined"_s : u"Document"_s + numbered(index + 1);
        Result(lists.at(index), recipe, folder, name, password.value_or(QString())).write();
    }
}

} // namespace parvalo::Engine
