/*
 * Decides which tools are featured for each kind, for developers and for AI, and answers what a
 * card needs to know about one: title, subtitle, id, recipe and whether it can be used now. A
 * feature's target is a variant of screen, utility or workflow title, and the accessors try these
 * in turn. Workflows are tied to the default recipes by title alone, so the lists are filtered for
 * titles that exist before they are handed out. Art is chosen here by hand, apart from screens
 * that use their own.
 */
#include "ui/home/Feature.h"

#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "ui/shared/Favourites.h"

namespace parvalo {
namespace {

// Without art of its own, the feature takes the picture that belongs to the screen.
Feature screen(ToolScreen tool, const std::optional<Art>& art = {})
{
    return {tool, art.value_or(Art::of(tool))};
}

Feature utility(Utility tool, const Art& art)
{
    return {tool, art};
}

// Candidates in order of preference. The order matters twice: the first that remains gets the wide
// tile, and the list is cut from the end. A string must equal the title of a default recipe to the
// letter, or its tile drops out without any message; renaming a recipe therefore means changing it
// here as well.
QList<Feature> rowsOf(Job job)
{
    const Ink tint = job.tint();
    switch (job) {
    case Job::image:
        return {screen(ToolScreen::convertImages),
                screen(ToolScreen::resizeImages, Art::resize(u"4032 px"_s, u"1600 px"_s)),
                screen(ToolScreen::removeBackground, Art::cutout),
                screen(ToolScreen::scanDocument),
                {u"Web images"_s, Art::shrink(u"4.2 MB"_s, u"380 KB"_s)},
                {u"Remove metadata"_s, Art::exif},
                {u"Image palette"_s, Art::palette}};
    case Job::pdf:
        return {screen(ToolScreen::mergePDFs, Art::merge),
                screen(ToolScreen::organisePDF),
                screen(ToolScreen::redactPDF, Art::redact),
                screen(ToolScreen::extractText),
                screen(ToolScreen::signPDF),
                screen(ToolScreen::fillForm),
                {u"Make PDF searchable"_s, Art::searchable}};
    // Eight candidates for at most seven places, so the QR code shows only if one of those before
    // it drops out.
    case Job::text:
        // The last one moves up while AI is hidden.
        return {screen(ToolScreen::summarise, Art::summary),
                {u"Tidy a list"_s, Art::tidy},
                {u"Find and replace"_s, Art::replace},
                {u"Extract email addresses"_s, Art::emails},
                {u"Title case"_s, Art::caseChange},
                {u"Count words"_s, Art::count},
                {u"Pretty JSON"_s, Art::json},
                {u"Generate QR code"_s, Art::symbol(u"qrcode"_s, tint)}};
    case Job::csv:
        return {
            {u"Clean a CSV"_s, Art::table},
            {u"CSV to JSON"_s, Art::json},
            {u"Split CSV into parts"_s, Art::split},
            {u"Combine CSVs"_s, Art::symbol(u"square.stack.3d.up.fill"_s, tint)},
            {u"CSV to SQLite"_s, Art::convert(u"CSV"_s, u"SQLite"_s, tint)},
            {u"CSV to Markdown"_s, Art::code({u"| Item | Qty |"_s, u"| ---- | --- |"_s, u"| Pear |  12 |"_s}, tint)},
            {u"Tidy CSV headers"_s, Art::code({u"First Name"_s, u"→ first_name"_s}, tint)}};
    case Job::files:
        return {screen(ToolScreen::batchRename, Art::rename),
                {u"Sort into folders by type"_s, Art::folders},
                {u"Name by date taken"_s, Art::code({u"IMG_4021.jpg"_s, u"→ 2025-12-12…"_s}, tint)},
                {u"Create ZIP"_s, Art::symbol(u"doc.zipper"_s, tint)},
                {u"Unzip archives"_s, Art::formats(u"ZIP"_s, {u"JPEG"_s, u"PDF"_s, u"TXT"_s}, tint)},
                {u"Number copies"_s, Art::code({u"001-beach.jpg"_s, u"002-harbour.jpg"_s, u"003-market.jpg"_s}, tint)},
                {u"File inventory"_s, Art::table}};
    case Job::audio:
        return {screen(ToolScreen::trimAudio, Art::trim(true)),
                screen(ToolScreen::transcribe),
                {u"Audio to MP3"_s, Art::convert(u"WAV"_s, u"MP3"_s, tint)},
                {u"Normalise loudness"_s, Art::levels},
                {u"Fade audio in and out"_s, Art::fade},
                {u"Trim silence"_s, Art::silence},
                {u"Clean up audio"_s, Art::symbol(u"wand.and.stars"_s, tint)}};
    case Job::video:
        return {screen(ToolScreen::compressVideo),
                screen(ToolScreen::trimVideo, Art::trim(false)),
                {u"Video to MP4"_s, Art::convert(u"MOV"_s, u"MP4"_s, tint)},
                {u"Animated GIF"_s, Art::gif},
                {u"Extract soundtrack"_s, Art::soundtrack},
                {u"Video under 25 MB"_s, Art::cap},
                {u"Make subtitles"_s, Art::symbol(u"captions.bubble.fill"_s, tint)}};
    // Five candidates are cut to three, so the HTML and plain text tiles are reserves: they appear
    // when some of the first three have no recipe.
    case Job::document:
        return {{u"Word to PDF"_s, Art::convert(u"DOCX"_s, u"PDF"_s, Tint::pink)},
                {u"Document to Word"_s, Art::convert(u"RTF"_s, u"DOCX"_s, Tint::blue)},
                {u"Document to Markdown"_s, Art::code({u"# Report"_s, u"**Sales** rose"_s, u"- North"_s}, tint)},
                {u"Document to HTML"_s, Art::convert(u"DOCX"_s, u"HTML"_s, tint)},
                {u"Document text"_s, Art::convert(u"DOCX"_s, u"TXT"_s, tint)}};
    // No candidates, which gives an empty list and, in turn, no featured board for this kind.
    case Job::hash: break;
    }
    return {};
}

// Drops the workflows that no default recipe matches. The check of the variant is needed because
// recipe() is also empty for screens and utilities, which would otherwise be removed too.
QList<Feature> existing(QList<Feature> features)
{
    features.removeIf(
        [](const Feature& each) { return std::holds_alternative<QString>(each.target) && !each.recipe(); });
    return features;
}

} // namespace

QList<Feature> Feature::list(Job job)
{
    QList<Feature> features = existing(rowsOf(job));
    // The screens on show are fetched once for the whole pass, when the lambda is made. Workflows
    // and utilities have no ToolScreen in their target and stay.
    features.removeIf([shown = ToolScreen::shown()](const Feature& each) {
        const auto* tool = std::get_if<ToolScreen>(&each.target);
        return tool && !shown.contains(*tool);
    });
    // Keeps a number that fills whole rows of four when the first tile is two cells wide: seven
    // features take eight cells and three take four. From four to six are cut to three, and two
    // are cut to one. An empty list stays empty, since mid() returns no more than there is.
    return features.mid(0, features.size() >= 7 ? 7 : features.size() >= 3 ? 3 : 1);
}

const QList<Feature>& Feature::developer()
{
    static const QList<Feature> features{
        utility(Utility::json, Art::json),
        utility(Utility::regex,
                Art::code({uR"(/(\d{4})-(\d{2})/)"_s, u"Due 2026-03 or 2026-04"_s, u"2 matches"_s}, Tint::cyan)),
        utility(Utility::jwt,
                Art::code({u"eyJhbGciOiJIUzI1…"_s, u"sub   1234567890"_s, u"expires in 58 min"_s}, Tint::pink)),
        utility(Utility::timestamp, Art::code({u"1765526400"_s, u"→ 12 Dec 2025"_s, u"in 2 hours"_s}, Tint::orange)),
        utility(Utility::unicode,
                Art::code({u"ex\u0430mple.com"_s, u"U+0430 look-alike"_s, u"U+200B hidden"_s}, Tint::red)),
        utility(Utility::cleanLinks,
                Art::code({u"shop.test/item?utm_source=ig"_s, u"→ shop.test/item"_s, u"2 removed"_s}, Tint::green)),
    };
    return features;
}

// Filtered once, at the first call, and then kept; later calls don't look at the default recipes
// again. If all seven remain, they fill eight cells with the first one wide.
const QList<Feature>& Feature::ai()
{
    static const QList<Feature> features = existing({
        screen(ToolScreen::summarise, Art::summary),
        {u"Translate text"_s, Art::code({u"Bonjour à tous"_s, u"→ Hello everyone"_s}, Tint::purple)},
        {u"Tidy writing"_s, Art::code({u"teh meeting is tomorow"_s, u"→ The meeting is tomorrow."_s}, Tint::purple)},
        {u"Alt text for images"_s, Art::ocr},
        {u"Read receipts into CSV"_s, Art::table},
        {u"Name photos by content"_s, Art::rename},
        {u"Clean up scanned text"_s, Art::summary},
    });
    return features;
}

// Screens and utilities get the id that the favourites use. A workflow is identified by its title,
// so renaming it changes its id.
QString Feature::id() const
{
    if (const auto* tool = std::get_if<ToolScreen>(&target))
        return Favourites::id(*tool);
    const auto* tool = std::get_if<Utility>(&target);
    return tool ? Favourites::id(*tool) : title();
}

QString Feature::title() const
{
    if (const auto* tool = std::get_if<ToolScreen>(&target))
        return tool->title();
    const auto* tool = std::get_if<Utility>(&target);
    // Once screen and utility are ruled out, the target must be a string: std::get throws
    // std::bad_variant_access for anything else.
    return tool ? tool->rawValue() : std::get<QString>(target);
}

// Each kind of target has its own source for this text. A workflow whose title matches no recipe
// gives an empty string.
QString Feature::subtitle() const
{
    if (const auto* tool = std::get_if<ToolScreen>(&target))
        return tool->promise();
    if (const auto* tool = std::get_if<Utility>(&target))
        return tool->detail();
    const std::optional<Recipe> workflow = recipe();
    return workflow ? workflow->summary() : QString();
}

// Empty for screens and utilities as well as for an unknown title, so an empty result alone
// doesn't mean that a workflow is missing. The search compares whole titles, case included, and
// takes the first match. The caller gets a copy.
std::optional<Recipe> Feature::recipe() const
{
    const auto* wanted = std::get_if<QString>(&target);
    if (!wanted)
        return {};
    const auto found = std::ranges::find(Recipe::defaults(), *wanted, &Recipe::title);
    // The iterator is compared with the end from a second call, so defaults() has to refer to the
    // same list each time.
    return found == Recipe::defaults().end() ? std::nullopt : std::optional(*found);
}

// Empty means that nothing stands in the way; otherwise it is the text that the card shows as its
// tip. Workflows are judged by their recipe. Among the screens only summarise is checked for AI,
// and utilities never report a problem. The answer can change with the state of AI, so it is
// worked out at each call and not stored.
std::optional<QString> Feature::problem() const
{
    if (const std::optional<Recipe> workflow = recipe())
        return AIAccess::problem(*workflow);
    const auto* tool = std::get_if<ToolScreen>(&target);
    return tool && *tool == ToolScreen::summarise ? AIAccess::route(Op::summarise).unavailable : std::nullopt;
}

} // namespace parvalo
