/*
 * Picks the sentences that the editor shows about a workflow, from its job and the operations in
 * its pipeline. hint() hands the job to a helper or answers directly, and within a helper the
 * first test that matches wins, so the order of the tests is their priority. Sentences that
 * promise work on this computer go through staying(), which asks sending() whether an AI step has
 * a provider. Nothing is stored here, so the answers follow the recipe that is passed in.
 */
#include "ui/editor/EditorTexts.h"

#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "platform/base/Literals.h"
#include "platform/base/Unicode.h"

namespace parvalo::EditorTexts {
namespace {

/// The sentence that says the work stays here, as long as that is true.
QString staying(const Recipe& recipe, const QString& sentence)
{
    // A badge replaces the whole sentence and gets the full stop it lacks: "Sends content to
    // Claude" becomes "Sends content to Claude."
    const auto badge = sending(recipe);
    return badge ? *badge + u'.' : sentence;
}

QString imageHint(const Recipe& recipe)
{
    if (recipe.has(Op::palette))
        return u"Samples a 4 × 4 grid and exports unique hex colours."_s;
    if (recipe.has(Op::barcode))
        return u"Reads barcodes and QR codes without opening their links."_s;
    if (recipe.has(Op::budget))
        return u"Fits the requested file size by adjusting JPEG quality. Add Resize for very large images."_s;
    if (recipe.writesText())
        return staying(recipe, u"Recognises text on this Mac and writes one text file per image."_s);
    // Tested before resize alone, so that a workflow with both gets both sentences: "Downsizes
    // only. JPEG fills transparency with white."
    if (recipe.has(Op::jpeg))
        return (recipe.has(Op::resize) ? u"Downsizes only. "_s : QString()) + u"JPEG fills transparency with white."_s;
    if (recipe.has(Op::resize))
        return u"Resize only reduces the longest edge."_s;
    return staying(recipe, u"Processed on this Mac."_s);
}

QString pdfHint(const Recipe& recipe)
{
    if (recipe.has(Op::protect))
        return u"The password is never saved in the workflow."_s;
    if (recipe.has(Op::flatten))
        return u"Rasterises at 1200 px. Text, links and forms become pixels. Size may increase."_s;
    // The OCR warning is added outside staying(), so it remains when a provider's badge takes the
    // place of the first sentence.
    if (recipe.has(Op::scan))
        return staying(recipe, u"Reads scanned pages on this Mac."_s) + u" Check the output for OCR errors."_s;
    return u"Order matters. Text extraction reads selectable text only."_s;
}

QString textHint(const Recipe& recipe, bool takesText)
{
    if (recipe.hasAny({Op::qr, Op::code128}))
        return u"One code per UTF-8 file. Surrounding whitespace is trimmed."_s;
    if (recipe.hasAny({Op::pretty, Op::compact}))
        return u"JSON formatting sorts keys."_s;
    // Reached after the code and JSON tests, so typed text in those workflows still gets their own
    // hint.
    if (takesText)
        return u"Press ⌘Return to run. Your draft clears when you close the editor."_s;
    return u"UTF-8 text up to 16 MB per file."_s;
}

QString tableHint(const Recipe& recipe)
{
    if (recipe.has(Op::sku))
        return u"Appends a numbered SKU column, starting at the chosen number."_s;
    if (recipe.has(Op::handles))
        return u"Uses column 1 to generate product handles. Check for duplicate handles."_s;
    return u"UTF-8, comma-separated. Row 1 is the header. Empty rows can be removed before deduplication."_s;
}

QString filesHint(const Recipe& recipe)
{
    if (recipe.has(Op::zip))
        return u"Creates one ZIP. Files are numbered in list order."_s;
    if (recipe.has(Op::inventory))
        return u"Exports file names and byte sizes."_s;
    return u"Renames copies only. Conflicts get a numbered suffix."_s;
}

} // namespace

QString hint(const Recipe& recipe, bool takesText)
{
    switch (recipe.job) {
    case Job::image: return imageHint(recipe);
    case Job::pdf: return pdfHint(recipe);
    case Job::text: return textHint(recipe, takesText);
    case Job::csv: return tableHint(recipe);
    case Job::files: return filesHint(recipe);
    case Job::hash:
        return recipe.has(Op::duplicates) ? u"Reports duplicate paths. Nothing is deleted."_s
                                          : u"Creates a checksum manifest in list order."_s;
    case Job::audio:
    case Job::video: return staying(recipe, u"Processed locally."_s) + u" Duration and start are in seconds."_s;
    case Job::document:
        return u"Word (.docx, .doc), RTF and OpenDocument. Converted with the Mac's own text system, so complex layouts may shift."_s;
    }
    // The switch has no default, and running past it is undefined behaviour, so a new job needs a
    // case above.
    Q_UNREACHABLE();
}

QString aiLine(const Recipe& recipe)
{
    // A problem takes the place of the whole line, so no step is listed with a badge while AI
    // access isn't in order.
    if (const auto problem = AIAccess::problem(recipe))
        return *problem;
    QStringList entries;
    for (const Step& step : recipe.pipeline) {
        if (step.op.isAI())
            entries.append(step.op.rawValue() + u": "_s + Unicode::lower(AIAccess::badge(step.op)));
    }
    return entries.join(u" · "_s);
}

std::optional<QString> sending(const Recipe& recipe)
{
    for (const Step& step : recipe.pipeline) {
        // An AI step without a provider is passed over, and the first one with a provider decides,
        // even when a later step uses another.
        if (step.op.isAI() && AIAccess::route(step.op).provider)
            return AIAccess::badge(step.op);
    }
    return {};
}

} // namespace parvalo::EditorTexts
