/*
 * Splits the text at commas and has pageRange read each piece, and one bad piece rejects the whole
 * text. The ranges keep the order in which they were typed, with overlaps and repeats left in.
 */
#include "model/Recipe.h"

#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

namespace parvalo {
namespace {

constexpr qsizetype mostRanges = 50;
// This limit also keeps both ends small enough for the casts to int.
constexpr qint64 highestPage = 99'999;

std::optional<PageRange> pageRange(QStringView piece)
{
    // "2 to 5" becomes "2-5" and gives two parts. A lone "7" gives one part, which is then both
    // first and last, so the range is 7 to 7. "1-3-5" gives three and is refused.
    const QStringList parts = Unicode::trimSpaces(piece).replace(u" to "_s, u"-"_s).split(u'-', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return {};
    const auto first = Numbers::integer(Unicode::trimSpaces(parts.first()));
    const auto last = Numbers::integer(Unicode::trimSpaces(parts.last()));
    if (!first || !last || *first < 1 || *last < *first || *last > highestPage)
        return {};
    return PageRange{int(*first), int(*last)};
}

} // namespace

std::optional<QList<PageRange>> Recipe::pageRanges(QStringView text)
{
    const QList<QStringView> pieces = text.split(u',', Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.size() > mostRanges)
        return {};
    QList<PageRange> ranges;
    for (const QStringView piece : pieces) {
        const auto range = pageRange(piece);
        if (!range)
            return {};
        ranges.append(*range);
    }
    return ranges;
}

} // namespace parvalo
