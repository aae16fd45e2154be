/*
 * Draws and measures Qt's stock widgets with the kit's surfaces, inks and symbols, on top of the
 * Fusion style. The drawing and measuring overrides pick out the elements they care about and hand
 * the rest to QProxyStyle; a case that returns without painting keeps Fusion from drawing there.
 * Sizing and painting are tied by the constants below: room that sizeFromContents adds is used up
 * again by paintMenuItem, subControlRect and drawComplexControl, so they have to change together.
 * Scroll bars get their geometry from scrollBarPart, for painting as well as for subControlRect.
 */
#include "ui/kit/Style.h"

#include "platform/base/Literals.h"
#include "ui/kit/Painter.h"
#include "ui/kit/Symbols.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStyleOption>

namespace parvalo {
namespace {

constexpr int scrollBarThickness = 11;
constexpr int menuItemHeight = 26;
constexpr int menuDividerHeight = 9;
constexpr int menuInset = 10;
// Holds the 14 wide mark that paintMenuItem draws and 8 of space before the text.
constexpr int menuMarkWidth = 22;
constexpr double menuRadius = 6;
// Kept free of text by subControlRect, allowed for in sizeFromContents and filled with the arrows
// by drawComplexControl.
constexpr int comboArrowWidth = 24;

bool has(const QStyleOption* option, QStyle::StateFlag flag)
{
    return option->state.testFlag(flag);
}

// Hovering counts only while the control is enabled. Being pressed and being switched on look the
// same, and a disabled control that is on still shows it.
Surface buttonSurface(const QStyleOption* option)
{
    return Look::button(has(option, QStyle::State_MouseOver) && has(option, QStyle::State_Enabled),
                        has(option, QStyle::State_Sunken) || has(option, QStyle::State_On));
}

// The cast gives null for options of another type, so those simply count as not default. A
// disabled default button doesn't count either and looks like a plain one.
bool isDefaultButton(const QStyleOption* option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    return button && button->features.testFlag(QStyleOptionButton::DefaultButton) && has(option, QStyle::State_Enabled);
}

// Both fields describe the whole menu, not this item, so items with and without a mark get the
// same indent and their texts line up. Measuring and painting both ask here and so agree.
bool hasMarks(const QStyleOptionMenuItem* item)
{
    return item->menuHasCheckableItems || item->maxIconWidth > 0;
}

// Works inwards from the item's edges: highlight, then the mark, which moves the left edge of
// `content`, then the arrow, and last the text in what is left.
void paintMenuItem(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget)
{
    QRect content = item->rect.adjusted(menuInset, 0, -menuInset, 0);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // In a divider 9 high the line falls on row 4, with four rows free on either side.
        painter->fillRect(content.x(), content.center().y(), content.width(), 1, Ink(Ink::separator).color());
        return;
    }
    const bool enabled = has(item, QStyle::State_Enabled);
    const bool selected = enabled && has(item, QStyle::State_Selected);
    // The style option doesn't carry the action, so it is looked up by position in the menu.
    // Without a menu or an action, the item is painted in the primary ink.
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const QAction* action = menu ? menu->actionAt(item->rect.center()) : nullptr;
    Ink ink = action && action->property(Style::destructiveProperty).toBool() ? Ink(Tint::red) : Ink(Ink::primary);
    if (selected)
        Surface{Ink(Ink::accent).solid(), 5}.paint(*painter, item->rect);
    // Being selected or disabled overrides the red of a destructive action. `selected` already
    // implies enabled, so the two cases can't clash.
    if (selected || !enabled)
        ink = selected ? Ink::white : Ink::disabled;

    if (hasMarks(item)) {
        // An item 26 high leaves 6 above and below the mark. A checked item shows the checkmark in
        // place of its icon, as both would go in the same spot.
        const QRect mark(content.x(), content.y() + (content.height() - 14) / 2, 14, 14);
        if (item->checked)
            Symbols::paint(*painter, mark, u"checkmark"_s, Font::callout.bold(), ink);
        else
            item->icon.paint(painter, mark, Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
        // Done even if this item has no mark of its own, to stay level with its neighbours.
        content.setLeft(content.left() + menuMarkWidth);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRect arrow(content.right() - 8, content.y(), 10, content.height());
        Symbols::paint(*painter, arrow, u"chevron.right"_s, Font(9).bold(), ink);
    }
    painter->save();
    painter->setFont(item->font);
    painter->setPen(ink.color());
    // Qt puts the shortcut behind a tab: "Copy\tCtrl+C" gives "Copy" on the left here and "Ctrl+C"
    // on the right below. Without a tab the second part is empty and nothing more is drawn.
    painter->drawText(content, Qt::AlignVCenter | Qt::TextHideMnemonic, item->text.section(u'\t', 0, 0));
    painter->setPen(ink.opacity(0.55).color());
    painter->drawText(content, Qt::AlignVCenter | Qt::AlignRight, item->text.section(u'\t', 1));
    painter->restore();
}

void paintScrollHandle(const QStyleOptionSlider* bar, const QRect& handle, QPainter* painter)
{
    // Nothing can be scrolled, so no handle is shown.
    if (bar->minimum == bar->maximum)
        return;
    const bool active = has(bar, QStyle::State_MouseOver) || has(bar, QStyle::State_Sunken);
    // Only the inner side moves: an upright bar 11 wide has a handle 5 wide at rest and 7 when
    // active, while its outer edge stays 2 from the border.
    const int inset = active ? 2 : 4;
    const QRect shape =
        bar->orientation == Qt::Vertical ? handle.adjusted(inset, 3, -2, -3) : handle.adjusted(3, inset, -3, -2);
    Surface{{Ink::primary, active ? 0.45 : 0.25}, Surface::capsule}.paint(*painter, shape);
}

// The handle takes the share of the track that a page takes of the whole. With a track of 300, a
// range of 0 to 900 and a page of 300, it is 300 * 300 / 1200 = 75 long; at position 900 it starts
// at 225 and so ends exactly with the track.
QRect scrollBarPart(const QStyleOptionSlider* bar, QStyle::SubControl part)
{
    constexpr int shortestHandle = 32;
    const bool upright = bar->orientation == Qt::Vertical;
    const int track = upright ? bar->rect.height() : bar->rect.width();
    // Counted in 64 bits because a wide range, or the product below, can exceed an int. The lower
    // bound of 1 prevents a division by zero when both range and page are empty.
    const qint64 whole = std::max<qint64>(qint64(bar->maximum) - bar->minimum + bar->pageStep, 1);
    // A tiny share is raised to 32 to stay easy to grab, but never beyond the track, so `track -
    // length` can't go negative below.
    const int length = std::min(track, std::max(int(qint64(track) * bar->pageStep / whole), shortestHandle));
    const int start = QStyle::sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, track - length,
                                                      bar->upsideDown);
    const auto span = [&](int from, int size) {
        return upright ? QRect(0, from, bar->rect.width(), size) : QRect(from, 0, size, bar->rect.height());
    };
    // The pages and the handle together cover the groove without gaps. Other parts, such as the
    // arrow buttons, get an empty rectangle and so don't exist.
    switch (part) {
    case QStyle::SC_ScrollBarGroove: return span(0, track);
    case QStyle::SC_ScrollBarSlider: return span(start, length);
    case QStyle::SC_ScrollBarSubPage: return span(0, start);
    case QStyle::SC_ScrollBarAddPage: return span(start + length, track - start - length);
    default: return {};
    }
}

} // namespace

Style::Style()
    : QProxyStyle(u"Fusion"_s)
{
}

void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The attribute promises that a widget paints its whole area. Here only the handle is painted,
    // or nothing at all, so Qt has to draw what lies behind first.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
    // An overlap equal to the extent makes a scroll area give its bars no room of their own; they
    // lie entirely over the content.
    case PM_ScrollView_ScrollBarOverlap: return scrollBarThickness;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth: return 5;
    case PM_MenuPanelWidth:
    // No shift keeps a button's label in place while it is pressed.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical: return 0;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight: return 16;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* answer) const
{
    switch (hint) {
    case SH_ScrollBar_Transient: // Over the content, so that text doesn't wrap anew when a bar comes and goes.
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_Menu_Scrollable: return true;
    case SH_ComboBox_Popup:
    case SH_ComboBox_AllowWheelScrolling:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ScrollBar_ContextMenu:
    case SH_UnderlineShortcut: return false;
    case SH_LineEdit_PasswordCharacter: return u'•';
    case SH_Menu_Mask:
    case SH_ToolTip_Mask:
        // The region can only be handed back if the caller passed a mask to fill and an option
        // with the rectangle. Otherwise the answer is false and the window stays unmasked.
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(answer); mask && option) {
            QPainterPath outline;
            outline.addRoundedRect(option->rect, menuRadius, menuRadius);
            mask->region = outline.toFillPolygon().toPolygon();
            return true;
        }
        return false;
    default: return QProxyStyle::styleHint(hint, option, widget, answer);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                              const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, content, widget);
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && type == CT_MenuItem) {
        constexpr int trailingRoom = 24;
        // For content 100 wide this gives 100 + 20 + 24 = 144, or 166 in a menu with marks. The
        // height ignores the content.
        return {content.width() + 2 * menuInset + trailingRoom + (hasMarks(item) ? menuMarkWidth : 0),
                item->menuItemType == QStyleOptionMenuItem::Separator ? menuDividerHeight : menuItemHeight};
    }
    switch (type) {
    // Content 100 wide makes the box 138. subControlRect then leaves an edit field of 105 and
    // paintComboLabel 103 for the text, so a choice that was measured in full isn't cut.
    case CT_ComboBox: return {content.width() + menuInset + comboArrowWidth + 4, Look::controlHeight};
    case CT_PushButton:
    case CT_LineEdit:
    case CT_HeaderSection:
    // Only the height has a lower bound; the width 0 leaves the base style's width as it is.
    case CT_ItemViewItem: return size.expandedTo({0, Look::controlHeight});
    default: return size;
    }
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    // Sliders use the same option type, so the control has to be checked as well as the cast.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return scrollBarPart(bar, part);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(menuInset - 1, 1, -comboArrowWidth, -1);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_DirIcon:
    case SP_DirOpenIcon:
    case SP_DirLinkIcon:
    case SP_DirClosedIcon: return Symbols::icon(u"folder.fill"_s, Ink::accent);
    case SP_DirHomeIcon: return Symbols::icon(u"house"_s, Ink::accent);
    case SP_FileIcon:
    case SP_FileLinkIcon: return Symbols::icon(u"doc"_s, Ink::secondary);
    case SP_ComputerIcon: return Symbols::icon(u"desktopcomputer"_s, Ink::accent);
    case SP_DriveHDIcon: return Symbols::icon(u"internaldrive"_s, Ink::secondary);
    case SP_ArrowBack: return Symbols::icon(u"chevron.left"_s);
    case SP_ArrowForward: return Symbols::icon(u"chevron.right"_s);
    case SP_FileDialogToParent: return Symbols::icon(u"chevron.up"_s);
    case SP_FileDialogNewFolder: return Symbols::icon(u"folder.badge.plus"_s);
    case SP_FileDialogListView: return Symbols::icon(u"square.grid.2x2"_s);
    case SP_FileDialogDetailedView: return Symbols::icon(u"list.bullet"_s);
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    const QRect bounds = option->rect;
    switch (element) {
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        // Covers the square corners too, which a rounded surface leaves untouched. The mask from
        // styleHint cuts in whole pixels, so parts of them can remain visible.
        painter->fillRect(bounds, Look::floating(0).fill.color());
        return Look::floating(menuRadius).paint(*painter, bounds);
    case PE_PanelButtonCommand:
        if (isDefaultButton(option))
            return Surface{Ink::accent, Look::controlRadius}.paint(*painter, bounds);
        return buttonSurface(option).paint(*painter, bounds);
    case PE_PanelButtonTool: return buttonSurface(option).paint(*painter, bounds);
    case PE_PanelLineEdit:
        // A line edit whose frame is turned off reports a line width of 0 and gets no background
        // here either.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            Look::field(has(option, State_HasFocus)).paint(*painter, bounds);
        return;
    case PE_Frame: return Surface().outlined(Ink::separator).paint(*painter, bounds);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: return Look::paintCheckBox(*painter, bounds, has(option, State_On));
    case PE_IndicatorBranch:
        // Items without children get nothing, and the base style's connecting lines are left out
        // for all.
        if (has(option, State_Children)) {
            const QString arrow = has(option, State_Open) ? u"chevron.down"_s : u"chevron.right"_s;
            Symbols::paint(*painter, bounds, arrow, Font(9).bold(), Ink::secondary);
        }
        return;
    case PE_FrameFocusRect:
    case PE_FrameMenu:
    case PE_PanelScrollAreaCorner: return;
    default: return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    const QRect bounds = option->rect;
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && element == CE_MenuItem)
        return paintMenuItem(item, painter, widget);
    if (element == CE_PushButtonLabel && isDefaultButton(option)) {
        // Changes a copy, since the caller's option is const. The cast can't be null here because
        // isDefaultButton has already made it.
        QStyleOptionButton onAccent = *qstyleoption_cast<const QStyleOptionButton*>(option);
        onAccent.palette.setColor(QPalette::ButtonText, Qt::white);
        return QProxyStyle::drawControl(element, &onAccent, painter, widget);
    }
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        combo && element == CE_ComboBoxLabel)
        return paintComboLabel(*combo, painter, widget);
    switch (element) {
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        painter->fillRect(bounds, Ink(Ink::panel).color());
        // `bottom()` is the last row inside the rectangle, so the line stays within the header.
        return painter->fillRect(bounds.x(), bounds.bottom(), bounds.width(), 1, Ink(Ink::separator).color());
    case CE_MenuEmptyArea:
    case CE_Splitter:
    case CE_SizeGrip: return;
    default: return QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void Style::paintComboLabel(const QStyleOptionComboBox& combo, QPainter* painter, const QWidget* widget) const
{
    // Qt would cut a long choice off at the arrow, in the middle of a letter.
    QStyleOptionComboBox fitted = combo;
    // The base style draws the text one pixel in from both sides of this same field, and puts an
    // icon with 4 of space before it. With a field of 105 and an icon 16 wide, 83 remain.
    int room = subControlRect(CC_ComboBox, &combo, SC_ComboBoxEditField, widget).width() - 2;
    if (!combo.currentIcon.isNull())
        room -= combo.iconSize.width() + 4;
    fitted.currentText = combo.fontMetrics.elidedText(combo.currentText, Qt::ElideRight, room);
    QProxyStyle::drawControl(CE_ComboBoxLabel, &fitted, painter, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return paintScrollHandle(bar, scrollBarPart(bar, SC_ScrollBarSlider), painter);
    if (control != CC_ComboBox)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);

    // The outline appears only if the focus was moved by keyboard, not after a click.
    const bool focused = has(option, State_HasFocus) && has(option, State_KeyboardFocusChange);
    const Surface surface = buttonSurface(option);
    (focused ? surface.outlined(Ink::accent, 2) : surface).paint(*painter, option->rect);
    // Starts where the edit field ends: at 114 in a box 138 wide. The label itself is painted
    // separately, through drawControl.
    const QRect arrow = option->rect.adjusted(option->rect.width() - comboArrowWidth, 0, 0, 0);
    const Ink ink = has(option, State_Enabled) ? Ink::secondary : Ink::disabled;
    Symbols::paint(*painter, arrow, u"chevron.up.chevron.down"_s, Font::callout.bold(), ink);
}

} // namespace parvalo
