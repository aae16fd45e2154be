#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;

namespace parvalo {

/// Dresses Qt's own widgets like the kit's: scroll bars, menus, tool tips, pop-up lists, item views and the file panel.
class Style : public QProxyStyle {
public:
    /// Set on a menu's action to show it in red.
    static constexpr char destructiveProperty[] = "kitDestructive";

    Style();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                           const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void paintComboLabel(const QStyleOptionComboBox& combo, QPainter* painter, const QWidget* widget) const;
};

} // namespace parvalo
