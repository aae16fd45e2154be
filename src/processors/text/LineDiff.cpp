#include "processors/text/LineDiff.h"

#include "platform/base/Cancellation.h"
#include "processors/text/Canonical.h"

namespace parvalo::LiveTools {
namespace {

using Codes = std::vector<int>;

/// Myers' greedy search for the shortest edit script. A point is x lines into the first list and y into the second, and
/// lies on the diagonal x − y.
///
/// Keeping every round to read the path back would take memory in the square of the edits. Instead a search only notes
/// where each path stood halfway, and both halves are searched again. That finds the very path of the plain algorithm,
/// which searching from both ends would not.
class EditSearch {
public:
    EditSearch(const Codes& first, const Codes& second)
        : m_first(first)
        , m_second(second)
        , m_width(int(first.size()))
        , m_height(int(second.size()))
        , m_reach(2 * (first.size() + second.size()) + 3)
        , m_origin(m_width + m_height + 1)
    {
    }

    /// The positions of the lines that stay, in order.
    std::vector<std::pair<int, int>> commonLines()
    {
        const Point start{slide(0, 0), 0};
        keep({0, 0}, start.x);
        trace(start, editCount(start), m_width - m_height);
        return std::move(m_common);
    }

private:
    struct Point {
        int x;
        int diagonal;
    };

    /// How far the best path on a diagonal has come, and where it stood halfway.
    struct Reach {
        int x;
        Point halfway;
    };

    Reach& reach(int diagonal) { return m_reach[m_origin + diagonal]; }

    int slide(int x, int diagonal) const
    {
        while (x < m_width && x - diagonal < m_height && m_first[x] == m_second[x - diagonal])
            ++x;
        return x;
    }

    /// Spends one more edit on every other diagonal from low to high.
    void advance(Point start, int edits, int low, int high)
    {
        checkCancellation();
        for (int diagonal = low; diagonal <= high; diagonal += 2) {
            const Reach& byRemoving = reach(diagonal - 1);
            const Reach& byInserting = reach(diagonal + 1);
            const bool inserts = diagonal == start.diagonal - edits
                                 || (diagonal != start.diagonal + edits && byRemoving.x < byInserting.x);
            reach(diagonal) = {slide(inserts ? byInserting.x : byRemoving.x + 1, diagonal),
                               (inserts ? byInserting : byRemoving).halfway};
        }
    }

    /// Only the diagonals from which the goal can be reached with the edits that are left.
    static std::pair<int, int> useful(Point start, int edits, int goal, int editsLeft)
    {
        return {std::max(start.diagonal - edits, goal - editsLeft), std::min(start.diagonal + edits, goal + editsLeft)};
    }

    int editCount(Point start)
    {
        const int goal = m_width - m_height;
        reach(0).x = start.x;
        int edits = 0;
        while (edits < std::abs(goal) || reach(goal).x < m_width) {
            ++edits;
            const auto [low, high] = useful(start, edits, goal, m_width + m_height - edits);
            advance(start, edits, low, high);
        }
        return edits;
    }

    void trace(Point start, int total, int goal)
    {
        if (total == 0)
            return;
        if (total == 1) {
            const int x = goal > start.diagonal ? start.x + 1 : start.x;
            return keep({x, goal}, slide(x, goal));
        }
        const int half = total / 2;
        reach(start.diagonal).x = start.x;
        for (int edits = 1; edits <= total; ++edits) {
            const auto [low, high] = useful(start, edits, goal, total - edits);
            advance(start, edits, low, high);
            for (int diagonal = low; edits == half && diagonal <= high; diagonal += 2)
                reach(diagonal).halfway = {reach(diagonal).x, diagonal};
        }
        const Point halfway = reach(goal).halfway;
        trace(start, half, halfway.diagonal);
        trace(halfway, total - half, goal);
    }

    void keep(Point from, int endX)
    {
        for (int x = from.x; x < endX; ++x)
            m_common.emplace_back(x, x - from.diagonal);
    }

    const Codes& m_first;
    const Codes& m_second;
    const int m_width;
    const int m_height;
    std::vector<Reach> m_reach;
    const int m_origin;
    std::vector<std::pair<int, int>> m_common;
};

/// Equal lines get equal numbers.
Codes codesOf(const QStringList& lines, QHash<Canonical, int>& known)
{
    Codes codes;
    for (const QString& line : lines) {
        int& code = known[Canonical(line)];
        if (code == 0)
            code = int(known.size());
        codes.push_back(code);
    }
    return codes;
}

/// The lines that the other text has as well. Only they can stay, and unrelated texts have few of them.
struct Candidates {
    Candidates(const Codes& own, Codes other)
    {
        std::ranges::sort(other);
        for (size_t position = 0; position < own.size(); ++position) {
            if (std::ranges::binary_search(other, own[position])) {
                codes.push_back(own[position]);
                positions.push_back(qsizetype(position));
            }
        }
    }

    Codes codes;
    std::vector<qsizetype> positions;
};

} // namespace

QStringList lines(const QString& text)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!Unicode::isLineBreak(text[at].unicode()))
            continue;
        pieces.append(text.mid(start, at - start));
        if (QStringView(text).sliced(at).startsWith(u"\r\n"))
            ++at;
        start = at + 1;
    }
    pieces.append(text.mid(start));
    return pieces;
}

QList<DiffRow> diff(const QString& first, const QString& second)
{
    const QStringList oldLines = lines(first);
    const QStringList newLines = lines(second);
    QHash<Canonical, int> known;
    const Codes oldCodes = codesOf(oldLines, known);
    const Codes newCodes = codesOf(newLines, known);
    const Candidates oldCandidates(oldCodes, newCodes);
    const Candidates newCandidates(newCodes, oldCodes);

    QList<DiffRow> rows;
    qsizetype oldAt = 0;
    qsizetype newAt = 0;
    const auto addChangesUpTo = [&](qsizetype oldEnd, qsizetype newEnd) {
        while (oldAt < oldEnd)
            rows.append({DiffRow::removed, oldLines[oldAt++]});
        while (newAt < newEnd)
            rows.append({DiffRow::inserted, newLines[newAt++]});
    };
    for (const auto& [x, y] : EditSearch(oldCandidates.codes, newCandidates.codes).commonLines()) {
        addChangesUpTo(oldCandidates.positions[x], newCandidates.positions[y]);
        rows.append({DiffRow::unchanged, newLines[newAt++]});
        ++oldAt;
    }
    addChangesUpTo(oldLines.size(), newLines.size());
    return rows;
}

} // namespace parvalo::LiveTools
