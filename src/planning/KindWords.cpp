/*
 * Keeps the planner's vocabulary for each kind of file in one constant table and hands out the row
 * for a job. The rows hold hint words, example descriptions and suggested changes. They stand in
 * the order of the Job cases, which the assertion below the table checks while compiling, so a new
 * kind needs a row in its own place. Checksums and documents have no hints, so no word listed here
 * points to them.
 */
#include "planning/KindWords.h"

#include "model/Cases.h"

namespace parvalo {
namespace {

// clang-format off
constexpr KindWords kinds[] = {
    {.job = Job::image, .hints = u"image images photo photos picture pictures pics screenshots",
     .examples = {u"resize to 1600 px and convert to WebP at 80%", u"1200 px white square, JPEG at 85%",
                  u"remove background", u"keep under 300 KB", u"greyscale then prefix bw-"},
     .suggestions = {u"800 px", u"switch to WebP", u"under 200 KB", u"greyscale", u"white square", u"prefix web-",
                     u"switch to JPEG at 80%"},
     .general = true},
    {.job = Job::pdf,
     .hints = u"pdf pdfs document documents pages contract contracts invoice invoices form forms statement statements scans",
     .examples = {u"merge these PDFs", u"extract text and trim", u"split pages", u"keep page 1", u"reverse"},
     .suggestions = {u"reverse pages", u"extract text", u"odd pages", u"split pages", u"merge"},
     .general = true},
    {.job = Job::text, .hints = u"lines text list contacts notes",
     .examples = {u"trim, remove duplicates and sort", u"pretty print JSON", u"find emails and sort", u"line numbers",
                  u"uppercase"},
     .suggestions = {u"trim lines", u"remove duplicates", u"sort lines", u"lowercase", u"line numbers"},
     .general = true},
    {.job = Job::csv, .hints = u"csv spreadsheet rows cells columns",
     .examples = {u"trim cells, drop duplicates and sort rows", u"export rows as JSON", u"markdown table", u"transpose",
                  u"add SKU column from 100"},
     .suggestions = {u"trim cells", u"remove duplicate rows", u"sort rows", u"to JSON", u"markdown table"}},
    {.job = Job::files, .hints = u"folder",
     .examples = {u"slugify names and number from 1", u"prefix 2026-", u"zip", u"inventory", u"lowercase names"},
     .suggestions = {u"number files", u"slugify names", u"prefix new-", u"lowercase names"},
     .general = true},
    // No word hints at checksums or documents: "document" is taken for a PDF.
    {.job = Job::hash,
     .examples = {u"checksums", u"find duplicates", u"SHA-512", u"SHA-256", u"duplicate report"},
     .suggestions = {u"switch to SHA-512", u"switch to SHA-256", u"find duplicates"}},
    {.job = Job::audio, .hints = u"audio song songs track tracks recording recordings podcast",
     .examples = {u"normalise and convert to MP3", u"first 30 seconds as WAV", u"mono", u"FLAC", u"merge"},
     .suggestions = {u"normalise", u"switch to WAV", u"mono", u"first 30 seconds", u"switch to MP3"}},
    {.job = Job::video, .hints = u"video videos clip clips movie movies footage",
     .examples = {u"first 15 seconds and mute", u"6 second GIF", u"720p", u"frame at 3 seconds", u"extract audio"},
     .suggestions = {u"first 10 seconds", u"mute", u"switch to GIF", u"720p", u"skip first 2 seconds"},
     .general = true},
    {.job = Job::document,
     .examples = {u"save as PDF", u"convert to Word", u"extract text and trim", u"RTF", u"markdown"},
     .suggestions = {u"switch to PDF", u"switch to RTF", u"switch to Word", u"extract text"}},
};
// clang-format on
static_assert(Cases::holdsEachCaseInOrder<Job>(kinds, &KindWords::job));

} // namespace

// The reference stays valid for the whole run, since the table is a constant made of string
// literals. Callers can keep it, and the views in it, without copying.
const KindWords& KindWords::of(Job job)
{
    // The job serves as the index, with no search and no check of the bounds. Images stand first,
    // so Job::image reads kinds[0]. Were two rows swapped, each of the two kinds would get the
    // other's words, which is what the assertion prevents.
    return kinds[job];
}

} // namespace parvalo
