#include "model/Job.h"

#include "model/Cases.h"

namespace parvalo {
namespace {

struct Kind {
    Job::Case job;
    QStringView title;
    Tint tint;
    QStringView types;
};

constexpr Kind kinds[] = {
    {Job::image, u"Images", Tint::blue, u"image/png image/jpeg image/heif image/tiff image/webp image/bmp"},
    {Job::pdf, u"PDF", Tint::pink, u"application/pdf"},
    {Job::text, u"Text", Tint::purple, u"text/* application/json text/plain application/octet-stream"},
    {Job::csv, u"CSV", Tint::green, u"text/csv text/plain"},
    {Job::files, u"Files", Tint::orange, u"application/octet-stream"},
    {Job::hash, u"Checksums", Tint::mint, u"application/octet-stream"},
    {Job::audio, u"Audio", Tint::cyan, u"audio/*"},
    {Job::video, u"Video", Tint::indigo, u"video/*"},
    {Job::document, u"Documents", Tint::teal,
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.document application/msword application/rtf "
     u"application/vnd.oasis.opendocument.text"},
};
static_assert(Cases::holdsEachCaseInOrder<Job>(kinds, &Kind::job));

} // namespace

const QList<Job>& Job::allCases()
{
    static const QList<Job> cases = Cases::all<Job>();
    return cases;
}

std::optional<Job> Job::fromRawValue(QStringView title)
{
    return Cases::named<Job>(title);
}

QString Job::rawValue() const
{
    return kinds[m_case].title.toString();
}

Tint Job::tint() const
{
    return kinds[m_case].tint;
}

QStringList Job::types() const
{
    return kinds[m_case].types.toString().split(u' ');
}

} // namespace parvalo
