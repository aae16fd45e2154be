/*
 * Holds one constant table with a row for each kind of file, from which a Job's accessors answer.
 * A Job is just its case number, and row() uses that number as the index, so the rows must stand
 * in the enumeration's order; the static_assert stops the build when one is missing or misplaced.
 * Fields left out of a row take the defaults in Job::Row, so CSV has the noun "files" and needs no
 * output step.
 */
#include "model/Job.h"

#include "model/Cases.h"

namespace parvalo {
namespace {

// clang-format off
constexpr Job::Row kinds[] = {
    {.job = Job::image, .title = u"Images", .tint = Tint::blue,
     .types = u"image/png image/jpeg image/heif image/tiff image/webp image/bmp", .icon = u"photo.on.rectangle.angled",
     .description = u"Convert, resize and clean up photos", .example = u"800 px and switch to WebP", .noun = u"images",
     .needsOutput = true},
    {.job = Job::pdf, .title = u"PDF", .tint = Tint::pink, .types = u"application/pdf", .icon = u"doc.richtext.fill",
     .description = u"Merge, split, protect and search PDFs", .example = u"Add reverse pages", .noun = u"PDFs"},
    {.job = Job::text, .title = u"Text", .tint = Tint::purple,
     .types = u"text/* application/json text/plain application/octet-stream", .icon = u"text.alignleft",
     .description = u"Tidy, convert and check text", .example = u"Add trim lines"},
    {.job = Job::csv, .title = u"CSV", .tint = Tint::green, .types = u"text/csv text/plain", .icon = u"tablecells",
     .description = u"Clean, convert and split tables", .example = u"Add trim cells"},
    {.job = Job::files, .title = u"Files", .tint = Tint::orange, .types = u"application/octet-stream",
     .icon = u"folder.fill", .description = u"Rename, sort and archive files", .example = u"Add number files"},
    // Checksums have no board of their own, so nothing describes them.
    {.job = Job::hash, .title = u"Checksums", .tint = Tint::mint, .types = u"application/octet-stream",
     .icon = u"checkmark.shield.fill", .example = u"Switch to SHA-512"},
    {.job = Job::audio, .title = u"Audio", .tint = Tint::cyan, .types = u"audio/*", .icon = u"waveform",
     .description = u"Convert, trim and level audio", .example = u"Switch to WAV", .noun = u"recordings",
     .needsOutput = true},
    {.job = Job::video, .title = u"Video", .tint = Tint::indigo, .types = u"video/*", .icon = u"film.fill",
     .description = u"Shrink, trim and convert video", .example = u"Switch to silent MP4", .noun = u"videos",
     .needsOutput = true},
    {.job = Job::document, .title = u"Documents", .tint = Tint::teal,
     .types = u"application/vnd.openxmlformats-officedocument.wordprocessingml.document application/msword "
              u"application/rtf application/vnd.oasis.opendocument.text",
     .icon = u"doc.text.fill", .description = u"Convert Word, Pages and rich text", .example = u"Switch to RTF",
     .needsOutput = true},
};
// clang-format on
static_assert(Cases::holdsEachCaseInOrder<Job>(kinds, &Job::Row::job));

} // namespace

// Built once from Job::count, so a case added after the last one is listed only when count follows
// it.
const QList<Job>& Job::allCases()
{
    static const QList<Job> cases = Cases::all<Job>();
    return cases;
}

// The title is also the stored name, and the match is exact: "CSV" is found, "csv" is not.
// Changing a title in the table makes values stored under the old one unknown here.
std::optional<Job> Job::fromRawValue(QStringView title)
{
    return Cases::named<Job>(title);
}

const Job::Row& Job::row() const
{
    return kinds[m_case];
}

QStringList Job::types() const
{
    // Types must be parted by exactly one space, since a second would yield an empty type. In the
    // Documents row the first literal ends in a space for that reason.
    return row().types.toString().split(u' ');
}

} // namespace parvalo
