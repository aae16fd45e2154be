/*
 * Converts between the text of numbers and their values or plain digits, without the user's locale
 * having a say. The two readers answer with nothing unless the whole text is a number, so callers
 * can tell "not a number" from zero. plainDecimal works on the digits alone and never goes through
 * a double, so it can't round.
 */
#include "processors/text/NumberText.h"

#include "platform/base/Numbers.h"
#include "processors/text/Scanning.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>

namespace parvalo::TextTools {
namespace {

/// Beyond what any double needs.
constexpr qint64 largestExponent = 400;

bool startsWithSign(QStringView text)
{
    return text.startsWith(u'-') || text.startsWith(u'+');
}

/// The digits with a decimal point after `wholeCount` of them, and with zeros added to reach it.
QString withPoint(const QString& digits, qsizetype wholeCount)
{
    // "5" with -2 gives "0.005", "15" with 4 gives "1500" and "125" with 1 gives "1.25".
    if (wholeCount <= 0)
        return u"0."_s + QString(-wholeCount, u'0') + digits;
    if (wholeCount >= digits.size())
        return digits.leftJustified(wholeCount, u'0');
    return digits.first(wholeCount) + u'.' + digits.sliced(wholeCount);
}

} // namespace

std::optional<qint64> integerInBase(QStringView text, int base)
{
    const QStringView sign = text.first(startsWithSign(text) ? 1 : 0);
    QStringView digits = text.sliced(sign.size());
    const QString prefix = digits.left(2).toString().toLower();
    // The prefix counts only in its own base: in base 16, "0b1" keeps its b as a digit.
    if ((base == 2 && prefix == u"0b") || (base == 16 && prefix == u"0x"))
        digits = digits.sliced(2);
    // Refuses a second sign, as in "--5" or "0x-5".
    if (startsWithSign(digits))
        return {};
    return Numbers::integer(sign.toString().append(digits), base);
}

std::optional<double> floatingPoint(QStringView text)
{
    // strtod would skip leading spaces, and on empty text it would stop at the end at once and
    // pass for a zero.
    if (text.isEmpty() || !isAllAlphanumericOr(text, u"+-."))
        return {};
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const QByteArray bytes = text.toLatin1();
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, plainLocale);
    // "12abc" stops at the a and is refused. "1e999" is read to its end and gives infinity, so
    // callers that need a finite value must check.
    return end == bytes.end() ? std::optional(value) : std::nullopt;
}

QString plainDecimal(const QString& number)
{
    const qsizetype mark = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    const auto exponent = mark < 0 ? 0 : Numbers::integer(QStringView(number).sliced(mark + 1));
    if (!exponent || *exponent > largestExponent || *exponent < -largestExponent)
        return number;

    const bool isNegative = number.startsWith(u'-');
    QString digits = number.left(mark).sliced(isNegative ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    // Counted before the point and zeros go, so that these can be dropped freely. "1.50e3" has 1 +
    // 3 = 4 whole digits; its "150" becomes "15", then "1500".
    const qsizetype wholeCount = (point < 0 ? digits.size() : point) + *exponent;
    digits.remove(u'.');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    // Only zeros were left, so "-0.0" gives "0" without its sign.
    if (digits.isEmpty())
        return u"0"_s;
    const auto firstDigit = std::find_if(digits.cbegin(), digits.cend(), [](QChar digit) { return digit != u'0'; });
    const qsizetype leadingZeros = firstDigit - digits.cbegin();
    // Leading zeros use up whole digits: "0.05e1" has "005" with 2 of them, which leaves "5" with
    // 0 and gives "0.5".
    const QString magnitude = withPoint(digits.sliced(leadingZeros), wholeCount - leadingZeros);
    return isNegative ? u'-' + magnitude : magnitude;
}

} // namespace parvalo::TextTools
