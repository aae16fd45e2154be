/*
 * Builds the appearance streams of form fields from their values. Each is a frame with the field's
 * content on top, laid out in an upright box that starts at 0, 0 and is turned by a /Matrix where
 * the widget is rotated. Check boxes and radio buttons are drawn at once, in an on and an off
 * state. For the others the labels are first collected, then lettered in a single call, and only
 * then placed in their widgets.
 */
#include "platform/pdf/FieldAppearances.h"

#include "platform/base/Unicode.h"
#include "platform/pdf/Fields.h"
#include "platform/pdf/Geometry.h"
#include "platform/pdf/Lettering.h"
#include "platform/pdf/Styles.h"
#include "platform/pdf/Syntax.h"

#include <QPainterPath>

namespace parvalo::Pdf {
namespace {

constexpr double automaticFontSize = 12;
constexpr double textInset = 2;

bool isSwitch(Object widget)
{
    const FieldType type = typeOf(widget);
    return type == FieldType::checkBox || type == FieldType::radioButton;
}

Object formOf(QPDF& file)
{
    return entry(file.getRoot(), "/AcroForm");
}

Object lookEntry(Object widget, const char* key)
{
    return entry(entry(widget, "/MK"), key);
}

/// A widget is turned against its page, so that it stands upright when the page is shown.
Geometry geometryOf(Object widget)
{
    // Without a usable /Rect the box is empty.
    return {rectOf(entry(widget, "/Rect")).value_or(QRectF()), normalisedRotation(integerOf(lookEntry(widget, "/R")))};
}

QRectF boxOf(Object widget)
{
    return {{}, geometryOf(widget).size()};
}

QByteArray frameOf(Object widget)
{
    const double width = borderWidthOf(widget);
    // A line is painted half to each side of its path, so the path moves in by half the width: in
    // a box of 100 by 20 with a border of 2, it runs from 1, 1 to 99, 19.
    const QRectF edge = boxOf(widget).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPainterPath path;
    if (typeOf(widget) == FieldType::radioButton)
        path.addEllipse(edge);
    else
        path.addRect(edge);
    return painted(path, colourOf(lookEntry(widget, "/BG")), colourOf(lookEntry(widget, "/BC")), width);
}

Object newAppearance(QPDF& file, Object widget, const QByteArray& content, Object resources)
{
    const QRectF box = boxOf(widget);
    // The frame comes first, because its background would otherwise cover the content.
    Object appearance = newDrawing(file, box, frameOf(widget) + content, resources);
    if (const Geometry geometry = geometryOf(widget); geometry.rotation != 0)
        appearance.getDict().replaceKey("/Matrix", parsed('[' + Syntax::matrix(geometry.drawingToFile(box)) + ']'));
    return appearance;
}

/// A dot for a radio button and a tick for a check box.
QByteArray signOf(Object widget)
{
    const QRectF box = boxOf(widget);
    // A box of 16 by 24 has a unit of 2, so the dot gets a radius of 4 and spans half the shorter
    // side.
    const double unit = std::min(box.width(), box.height()) / 8;
    QPainterPath path;
    if (typeOf(widget) == FieldType::radioButton) {
        path.addEllipse(box.center(), 2 * unit, 2 * unit);
        return painted(path, Qt::black);
    }
    // From the left end down to the foot and up to the right, as y grows upwards. The path stays
    // open, or it would be a triangle.
    path.addPolygon(QPolygonF({{-2.5 * unit, 0}, {-unit, -2 * unit}, {2.5 * unit, 2.5 * unit}}));
    return painted(path.translated(box.center()), {}, Qt::black, unit);
}

void drawSwitch(QPDF& file, Object widget)
{
    // Read before the old appearance is replaced, because the name comes from there and the
    // field's value refers to it.
    const std::string onState = onStateOf(widget);
    widget.replaceKey("/AS", Object::newName(isOn(widget) ? onState : offState));
    setAppearance(widget, Object::newDictionary({
                              {onState, newAppearance(file, widget, signOf(widget), Object::newDictionary())},
                              {offState, newAppearance(file, widget, {}, Object::newDictionary())},
                          }));
}

Label labelOf(QPDF& file, Object widget)
{
    const auto setting = [&](const char* key) {
        // What the field or one above it sets goes before the default of the whole form.
        Object own = inherited(widget, key);
        return own.isNull() ? entry(formOf(file), key) : own;
    };
    Label label = styleOf(setting("/DA"), setting("/Q"));
    // A size of 0 in /DA leaves the choice to whoever draws the field.
    if (label.fontSize <= 0)
        label.fontSize = automaticFontSize;
    label.text = valueOf(widget);

    const FieldType type = typeOf(widget);
    // A push button has no value; its caption is kept with the widget's look.
    if (type == FieldType::pushButton) {
        label.text = textOf(lookEntry(widget, "/CA"));
        label.alignment = Qt::AlignHCenter;
    } else if (type == FieldType::text) {
        // Keeps a huge /MaxLen from asking for as many cells, and the number within an int. At 0
        // or below there are no cells and the field is lettered as plain text.
        constexpr qint64 mostCells = 1000;
        if (hasFlag(widget, ff_tx_password))
            label.text = QString(Unicode::count(label.text), u'•');
        // When both flags are set, wrapping wins and the comb is ignored.
        if (hasFlag(widget, ff_tx_multiline))
            label.layout = Label::Layout::wrapped;
        else if (hasFlag(widget, ff_tx_comb))
            label.cells = int(std::clamp<qint64>(integerOf(inherited(widget, "/MaxLen")), 0, mostCells));
        if (label.cells > 0)
            label.alignment = Qt::AlignHCenter;
    }
    return label;
}

QRectF textBoxOf(Object widget, const Label& label)
{
    // The cells of a comb divide the full width of the field, so nothing is taken off its sides.
    // In a box of 100 by 20, a plain line gets 96 by 20 and wrapped text 96 by 16.
    const double across = label.cells > 0 ? 0 : textInset;
    const double down = label.layout == Label::Layout::wrapped ? textInset : 0;
    return boxOf(widget).adjusted(across, down, -across, -down);
}

} // namespace

bool needsAppearance(QPDF& file, Object widget)
{
    Object normal = entry(entry(widget, "/AP"), "/N");
    // Only the on state has to be there, since a missing off state simply shows nothing. The
    // form's flag isn't asked here.
    if (isSwitch(widget))
        return !normal.isStream() && !entry(normal, onStateOf(widget)).isStream();
    const FieldType type = typeOf(widget);
    if (type == FieldType::other)
        return false;
    // The form's flag doesn't count for a push button, which has no value that its appearance
    // could lag behind.
    return !normal.isStream() || (type != FieldType::pushButton && needsAppearances(formOf(file)));
}

void drawFieldAppearances(QPDF& file, const Objects& widgets)
{
    // Runs parallel to the labels. The widgets themselves can't serve for that, because switches
    // are passed over.
    Objects written;
    QList<BoxedLabel> labels;
    for (const Object& widget : widgets) {
        if (isSwitch(widget)) {
            drawSwitch(file, widget);
            continue;
        }
        const Label label = labelOf(file, widget);
        written.push_back(widget);
        labels.append({label, textBoxOf(widget, label).size()});
    }

    const Objects lettered = letter(file, labels);
    for (size_t index = 0; index < written.size(); ++index) {
        const Object& widget = written[index];
        // Has to be the box whose size was given to letter(), or the text would stand off its
        // place.
        const QRectF box = textBoxOf(widget, labels[qsizetype(index)].label);
        // An editor replaces what stands between BMC and EMC when the value changes.
        const QByteArray text =
            "/Tx BMC q " + Syntax::numbers({1, 0, 0, 1, box.x(), box.y()}) + " cm /Inner Do Q EMC\n";
        // The name /Inner in the content has to match the one that resourcesWithInner() sets.
        setAppearance(widget, newAppearance(file, widget, text, resourcesWithInner(lettered[index])));
    }
}

} // namespace parvalo::Pdf
