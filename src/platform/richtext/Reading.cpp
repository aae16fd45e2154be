/*
 * Turns raw values of the document formats into the points, colours, heading levels and characters
 * that the readers work with, and throws their refusals. The functions keep no state, so their
 * order doesn't matter. A value that can't be understood comes back as nothing or 0, while bytes
 * that no converter can decode end in a refusal.
 */
#include "platform/richtext/Reading.h"

#include "platform/base/Numbers.h"
#include "platform/richtext/Reader.h"
#include "platform/richtext/Units.h"

#include <unicode/ucnv.h>

namespace parvalo::RichText {

TooLarge::TooLarge()
    : Problem(u"This document is too large to read."_s)
{
}

void refuse()
{
    throw Problem(u"The document is damaged, locked or of an unknown kind."_s);
}

void refuseAsTooLarge()
{
    throw TooLarge();
}

double fromTwips(double twips)
{
    return twips / twipsPerPoint;
}

Colour colourFromHex(QStringView text)
{
    const QStringView digits = text.startsWith(u'#') ? text.sliced(1) : text;
    bool isNumber = false;
    const quint32 colour = digits.toUInt(&isNumber, 16);
    // The length check turns away short forms such as "fff", which parse as numbers too. "#ff8000"
    // gives 0xFF8000.
    return isNumber && digits.size() == 6 ? Colour(colour) : std::nullopt;
}

std::optional<double> lengthOf(QStringView text)
{
    constexpr std::pair<QStringView, double> units[] = {{u"pt", 1},         {u"in", 72}, {u"cm", 72 / 2.54},
                                                        {u"mm", 72 / 25.4}, {u"pc", 12}, {u"px", pointsPerPixel}};
    constexpr double longest = 1e6;
    for (const auto& [unit, points] : units) {
        // "2.5cm" gives 2.5 * 72 / 2.54, about 70.9 points. A unit without a proper number before
        // it ends in nothing.
        if (const auto number = text.endsWith(unit) ? Numbers::decimal(text.chopped(unit.size())) : std::nullopt)
            return std::clamp(*number * points, -longest, longest);
    }
    return {};
}

int headingOfOutlineLevel(int level)
{
    constexpr int bodyText = 9;
    // Level 0 gives heading 1. Levels deeper than the last heading share that one, while 9 and
    // negative levels give 0.
    return level >= 0 && level < bodyText ? std::min(level + 1, ParagraphStyle::headingLevels) : 0;
}

int headingOfStyleName(const QString& name)
{
    constexpr QStringView start = u"heading ";
    if (!name.startsWith(start, Qt::CaseInsensitive))
        return 0;
    // A name without a number converts to 0, which becomes level -1 and so no heading.
    return headingOfOutlineLevel(name.sliced(start.size()).toShort() - 1);
}

QString decodeCodePage(QByteArrayView bytes, int codePage)
{
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    const QByteArray number = QByteArray::number(codePage);
    for (const QByteArray& name : {"windows-" + number, "cp" + number, QByteArray("windows-1252")}) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUConverterPointer converter(ucnv_open(name.constData(), &status));
        if (U_FAILURE(status))
            continue;
        // There is one unit for each byte. Text that needs more fails and moves on to the next
        // converter.
        QString text(bytes.size(), Qt::Uninitialized);
        const int length = ucnv_toUChars(converter.getAlias(), reinterpret_cast<UChar*>(text.data()), int(text.size()),
                                         bytes.data(), int(bytes.size()), &status);
        if (U_SUCCESS(status))
            return text.left(length);
    }
    refuse();
}

QChar symbolCharacter(const QString& family, char16_t code)
{
    constexpr QStringView fromSpace = u" !∀#∃%&∋()∗+,−./0123456789:;<=>?≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
                                      u"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";
    constexpr QStringView fromA0 = u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨®©™∑";
    constexpr int privateArea = 0xF000; // Where the codes of such fonts are kept in Unicode text.
    const int byte = code >= privateArea ? code - privateArea : code;
    if (family != u"Symbol")
        return code;
    // The table starts at 0x20: 0xF061 becomes 0x61, then index 65, which is α.
    if (byte >= 0x20 && byte - 0x20 < fromSpace.size())
        return fromSpace[byte - 0x20];
    if (byte >= 0xA0 && byte - 0xA0 < fromA0.size())
        return fromA0[byte - 0xA0];
    return code;
}

} // namespace parvalo::RichText
