/*
 * Puts query and text through the same lowering and normalising, because the words are then
 * compared as plain substrings.
 */
#include "model/Query.h"

#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Query {

bool matches(QStringView query, QStringView text)
{
    return Matcher(query).matches(text);
}

Matcher::Matcher(QStringView query)
{
    for (const QString& word : Unicode::lower(query).split(u' ', Qt::SkipEmptyParts))
        m_words.append(Unicode::nfc(word));
}

bool Matcher::matchesPrepared(const QString& text) const
{
    // all_of is true for an empty list, so a query without words matches. The words may occur in
    // any order and inside longer words.
    return std::ranges::all_of(m_words, [&](const QString& word) { return text.contains(word); });
}

QString Matcher::prepared(QStringView text)
{
    return Unicode::nfc(Unicode::lower(text));
}

} // namespace parvalo::Query
