#include "entry/Quoting.h"

#include "platform/base/Literals.h"

namespace parvalo {
namespace {

/// Control characters, and the invisible ones that reorder, break or hide what a terminal shows of a name: a
/// right-to-left override makes "gpj.exe" read as "exe.jpg". The joiners stay, as emoji and scripts need them.
bool isControl(char16_t unit)
{
    const bool reorders = (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069) || unit == 0x200E
                          || unit == 0x200F || unit == 0x061C;
    const bool breaks = unit == 0x2028 || unit == 0x2029;
    const bool hides = unit == 0x200B || unit == 0x2060 || unit == 0xFEFF;
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || reorders || breaks || hides;
}

QString escaped(char16_t unit)
{
    constexpr std::pair<char16_t, char16_t> named[] = {{0x07, u'a'}, {0x08, u'b'}, {0x09, u't'}, {0x0A, u'n'},
                                                       {0x0B, u'v'}, {0x0C, u'f'}, {0x0D, u'r'}, {0x1B, u'e'}};
    for (const auto& [control, letter] : named) {
        if (unit == control)
            return QString(u'\\') + QChar(letter);
    }
    // Past 0x7F, $'\x85' would be a lone byte rather than the character.
    const QString digits = QString::number(unit, 16).toUpper().rightJustified(unit < 0x80 ? 2 : 4, u'0');
    return (unit < 0x80 ? u"\\x"_s : u"\\u"_s) + digits;
}

} // namespace

QString shellQuoted(QStringView text)
{
    QString quoted(u'"');
    for (const QChar unit : text) {
        if (unit == u'!')
            quoted.append(uR"("\!")"); // Between double quotes, nothing keeps it from recalling the shell's history.
        else if (QStringView(u"\"\\$`").contains(unit))
            quoted.append(u'\\').append(unit);
        else
            quoted.append(unit);
    }
    return quoted + u'"';
}

QString withVisibleControls(QStringView text, bool keepsLineFeeds)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar unit : text) {
        if (isControl(unit.unicode()) && !(keepsLineFeeds && unit == u'\n'))
            visible.append(escaped(unit.unicode()));
        else
            visible.append(unit);
    }
    return visible;
}

} // namespace parvalo
