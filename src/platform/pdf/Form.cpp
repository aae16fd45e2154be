/*
 * Lists the form widgets of a page, writes answers into their fields and saves the result. An
 * answer finds its widget by the index that widgetsOf gave it, so both must count along the same
 * unfiltered list from annotationsOf. fill sends toggles to setToggle and the rest to setText, and
 * once all answers are in, redrawWidgets draws the appearances that are needed.
 */
#include "platform/pdf/Form.h"

#include "platform/pdf/Failure.h"
#include "platform/pdf/FieldAppearances.h"
#include "platform/pdf/Fields.h"
#include "platform/pdf/Output.h"
#include "platform/pdf/Source.h"

namespace parvalo::Pdf {
namespace {

const QString saveFailed = u"Can't save the filled PDF."_s;

Objects annotationsOf(const Source& source, int page)
{
    return items(entry(source.pages.at(page).dictionary, "/Annots"));
}

Widget::Kind kindOf(Object widget)
{
    switch (typeOf(widget)) {
    case FieldType::text: return Widget::Kind::text;
    case FieldType::checkBox:
    case FieldType::radioButton: return Widget::Kind::toggle;
    case FieldType::choice: return Widget::Kind::choice;
    default: return Widget::Kind::other;
    }
}

Widget describe(Object widget, int index)
{
    const Widget::Kind kind = kindOf(widget);
    QString tooltip = textOf(widget.getKey("/TU"));
    // The tooltip of a group would give all its buttons the same one.
    if (tooltip.isEmpty() && kind != Widget::Kind::toggle)
        tooltip = textOf(fieldOf(widget).getKey("/TU"));
    QStringList choices;
    for (const Choice& choice : choicesOf(widget))
        choices.append(choice.shown);
    return {.index = index,
            .kind = kind,
            .name = fullNameOf(widget),
            .tooltip = tooltip,
            .value = valueOf(widget),
            .isOn = kind == Widget::Kind::toggle && isOn(widget),
            .choices = choices,
            .bounds = rectOf(widget.getKey("/Rect")).value_or(QRectF())};
}

/// The widget and the others that show the same field.
Objects siblingsOf(Object widget)
{
    // The widget comes first, and stands alone when its field has no /Kids. A kid with a /T is a
    // field of its own, not another view of this one.
    Objects siblings{widget};
    for (Object kid : items(fieldOf(widget).getKey("/Kids"))) {
        if (isWidget(kid) && !kid.hasKey("/T") && !kid.isSameObjectAs(widget))
            siblings.push_back(kid);
    }
    return siblings;
}

void setToggle(Object widget, bool on)
{
    // Switching off a button that is already off must stop here: in a radio group where another
    // button is on, going further would clear that answer.
    if (!on && !isOn(widget))
        return;
    const std::string state = on ? onStateOf(widget) : offState;
    const bool actsAlone = typeOf(widget) == FieldType::radioButton && !hasFlag(widget, ff_btn_radios_in_unison);
    for (Object sibling : siblingsOf(widget)) {
        // Take radio buttons with the on states /1, /2 and /1. Switching on the first turns the
        // other two off, unless the group acts in unison, when the third goes on as well.
        // Switching off turns off all widgets of the field.
        const bool follows = sibling.isSameObjectAs(widget) || (!actsAlone && onStateOf(sibling) == state);
        sibling.replaceKey("/AS", Object::newName(follows ? state : offState));
    }
    fieldOf(widget).replaceKey("/V", Object::newName(state));
}

void setText(Object widget, const QString& text)
{
    const QList<Choice> choices = choicesOf(widget);
    // Answers give the shown text, but the field keeps the stored one: a choice shown as Germany
    // and stored as DE puts DE in /V. Text that matches no choice is kept as given.
    const auto choice = std::ranges::find(choices, text, &Choice::shown);
    // Each of these would go on showing the old value.
    for (Object sibling : siblingsOf(widget)) {
        sibling.removeKey("/AP");
        sibling.removeKey("/V");
    }
    Object field = fieldOf(widget);
    field.removeKey("/I");
    field.removeKey("/RV");
    // This must follow the loop, which removes /V from this very dictionary when the field and its
    // widget are one.
    field.replaceKey("/V", newText(choice == choices.end() ? text : choice->stored));
}

void redrawWidgets(Source& source)
{
    Objects widgets;
    // An answer can change widgets on other pages than its own, so this goes through all of them.
    for (int page = 0; page < int(source.pages.size()); ++page) {
        for (const Object& annotation : annotationsOf(source, page)) {
            if (isWidget(annotation) && needsAppearance(*source.file, annotation))
                widgets.push_back(annotation);
        }
    }
    drawFieldAppearances(*source.file, widgets);

    if (Object form = entry(source.catalogue(), "/AcroForm"); form.isDictionary()) {
        // Readers would otherwise redraw the answers in fonts that may lack their script, or show the XML twin of the
        // form, which has no answers.
        form.removeKey("/NeedAppearances");
        form.removeKey("/XFA");
    }
}

} // namespace

QList<Widget> widgetsOf(const Page& page)
{
    QList<Widget> widgets;
    int index = 0;
    for (const Object& annotation : annotationsOf(page.source(), page.index())) {
        if (isWidget(annotation))
            widgets.append(describe(annotation, index));
        // Other annotations count too: after a link, the first widget has index 1.
        ++index;
    }
    return widgets;
}

void fill(const Document& document, const QList<Answer>& answers)
{
    if (answers.isEmpty())
        return;
    Source& source = document.source();
    // Set before the first change, so that it holds even if a later answer fails.
    source.isEdited = true;
    failingAs(saveFailed, [&] {
        for (const Answer& answer : answers) {
            const Object widget = annotationsOf(source, answer.page).at(answer.widget);
            if (kindOf(widget) == Widget::Kind::toggle)
                setToggle(widget, !answer.value.isEmpty());
            else
                setText(widget, answer.value);
        }
        redrawWidgets(source);
    });
}

void save(const Document& document, const QString& path)
{
    Source& source = document.source();
    failingAs(saveFailed, [&] { saveFile(*source.file, path, {.check = [&] { source.checkIntact(); }}); });
}

} // namespace parvalo::Pdf
