#pragma once

#include <QStringList>

namespace parvalo::Query {

/// Whether every word of the query occurs somewhere in the text, in any letter case. True for a query without words.
bool matches(QStringView query, QStringView text);

/// The same test, for one query held against many texts: the query's words are prepared once, and a text that is
/// searched again can be prepared once too.
class Matcher {
public:
    explicit Matcher(QStringView query);

    bool matches(QStringView text) const { return matchesPrepared(prepared(text)); }
    /// For a text that `prepared` made.
    bool matchesPrepared(const QString& text) const;
    static QString prepared(QStringView text);

private:
    QStringList m_words;
};

} // namespace parvalo::Query
