/*
 * Turns off shaping in a widget's font once its text holds a pair of characters that would be
 * drawn as something else; a later text without one doesn't turn it on again.
 */
#include "ui/kit/Verbatim.h"

#include <QWidget>

namespace parvalo {
namespace {

bool wouldBeRedrawn(QStringView text)
{
    for (qsizetype index = 1; index < text.size(); ++index) {
        const QChar before = text[index - 1];
        const QChar current = text[index];
        // Matches "->", "=>", "<-" and "<=". "1920x1080" is caught at "0x", but the x in "box"
        // follows no digit.
        const bool isArrow = (current == u'>' && (before == u'-' || before == u'='))
                             || (before == u'<' && (current == u'-' || current == u'='));
        if (isArrow || (before.isDigit() && (current == u'x' || current == u'*')))
            return true;
    }
    return false;
}

} // namespace

void keepVerbatim(QWidget* widget, const QString& text)
{
    QFont font = widget->font();
    if ((font.styleStrategy() & QFont::PreferNoShaping) || !wouldBeRedrawn(text))
        return;
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    widget->setFont(font);
}

} // namespace parvalo
