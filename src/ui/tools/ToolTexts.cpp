/*
 * Words what a tool screen shows before, during and after a run: counts, plan, status, button
 * label and results. The functions only read ToolState with its options, survey and outcome, and
 * keep nothing between calls, so views can ask again after each change. The lines about results
 * rely on an outcome being there, while those about the plan also work before the survey knows a
 * file.
 */
#include "ui/tools/ToolTexts.h"

#include "files/Intake.h"
#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/base/Numbers.h"
#include "ui/tools/ImageSize.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/TrimArea.h"

#include <cmath>

namespace parvalo::ToolTexts {
namespace {

// runLabel puts the number of files after the verb, which is why some end in “from”: “Extract from
// 3”. The switches over screens here have no default, so a new screen needs a case in each.
QString runVerb(ToolScreen screen)
{
    switch (screen) {
    case ToolScreen::compressVideo: return u"Compress"_s;
    case ToolScreen::convertImages: return u"Convert"_s;
    case ToolScreen::batchRename: return u"Rename"_s;
    case ToolScreen::mergePDFs: return u"Merge"_s;
    case ToolScreen::resizeImages: return u"Resize"_s;
    case ToolScreen::removeBackground: return u"Remove from"_s;
    case ToolScreen::organisePDF: return u"Organise"_s;
    case ToolScreen::redactPDF: return u"Redact"_s;
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio: return u"Trim"_s;
    case ToolScreen::extractText: return u"Extract from"_s;
    case ToolScreen::summarise: return u"Summarise"_s;
    case ToolScreen::transcribe: return u"Transcribe"_s;
    case ToolScreen::signPDF: return u"Sign"_s;
    case ToolScreen::fillForm: return u"Fill"_s;
    case ToolScreen::scanDocument: return u"Scan"_s;
    }
    Q_UNREACHABLE();
}

// Uses the first file's page count only. With 10 pages of which 3 are kept it reads “10 → 3
// pages”; while the count is unknown, or the typed pages give no order, it falls back to the
// action's label.
QString organisingPlan(const ToolState& state)
{
    const auto pageCount = state.firstFacts().pageCount;
    // The order can only be set when pageCount is, so reading *pageCount below can't hit an empty
    // optional.
    if (const auto order = pageCount ? state.options.pageOrder(*pageCount) : std::nullopt)
        return u"%1 → %2 pages"_s.arg(*pageCount).arg(order->size());
    return ToolOptions::label(state.options.pageAction);
}

QString redactingPlan(int matches)
{
    if (matches == 0)
        return u"No matches yet"_s;
    return (matches == 1 ? u"%1 match to cover"_s : u"%1 matches to cover"_s).arg(matches);
}

} // namespace

// A screen that takes several kinds gets the general word for files, since no single kind's noun
// would cover them. The result is a plural, and countLine depends on that.
QString noun(ToolScreen screen)
{
    const QList<Job> kinds = screen.jobs();
    return (kinds.size() == 1 ? kinds.first() : Job(Job::files)).noun();
}

QString countLine(const ToolState& state)
{
    // Numbers::counted is given the singular, made here by cutting the last letter: “PDFs” becomes
    // “PDF”. A noun whose plural isn't just an added s would come out wrong.
    return Numbers::counted(state.files.size(), noun(state.screen).chopped(1)) + u" · "_s
           + Numbers::byteCount(state.survey.bytes());
}

QString planLine(const ToolState& state)
{
    const ToolOptions& options = state.options;
    const qsizetype count = state.files.size();
    const auto into = [count](const QString& result) { return u"%1 → %2"_s.arg(count).arg(result); };
    // Comes before the switch, so the cases can take it that there is at least one file.
    if (count == 0)
        return u"Add %1 to begin"_s.arg(noun(state.screen));
    switch (state.screen) {
    case ToolScreen::compressVideo:
        return Numbers::counted(count, u"video") + u" · "_s + ToolOptions::label(options.quality);
    case ToolScreen::convertImages: return into(ToolOptions::formatLabel(options.format));
    case ToolScreen::batchRename: return u"%1 of %2 names"_s.arg(state.survey.changingNames()).arg(count);
    case ToolScreen::mergePDFs: return u"%1 pages → 1 PDF"_s.arg(state.survey.pageCount());
    case ToolScreen::resizeImages:
        if (options.fit == ToolOptions::Fit::percent)
            return u"%1 at %2%"_s.arg(count).arg(options.percent);
        return into(u"%1 px"_s.arg(options.size));
    case ToolScreen::removeBackground: return into(u"transparent"_s);
    case ToolScreen::organisePDF: return organisingPlan(state);
    case ToolScreen::redactPDF: return redactingPlan(state.survey.matchCount());
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio: return u"Keep %1 sec"_s.arg(options.keptSeconds());
    case ToolScreen::extractText: return into(u"text"_s);
    case ToolScreen::summarise: return into(u"summary"_s);
    case ToolScreen::transcribe: return into(ToolOptions::label(options.transcript).toLower());
    case ToolScreen::signPDF: return state.signature.isNull() ? u"Add your signature"_s : u"Ready to sign"_s;
    case ToolScreen::fillForm:
        // Emptied answers stay in the hash, so the keys with an empty value are subtracted: 5
        // entries of which 2 are empty make 3 answers. A null QString equals an empty one, so both
        // are caught.
        return u"%1 answers"_s.arg(state.formValues.size() - state.formValues.keys(QString()).size());
    case ToolScreen::scanDocument:
        return options.scanPDF ? u"%1 → 1 PDF"_s.arg(Numbers::counted(count, u"page")) : into(u"scans"_s);
    }
    Q_UNREACHABLE();
}

// An issue comes first, even while a job is active, so its progress shows only once the current
// choices are valid.
QString statusLine(const ToolState& state)
{
    if (const auto issue = state.issue())
        return *issue;
    if (const auto job = state.activeJob())
        return job->progress + u" · keeps going if you close this"_s;
    return u"Results go into a new folder. Originals are never changed."_s;
}

QString runLabel(const ToolState& state)
{
    const QString verb = runVerb(state.screen);
    return state.files.isEmpty() ? verb : u"%1 %2"_s.arg(verb).arg(state.files.size());
}

// For the screens listed in aboutSize the outcome must be set. The others return before it is
// read, because the condition stops at its first half.
QString savedLine(const ToolState& state)
{
    static const QList<ToolScreen> aboutSize{ToolScreen::compressVideo, ToolScreen::convertImages,
                                             ToolScreen::resizeImages, ToolScreen::trimVideo, ToolScreen::trimAudio};
    if (!aboutSize.contains(state.screen) || state.outcome->madeBytes == 0)
        return u"Done"_s;
    // Positive when the results are smaller: 10 bytes in and 4 made give 6 “smaller”, and 4 in and
    // 5 made give -1, shown as 1 “larger”. Equal sizes count as smaller by 0.
    const qint64 saved = state.outcome->inputBytes - state.outcome->madeBytes;
    return Numbers::byteCount(std::abs(saved)) + (saved >= 0 ? u" smaller"_s : u" larger"_s);
}

// Needs an outcome for every screen. The count is of the files made, which can differ from the
// number of inputs.
QString doneDetail(const ToolState& state)
{
    const qsizetype count = state.outcome->made.size();
    switch (state.screen) {
    case ToolScreen::redactPDF: return u"Redacted copies in a new folder. Check them before you share."_s;
    case ToolScreen::mergePDFs: return u"One PDF in a new folder."_s;
    case ToolScreen::batchRename: return u"%1 renamed copies in a new folder. Originals unchanged."_s.arg(count);
    case ToolScreen::extractText:
    case ToolScreen::summarise:
        return Numbers::counted(count, u"text file") + u" in a new folder. Copy them from the left."_s;
    case ToolScreen::compressVideo:
    case ToolScreen::convertImages:
    case ToolScreen::resizeImages:
    case ToolScreen::removeBackground:
    case ToolScreen::organisePDF:
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio:
    case ToolScreen::transcribe:
    case ToolScreen::signPDF:
    case ToolScreen::fillForm:
    case ToolScreen::scanDocument:
        return Numbers::counted(count, u"file") + u" in a new folder. Originals unchanged."_s;
    }
    Q_UNREACHABLE();
}

QString detail(const ToolState& state, const QString& file)
{
    const FileFacts facts = state.survey.facts(file);
    const QString size = Numbers::byteCount(facts.bytes);
    // Only a PDF that has been read gets a page count, with 0 standing for one that its facts
    // don't give. Until then it falls through to the last line, like other files.
    if (facts.isRead && Intake::classify(file) == Job::pdf)
        return u"%1 pages · %2"_s.arg(facts.pageCount.value_or(0)).arg(size);
    return facts.seconds ? u"%1 · %2"_s.arg(TrimArea::clock(*facts.seconds), size) : size;
}

// Empty until the survey knows the picture's pixels, and also when ImageSize::after gives no size
// for these options.
std::optional<QString> resizing(const ToolState& state, const QString& file)
{
    const auto before = state.survey.facts(file).pixels;
    const auto after = before ? ImageSize::after(*before, state.options) : std::nullopt;
    if (!after)
        return {};
    return u"%1×%2 → %3×%4"_s.arg(before->width()).arg(before->height()).arg(after->width()).arg(after->height());
}

QString targetFormat(const ToolState& state)
{
    // Removing a background has a format choice of its own, separate from the one for converting.
    const Op format = state.screen == ToolScreen::removeBackground ? state.options.cutFormat : state.options.format;
    // For a format missing from the table, JPEG falls back to “jpg” and anything else to “png”.
    return Media::extensions().value(format, format == Op::jpeg ? u"jpg"_s : u"png"_s).toUpper();
}

qint64 percentChange(qint64 before, qint64 after)
{
    // From 200 to 150 gives -50 * 100 / 200 = -25, so shrinking is negative. The conversion to
    // double keeps the fraction for rounding, where halves go away from zero: 200 to 199 is -0.5
    // and becomes -1. A size below 1 before gives 0, which avoids dividing by zero.
    return before < 1 ? 0 : std::llround(double(after - before) * 100 / double(before));
}

} // namespace parvalo::ToolTexts
