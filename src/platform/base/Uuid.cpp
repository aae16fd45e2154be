#include "platform/base/Uuid.h"

namespace parvalo::Uuid {

QString text(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parse(QStringView written)
{
    // QUuid forgives braces and trailing text, and answers the nil UUID for anything it can't read.
    const QUuid id = QUuid::fromString(written);
    if (text(id).compare(written, Qt::CaseInsensitive) != 0)
        return {};
    return id;
}

QString fresh()
{
    return text(QUuid::createUuid());
}

} // namespace parvalo::Uuid
