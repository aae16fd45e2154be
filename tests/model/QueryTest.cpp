/*
 * Runs one table of query and text pairs through both ways of matching, the direct call and a
 * matcher used on prepared text, and requires the same answer from each.
 */
#include "support/Support.h"

#include "model/Query.h"

namespace parvalo {
namespace {

TEST(Query, MatchesEveryWordInAnyLetterCaseWhetherTheTextIsPreparedOrNot)
{
    struct Case {
        QString query;
        QString text;
        bool matches;
    };
    // Accents count but their encoding doesn't: e followed by U+0301 finds é, while a bare e
    // doesn't. A blank query has no word that could fail.
    const Case cases[] = {
        {u""_s, u"anything"_s, true},
        {u"   "_s, u"anything"_s, true},
        {u"merge PDF"_s, u"Merge PDFs into one"_s, true},
        {u"pdf  merge"_s, u"Merge PDFs into one"_s, true},
        {u"merge word"_s, u"Merge PDFs into one"_s, false},
        {u"ÉTÉ"_s, u"un été chaud"_s, true},
        {u"cafe\u0301"_s, u"Café au lait"_s, true},
        {u"café"_s, u"Cafe\u0301 au lait"_s, true},
        {u"cafe"_s, u"Café au lait"_s, false},
        {u"ß"_s, u"STRASSE"_s, false},
    };
    for (const auto& [query, text, matches] : cases) {
        const Query::Matcher matcher(query);
        EXPECT_EQ(Query::matches(query, text), matches) << query.toStdString() << " in " << text.toStdString();
        EXPECT_EQ(matcher.matchesPrepared(Query::Matcher::prepared(text)), matches) << query.toStdString();
    }
}

} // namespace
} // namespace parvalo
