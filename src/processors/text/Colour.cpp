#include "processors/text/Colour.h"

#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <QList>

#include <algorithm>

namespace parvalo::DeveloperTools {
namespace {

constexpr int brightest = 255;

std::optional<Colour> fromNumbers(QStringView text)
{
    QList<int> parts;
    for (const QStringView piece : text.split(u',')) {
        const auto number = Numbers::integer(Unicode::trimmedView(piece, Unicode::isSpaceOrTab));
        if (!number || *number < 0 || *number > brightest)
            return {};
        parts.append(int(*number));
    }
    if (parts.size() != 3)
        return {};
    return Colour{parts[0], parts[1], parts[2]};
}

std::optional<Colour> fromHex(QStringView digits)
{
    const auto isHexDigit = [](QChar digit) { return QStringView(u"0123456789abcdefABCDEF").contains(digit); };
    if ((digits.size() != 3 && digits.size() != 6) || !std::ranges::all_of(digits, isHexDigit))
        return {};
    const qsizetype width = digits.size() / 3;
    const int repeating = width == 1 ? 0x11 : 1;
    const auto part = [&](int index) { return digits.mid(index * width, width).toInt(nullptr, 16) * repeating; };
    return Colour{part(0), part(1), part(2)};
}

} // namespace

std::optional<Colour> colour(QStringView text)
{
    text = Unicode::trimmedView(text, Unicode::isWhiteSpace);
    if (text.contains(u','))
        return fromNumbers(text);
    return fromHex(text.startsWith(u'#') ? text.mid(1) : text);
}

} // namespace parvalo::DeveloperTools
