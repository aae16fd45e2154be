/*
 * Converts a document file by reading it whole into one model and writing that out in the recipe's
 * format. PDF has its own path, and the other formats are made as bytes by bytesOf(). In both
 * cases the content is complete before the output is written, so a conversion that fails leaves
 * the output file untouched.
 */
#include "processors/documents/Documents.h"

#include "model/OpCases.h"
#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/richtext/Reader.h"
#include "platform/richtext/Writers.h"
#include "processors/text/TextInput.h"

namespace parvalo::Documents {
namespace {

constexpr qint64 largestFile = 64 * 1024 * 1024;
constexpr int mostPages = 2000;

QString plainText(const RichText::Document& document)
{
    // Line breaks within a paragraph may come as U+2028, which plain text shouldn't carry.
    QString text = document.text().replace(QChar::LineSeparator, u'\n');
    if (Unicode::trimmedView(text, Unicode::isWhiteSpace).isEmpty())
        throw Problem(u"This document has no text."_s);
    return text;
}

// Only plain text passes through the recipe's postprocessing and is refused when blank. convert()
// handles PDF before it gets here, so PDF has no case and would end in the Problem below.
QByteArray bytesOf(const RichText::Document& document, const Recipe& recipe)
{
    if (recipe.writesText())
        return Engine::postprocess(plainText(document), recipe).toUtf8();
    if (recipe.output() == Op::markdownText)
        return markdown(document).toUtf8();
    if (recipe.output() == Op::word)
        return RichText::writeDocx(document);
    if (recipe.output() == Op::rtf)
        return RichText::writeRtf(document);
    if (recipe.output() == Op::htmlDoc)
        return RichText::writeHtml(document);
    if (recipe.output() == Op::odt)
        return RichText::writeOdt(document);
    throw Problem(u"Choose a document format."_s);
}

} // namespace

void convert(const QString& file, const Recipe& recipe, const QString& output)
{
    const RichText::Document document = read(file);
    // The last check here before work on the output starts.
    checkCancellation();
    if (recipe.output() == Op::docPDF)
        pdf(document, output);
    else
        Files::write(output, bytesOf(document, recipe));
}

RichText::Document read(const QString& file)
{
    // Turns down a large file by its size, before its content is loaded.
    if (Files::info(file).size > largestFile)
        throw Problem(u"Documents up to 64 MB are supported."_s);
    try {
        return RichText::read(Files::readStart(file, largestFile));
    } catch (const RichText::TooLarge&) {
        // Passed on as it is, so that the person learns of the size and isn't told that the format
        // is wrong.
        throw;
    } catch (const Problem&) {
        throw Problem(u"Cannot read this document. Word (.docx, .doc), RTF and OpenDocument text work."_s);
    }
}

void pdf(const RichText::Document& document, const QString& output)
{
    const std::optional<QByteArray> bytes = RichText::writePdf(document, mostPages);
    // No bytes means that the layout went past the page limit.
    if (!bytes)
        throw Problem(u"This document is too long to lay out."_s);
    try {
        Files::write(output, *bytes);
    } catch (const Problem&) {
        throw Problem(u"Cannot write PDF."_s);
    }
}

} // namespace parvalo::Documents
