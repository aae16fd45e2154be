#include "ui/kit/Font.h"

#include "platform/base/Literals.h"

#include <QStringList>

namespace parvalo {

Font::operator QFont() const
{
    QFont font;
    font.setFamilies({monospaced ? u"JetBrains Mono"_s : u"Inter"_s});
    font.setStyleHint(monospaced ? QFont::Monospace : QFont::SansSerif);
    font.setPixelSize(size);
    font.setWeight(weight);
    // Unhinted advances keep a line as wide at 200 % as at 100 %; grey edges suit any surface under the text.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Without shaping, code and Base64 keep their "==" and "->" rather than turning them into one sign.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | (monospaced ? QFont::PreferNoShaping : 0)));
    return font;
}

} // namespace parvalo
