#pragma once

#include "platform/pdf/Page.h"

#include <QStringList>

#include <deque>
#include <set>

namespace parvalo::Pdf {

/// One occurrence on a page: a box for each line that it touches there, in shown coordinates.
using Match = QList<QRectF>;

/// Finds terms as literal text, whatever the letter case and however the page spells them: with ligatures, wrapped or
/// hyphenated over lines, or running on from one page to the next.
class Finder {
public:
    explicit Finder(const QStringList& terms);
    ~Finder();

    /// The occurrences of each term in turn that lie on the page, wholly or partly. It remembers the last few pages, so
    /// going through a document reads each page once.
    QList<Match> matches(const Page& page);

private:
    struct Remembered;
    std::shared_ptr<const Remembered> read(const std::optional<Page>& page);

    /// Each term in the ways that a page may spell it.
    std::vector<std::set<std::u32string>> m_terms;
    std::deque<std::shared_ptr<const Remembered>> m_recent;
};

} // namespace parvalo::Pdf
