/*
 * Reads the type, name, value and state of a form field from one of its widgets. A field can be
 * spread over a chain of parents, so type, flags, options and value are looked up with
 * inheritance, while the appearance and its current state are taken from the widget alone.
 * typeOf() decides whether choicesOf() has anything to offer, and valueOf() uses those choices to
 * turn stored values into shown ones.
 */
#include "platform/pdf/Fields.h"

#include "platform/base/Literals.h"

#include <QStringList>

namespace parvalo::Pdf {
namespace {

/// A long value may be kept in a stream.
QString storedText(Object value)
{
    if (!value.isStream())
        return textOf(value);
    try {
        // Made into a string object so that the bytes are decoded like any other text value. A
        // stream that can't be read counts as empty.
        return textOf(Object::newString(dataOf(value).toStdString()));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

bool needsAppearances(Object form)
{
    Object flag = entry(form, "/NeedAppearances");
    return flag.isBool() && flag.getBoolValue();
}

bool isWidget(Object annotation)
{
    return annotation.isDictionary() && nameOf(annotation.getKey("/Subtype")) == "/Widget";
}

FieldType typeOf(Object widget)
{
    const std::string type = nameOf(inherited(widget, "/FT"));
    if (type == "/Tx")
        return FieldType::text;
    if (type == "/Ch")
        return FieldType::choice;
    if (type != "/Btn")
        return FieldType::other;
    // Tested first, so a button with both flags set is a push button.
    if (hasFlag(widget, ff_btn_pushbutton))
        return FieldType::pushButton;
    return hasFlag(widget, ff_btn_radio) ? FieldType::radioButton : FieldType::checkBox;
}

bool hasFlag(Object widget, pdf_form_field_flag_e flag)
{
    return (integerOf(inherited(widget, "/Ff")) & flag) != 0;
}

Object fieldOf(Object widget)
{
    Object parent = widget.getKey("/Parent");
    // A widget with a /T is a field of its own; one without is just another view of its parent.
    return widget.hasKey("/T") || !parent.isDictionary() ? widget : parent;
}

QString fullNameOf(Object widget)
{
    QStringList names;
    for (const Object& field : lineage(widget))
        names.prepend(textOf(entry(field, "/T")));
    // Levels without a name add no full stop: a nameless widget under "city" under "address" gives
    // "address.city".
    names.removeAll(QString());
    return names.join(u'.');
}

QList<Choice> choicesOf(Object widget)
{
    QList<Choice> choices;
    if (typeOf(widget) != FieldType::choice)
        return choices;
    for (Object option : items(inherited(widget, "/Opt"))) {
        // An option is either a text or a pair of stored and shown text. ["DE" "Germany"] gives
        // both; a plain text is first and last at once, so it serves as both.
        if (const Objects texts = items(option.wrapInArray()); !texts.empty())
            choices.append({textOf(texts.front()), textOf(texts.back())});
    }
    return choices;
}

QString valueOf(Object widget)
{
    const QList<Choice> choices = choicesOf(widget);
    QStringList values;
    // A list that allows several selections has an array here. A missing value wraps to an empty
    // one and gives an empty text.
    for (const Object& value : items(inherited(widget, "/V").wrapInArray())) {
        const QString stored = storedText(value);
        const auto choice = std::ranges::find(choices, stored, &Choice::stored);
        // Text fields have no choices, and a typed entry may not be among them; both are shown as
        // stored.
        values.append(choice == choices.end() ? stored : choice->shown);
    }
    return values.join(u", "_s);
}

std::string onStateOf(Object widget)
{
    // The first state that isn't off, from the normal appearance if it has one, else from the
    // pressed one.
    for (const char* appearance : {"/N", "/D"}) {
        for (const auto& [state, drawing] : entries(entry(entry(widget, "/AP"), appearance))) {
            if (state != offState)
                return state;
        }
    }
    const std::string current = nameOf(entry(widget, "/AS"));
    // Without a drawing to name it, the current state serves if it is on, else the customary
    // "/Yes".
    return current.empty() || current == offState ? "/Yes" : current;
}

bool isOn(Object widget)
{
    const std::string state = nameOf(entry(widget, "/AS"));
    // The widget's own state decides; the field's value is asked only when there is none.
    return (state.empty() ? nameOf(inherited(widget, "/V")) : state) == onStateOf(widget);
}

} // namespace parvalo::Pdf
