/*
 * Answers questions about the tool screens from one constant table that holds a row per case. A
 * ToolScreen carries only its case number, and row() uses that number as the table index, so the
 * accessors in the header and the functions here read their facts from the same place. The table
 * must therefore stay in the order of the enum, which the static_assert below it checks at compile
 * time. shown() starts from allCases() and reads the AI setting on top of it. matches() gathers a
 * row's texts and leaves the comparison to Query.
 */
#include "model/ToolScreen.h"

#include "model/Cases.h"
#include "model/Query.h"
#include "platform/base/Settings.h"

namespace parvalo {
namespace {

// clang-format off
constexpr ToolScreen::Row screens[] = {
    {.screen = ToolScreen::compressVideo, .name = u"compressVideo", .title = u"Compress Video",
     .jobs = {Job::video}, .icon = u"film.stack",
     .promise = u"Make videos smaller while keeping them looking good.",
     .words = u"smaller shrink reduce size mp4 email"},
    {.screen = ToolScreen::convertImages, .name = u"convertImages", .title = u"Convert Images",
     .jobs = {Job::image}, .icon = u"photo.on.rectangle.angled",
     .promise = u"Change images to JPEG, PNG, WebP, AVIF, HEIC and more.",
     .words = u"format jpg jpeg png webp avif heic tiff gif change"},
    {.screen = ToolScreen::batchRename, .name = u"batchRename", .title = u"Batch Rename",
     .jobs = {Job::files}, .icon = u"character.cursor.ibeam",
     .promise = u"Rename many files at once, with a live preview of every name.",
     .words = u"rename names number prefix suffix date replace"},
    {.screen = ToolScreen::mergePDFs, .name = u"mergePDFs", .title = u"Merge PDFs",
     .jobs = {Job::pdf}, .icon = u"square.stack.3d.up.fill",
     .promise = u"Join PDFs into one, in the order you choose.",
     .words = u"combine join pdf pages"},
    {.screen = ToolScreen::resizeImages, .name = u"resizeImages", .title = u"Resize Images",
     .jobs = {Job::image}, .icon = u"arrow.up.left.and.down.right.magnifyingglass",
     .promise = u"Scale photos by longest side, percentage or exact width or height.",
     .words = u"scale smaller pixels width height dimensions shrink"},
    {.screen = ToolScreen::removeBackground, .name = u"removeBackground", .title = u"Remove Background",
     .jobs = {Job::image}, .icon = u"person.crop.rectangle",
     .promise = u"Lift the subject out of photos onto a transparent background.",
     .words = u"cutout transparent isolate subject product"},
    {.screen = ToolScreen::organisePDF, .name = u"organisePDF", .title = u"Organise PDF",
     .jobs = {Job::pdf}, .icon = u"rectangle.grid.2x2.fill",
     .promise = u"Keep, remove, reorder or rotate pages, with a live page preview.",
     .words = u"pages reorder delete remove rotate keep extract odd even reverse"},
    {.screen = ToolScreen::redactPDF, .name = u"redactPDF", .title = u"Redact PDF",
     .jobs = {Job::pdf}, .icon = u"eye.slash.fill",
     .promise = u"Black out names and numbers so the text is really gone.",
     .words = u"black out hide censor confidential"},
    {.screen = ToolScreen::trimVideo, .name = u"trimVideo", .title = u"Trim Video",
     .jobs = {Job::video}, .icon = u"timeline.selection",
     .promise = u"Cut the start and end of a clip by dragging the handles.",
     .words = u"cut clip shorten start end"},
    {.screen = ToolScreen::trimAudio, .name = u"trimAudio", .title = u"Trim Audio",
     .jobs = {Job::audio}, .icon = u"waveform.path",
     .promise = u"Cut a song or recording down to the part you want.",
     .words = u"cut clip shorten song recording start end"},
    {.screen = ToolScreen::extractText, .name = u"extractText", .title = u"Extract Text",
     .jobs = {Job::pdf, Job::image, Job::document}, .icon = u"text.viewfinder",
     .promise = u"Get the text out of PDFs, scans, photos and documents.",
     .words = u"ocr scan read copy text words"},
    {.screen = ToolScreen::summarise, .name = u"summarise", .title = u"Summarise",
     .jobs = {Job::text, Job::pdf, Job::document}, .icon = u"sparkles",
     .promise = u"Short summaries of PDFs, documents and text, using AI you've set up.",
     .words = u"summary tldr key points ai"},
    {.screen = ToolScreen::transcribe, .name = u"transcribe", .title = u"Transcribe",
     .jobs = {Job::audio, Job::video}, .icon = u"waveform.and.mic",
     .promise = u"Turn speech into text or subtitles, on this Mac.",
     .words = u"speech text subtitles captions srt meeting interview dictation"},
    {.screen = ToolScreen::signPDF, .name = u"signPDF", .title = u"Sign PDF",
     .jobs = {Job::pdf}, .icon = u"signature",
     .promise = u"Draw or type your signature once and place it on any page.",
     .words = u"signature sign contract initial"},
    {.screen = ToolScreen::fillForm, .name = u"fillForm", .title = u"Fill Form",
     .jobs = {Job::pdf}, .icon = u"rectangle.and.pencil.and.ellipsis",
     .promise = u"Fill in PDF forms with labelled fields, then flatten so they can't be changed.",
     .words = u"form fields fill flatten acroform w9 application"},
    {.screen = ToolScreen::scanDocument, .name = u"scanDocument", .title = u"Scan Documents",
     .jobs = {Job::image}, .icon = u"doc.viewfinder",
     .promise = u"Turn photos of paper into a straight, clean, searchable PDF.",
     .words = u"scan scanner photo paper receipt straighten iphone camera"},
};
// clang-format on
static_assert(Cases::holdsEachCaseInOrder<ToolScreen>(screens, &ToolScreen::Row::screen));

} // namespace

// The list is a function-local static, built on the first call and kept until the program ends, so
// the returned reference stays valid for callers that hold on to it.
const QList<ToolScreen>& ToolScreen::allCases()
{
    static const QList<ToolScreen> cases = Cases::all<ToolScreen>();
    return cases;
}

// Returns a list of its own on each call and reads the setting each time, so a caller that keeps
// the result doesn't see a later change of the setting.
QList<ToolScreen> ToolScreen::shown()
{
    // This is a copy. QList shares its data until one side is changed, so removeOne() below
    // detaches this list and leaves the static one behind allCases() whole.
    QList<ToolScreen> offered = allCases();
    if (!Settings::aiVisible.value())
        offered.removeOne(ToolScreen(summarise));
    return offered;
}

// The name to pass is the one rawValue() gives, such as trimAudio, and not the title Trim Audio.
// Changing a name in the table therefore changes what stored values have to match, while a title
// can be reworded freely. The result is optional, so callers have to handle a name without a case.
std::optional<ToolScreen> ToolScreen::fromRawValue(QStringView name)
{
    return Cases::named<ToolScreen>(name);
}

const ToolScreen::Row& ToolScreen::row() const
{
    // The case value is the index, with no check of its range. mergePDFs is 3, for instance, and
    // reads the fourth row. A row put in the wrong place would give a screen another screen's
    // title, jobs and icon.
    return screens[m_case];
}

Tint ToolScreen::tint() const
{
    // Other screens take the colour of their main kind: Extract Text lists pdf, image and
    // document, so it gets the tint of pdf. Summarise would otherwise get that of text, its first
    // job. first() needs a list that isn't empty, so a new row must name at least one job.
    return m_case == summarise ? Tint::purple : jobs().first().tint();
}

bool ToolScreen::custom() const
{
    // A new case counts as not custom until it is added here, as this fact isn't a field of the
    // table.
    return m_case == signPDF || m_case == fillForm || m_case == scanDocument;
}

bool ToolScreen::matches(QStringView query) const
{
    // The words field carries terms that the visible texts lack: "tldr" is in Summarise's words
    // but in neither its title nor its promise. The case name and the icon are left out of the
    // search.
    QStringList searchable{title(), promise(), words()};
    for (const Job job : jobs())
        searchable.append(job.rawValue());
    // The parts are joined by spaces so that the last word of one doesn't run into the first word
    // of the next.
    return Query::matches(query, searchable.join(u' '));
}

} // namespace parvalo
