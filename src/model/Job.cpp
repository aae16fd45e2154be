#include "model/Job.h"

#include "model/Cases.h"

namespace parvalo {
namespace {

struct Kind {
    QStringView title;
    Tint tint;
    QStringView types;
};

constexpr Kind kinds[] = {
    {u"Images", Tint::blue, u"image/png image/jpeg image/heif image/tiff image/webp image/bmp"},
    {u"PDF", Tint::pink, u"application/pdf"},
    {u"Text", Tint::purple, u"text/* application/json text/plain application/octet-stream"},
    {u"CSV", Tint::green, u"text/csv text/plain"},
    {u"Files", Tint::orange, u"application/octet-stream"},
    {u"Checksums", Tint::mint, u"application/octet-stream"},
    {u"Audio", Tint::cyan, u"audio/*"},
    {u"Video", Tint::indigo, u"video/*"},
    {u"Documents", Tint::teal,
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.document application/msword application/rtf "
     u"application/vnd.oasis.opendocument.text"},
};

} // namespace

const QList<Job>& Job::allCases()
{
    static const QList<Job> cases = Cases::upTo<Job>(document);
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
