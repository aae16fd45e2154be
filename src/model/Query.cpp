#include "model/Query.h"

#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Query {

bool matches(QStringView query, QStringView text)
{
    const QString searchable = Unicode::lower(text);
    const QStringList words = Unicode::lower(query).split(u' ', Qt::SkipEmptyParts);
    return std::ranges::all_of(words, [&](const QString& word) { return Unicode::contains(searchable, word); });
}

} // namespace parvalo::Query
