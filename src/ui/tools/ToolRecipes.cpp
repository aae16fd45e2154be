/*
 * Translates the options of a tool screen into the recipe that a run carries out. recipe() settles
 * the kind of file, stepsOf() picks the builder for the screen, and the builder lists its steps in
 * the order they are to apply. The remaining methods give screens figures they can show without
 * running anything: the search terms, the resulting page order and the length kept.
 */
#include "ui/tools/ToolOptions.h"

#include "model/OpCases.h"
#include "platform/base/Unicode.h"

#include <cmath>

namespace parvalo {
namespace {

using Steps = QList<Step>;

constexpr qint64 balancedWidth = 1280;
constexpr qint64 smallWidth = 640;
constexpr qint64 cutoutQuality = 90;
constexpr qint64 scanQuality = 85;
constexpr qint64 fadeSeconds = 1;

// The quality is passed only to formats whose tool takes a number; the others get a bare step.
Step formatStep(Op format, qint64 quality)
{
    return format.tool().number ? Step(format, quality) : Step(format);
}

Steps compressing(const ToolOptions& options)
{
    using Quality = ToolOptions::Quality;
    Steps steps;
    // High quality adds no width step, so the picture size is left alone.
    if (options.quality != Quality::high)
        steps.append(Step(Op::width, options.quality == Quality::small ? smallWidth : balancedWidth));
    // One closing step is chosen, and the size cap comes first. Small with a cap of 25 gives a
    // width of 640 and then the cap; balanced with neither cap nor silence gives a width of 1280
    // and then compress.
    if (options.cap)
        steps.append(Step(Op::videoCap, options.capMB));
    else if (options.silent)
        steps.append(Step(Op::mute));
    else
        steps.append(Step(options.quality == Quality::high ? Op::mp4 : Op::compress));
    return steps;
}

Steps converting(const ToolOptions& options)
{
    Steps steps{formatStep(options.format, options.imageQuality)};
    // Resizing goes in front of the format step, so the picture is encoded at its final size. 0
    // means no resizing.
    if (options.longest > 0)
        steps.prepend(Step(Op::resize, options.longest));
    return steps;
}

Step renaming(const ToolOptions& options)
{
    using enum ToolOptions::Naming;
    switch (options.naming) {
    // Both texts travel in one value, joined by an equals sign: "IMG" and "Trip" become
    // "IMG=Trip".
    case replace: return Step(Op::replaceName, QString(options.find + u'=' + options.replace));
    case prefix: return Step(Op::prefix, options.text);
    case suffix: return Step(Op::suffix, options.text);
    case number: return Step(Op::sequence, options.start);
    case date: return Step(Op::dateName);
    case lower: return Step(Op::lowerName);
    case upper: return Step(Op::upperName);
    case title: return Step(Op::titleName);
    case web: return Step(Op::slug);
    }
    Q_UNREACHABLE();
}

Steps merging(const ToolOptions& options)
{
    // Merging comes first, so page numbers and protection apply to the joined document and not to
    // each source. The protect step carries no password.
    Steps steps{Step(Op::merge)};
    if (options.numbers)
        steps.append(Step(Op::pageNumbers));
    if (options.protect)
        steps.append(Step(Op::protect));
    return steps;
}

Step resizing(const ToolOptions& options)
{
    using enum ToolOptions::Fit;
    switch (options.fit) {
    // Three of the fits share the size field. Percent has its own, so switching between them
    // doesn't turn 1600 pixels into 1600 percent.
    case longest: return Step(Op::resize, options.size);
    case percent: return Step(Op::percent, options.percent);
    case width: return Step(Op::setWidth, options.size);
    case height: return Step(Op::setHeight, options.size);
    }
    Q_UNREACHABLE();
}

Step organising(const ToolOptions& options)
{
    using enum ToolOptions::PageAction;
    switch (options.pageAction) {
    // Only keeping takes a list of pages, and only removing takes a single page. The other actions
    // need no value.
    case keep: return Step(Op::keepPages, options.pages);
    case remove: return Step(Op::removePage, options.page);
    case reverse: return Step(Op::reverse);
    case right: return Step(Op::turn);
    case left: return Step(Op::turnLeft);
    case odd: return Step(Op::odd);
    case even: return Step(Op::even);
    case blank: return Step(Op::blankPages);
    case number: return Step(Op::pageNumbers);
    }
    Q_UNREACHABLE();
}

/// Every term, even beyond what a workflow may hold: the run is then refused, rather than leaving some readable.
Steps redacting(const ToolOptions& options)
{
    Steps steps;
    for (const QString& term : options.termList())
        steps.append(Step(Op::redact, term));
    return steps;
}

Steps trimming(const ToolOptions& options, Job job)
{
    // The start is cut down to a whole second, so nothing the user wanted to keep is lost at the
    // front. The length is then measured from that second: 2.6 to 15 starts at 2 and lasts 13.
    const double skipped = std::floor(options.trimStart);
    Steps steps;
    if (skipped >= 1)
        steps.append(Step(Op::start, qint64(std::llround(skipped))));
    // At least one second is kept, even when the end isn't after the start.
    steps.append(Step(Op::duration, std::max<qint64>(1, std::llround(options.trimEnd - skipped))));
    if (job == Job::audio && options.fades)
        steps.append({Step(Op::fadeIn, fadeSeconds), Step(Op::fadeOut, fadeSeconds)});
    // The explicit Op gives both sides of the choice the same type.
    steps.append(Step(job == Job::audio ? options.audioFormat : Op(Op::mp4)));
    return steps;
}

Steps extracting(const ToolOptions& options, Job job)
{
    // The OCR option concerns PDFs alone. Images are always read with OCR, and every other kind
    // has its text extracted directly.
    const bool scansPages = job == Job::pdf && options.ocr;
    Steps steps{Step(job == Job::image ? Op::read : scansPages ? Op::scan : Op::extract)};
    if (options.tidy)
        steps.append({Step(Op::trim), Step(Op::empty)});
    return steps;
}

Steps summarising(Job job)
{
    // A text file can be summarised as it is, while other kinds need their text extracted first.
    return job == Job::text ? Steps{Step(Op::summarise)} : Steps{Step(Op::extract), Step(Op::summarise)};
}

Steps transcribing(const ToolOptions& options, Job job)
{
    using enum ToolOptions::Transcript;
    switch (options.transcript) {
    case text: return {Step(Op::transcribe)};
    case srt: return {Step(Op::srtFile)};
    // Audio has no picture to draw on, so it gets a subtitle file instead.
    case burn: return job == Job::video ? Steps{Step(Op::burnSubtitles), Step(Op::mp4)} : Steps{Step(Op::srtFile)};
    case summary: return {Step(Op::transcribe), Step(Op::summarise)};
    }
    Q_UNREACHABLE();
}

Steps stepsOf(const ToolOptions& options, ToolScreen screen, Job job)
{
    switch (screen) {
    case ToolScreen::compressVideo: return compressing(options);
    case ToolScreen::convertImages: return converting(options);
    case ToolScreen::batchRename: return {renaming(options)};
    case ToolScreen::mergePDFs: return merging(options);
    // The format step comes after the resizing, and shares its format and quality fields with the
    // image conversion screen.
    case ToolScreen::resizeImages: return {resizing(options), formatStep(options.format, options.imageQuality)};
    case ToolScreen::removeBackground: return {Step(Op::cutout), formatStep(options.cutFormat, cutoutQuality)};
    case ToolScreen::organisePDF: return {organising(options)};
    case ToolScreen::redactPDF: return redacting(options);
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio: return trimming(options, job);
    case ToolScreen::extractText: return extracting(options, job);
    case ToolScreen::summarise: return summarising(job);
    case ToolScreen::transcribe: return transcribing(options, job);
    case ToolScreen::signPDF:
    case ToolScreen::fillForm: return {Step(Op::flattenPDF)};
    case ToolScreen::scanDocument:
        return {Step(Op::docScan), options.scanPDF ? Step(Op::photoPDF) : Step(Op::jpeg, scanQuality)};
    }
    Q_UNREACHABLE();
}

// Pages come in the order in which the ranges are written, and one named twice appears twice.
// Ranges 4-5 and 1-2 of a document with 4 pages give 4, 1, 2. Text that can't be read gives
// nothing, which differs from an empty list, where no named page exists.
std::optional<QList<int>> listedPages(const QString& text, int lastPage)
{
    const auto ranges = Recipe::pageRanges(text);
    if (!ranges)
        return {};
    QList<int> order;
    for (const PageRange& range : *ranges) {
        // Stopping at the last page also keeps a huge upper bound from filling the list.
        for (int page = range.first; page <= std::min(range.last, lastPage); ++page)
            order.append(page);
    }
    return order;
}

} // namespace

Recipe ToolOptions::recipe(ToolScreen screen, std::optional<Job> job) const
{
    const QList<Job> kinds = screen.jobs();
    // A kind that the screen doesn't handle falls back to its first one, so the screen must have
    // at least one.
    const Job kind = job && kinds.contains(*job) ? *job : kinds.first();
    return Recipe::withSteps(screen.title(), kind, stepsOf(*this, screen, kind));
}

QStringList ToolOptions::termList() const
{
    QStringList list;
    for (const QString& piece : terms.split(u',')) {
        // Empty pieces are dropped, so "Smith, , Jones" gives two terms and a trailing comma adds
        // none.
        if (const QString term = Unicode::trimSpaces(piece); !term.isEmpty())
            list.append(term);
    }
    return list;
}

std::optional<QList<int>> ToolOptions::pageOrder(int pageCount) const
{
    // Treats a count below 1 as a single page. The actions below then edit the list 1, 2, 3 and so
    // on.
    QList<int> all(std::max(pageCount, 1));
    std::iota(all.begin(), all.end(), 1);
    switch (pageAction) {
    case PageAction::keep: return listedPages(pages, pageCount);
    // Which pages are blank is known only once the run has looked at them.
    case PageAction::blank: return {};
    // A number beyond the last page removes nothing. Removing page 2 of 3 leaves 1, 3.
    case PageAction::remove: all.removeAll(page); break;
    case PageAction::reverse: std::ranges::reverse(all); break;
    case PageAction::odd: all.removeIf([](int number) { return number % 2 == 0; }); break;
    case PageAction::even: all.removeIf([](int number) { return number % 2 != 0; }); break;
    // Turning and numbering change what is on the pages, but not which there are or their order.
    case PageAction::right:
    case PageAction::left:
    case PageAction::number: break;
    }
    return all;
}

qint64 ToolOptions::keptSeconds() const
{
    // To the nearest second, and negative when the end lies a second or more before the start.
    return std::llround(trimEnd - trimStart);
}

} // namespace parvalo
