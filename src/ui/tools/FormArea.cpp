/*
 * Shows the fillable fields of the first PDF as rows, each with a control suited to its kind. The
 * controls read the answers from the state and write changes back to it, so they hold none of
 * their own. A spinner stands in until the file's facts have been read.
 */
#include "ui/tools/FormArea.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/tools/Areas.h"
#include "ui/tools/ToolState.h"

namespace parvalo {
namespace {

using PDFForms::Field;

QWidget* control(ToolState& state, const Field& field)
{
    // Until the user has given an answer, the field's own value from the PDF is shown.
    const auto answer = [&state, field] { return state.formValues.value(field.id, field.value); };
    const auto write = [&state, id = field.id](const QString& text) { state.setAnswer(id, text); };
    if (field.kind == Field::Kind::checkbox) {
        Toggle* box = Ui::checkBox(field.label, false, [=](bool on) { write(on ? u"Yes"_s : QString()); });
        // Text of any kind counts as ticked, not only the "Yes" written above, and clearing the
        // box writes an empty answer.
        state.observe(box, [=] { box->setOn(!answer().isEmpty()); });
        return box->titleHidden();
    }
    // A choice field that lists no options falls through to the text field, so it can still be
    // filled in.
    if (field.kind == Field::Kind::choice && !field.options.isEmpty()) {
        Picker* picker = Ui::picker(field.options, -1, [=](int index) { write(field.options[index]); });
        // An answer that isn't among the options gives -1, the same as the picker's initial state
        // without a selection.
        state.observe(picker, [=] { picker->setCurrent(int(field.options.indexOf(answer()))); });
        return picker->named(field.label)->wide();
    }
    TextField* text = Ui::field({}, write);
    state.observe(text, [=] { text->setText(answer()); });
    return text->named(field.label)->wide();
}

QWidget* row(ToolState& state, const Field& field)
{
    Column label{Ui::label(field.label, Font::callout)->lines(2),
                 Ui::note(Labels::pageNumbered.arg(field.page), Font::caption2)};
    return Column{Row{label.spacing(2).box()->fixedWidth(260), control(state, field)}.spacing(12).box()->tall(),
                  Areas::faintDivider()}
        .spacing(0)
        .box();
}

QWidget* list(ToolState& state, const QList<Field>& fields)
{
    if (fields.isEmpty()) {
        return Ui::emptyState(
            u"rectangle.and.pencil.and.ellipsis"_s, u"No fillable fields"_s,
            u"This PDF has no form fields. Use Sign PDF to add a signature, or Annotate to write on it."_s);
    }
    // The fields are copied into the maker, because the grid may ask for rows after this function
    // has returned.
    auto* rows = new LazyGrid({.rowHeight = 56}, int(fields.size()),
                              [&state, fields](int index) { return row(state, fields[index]); });
    return Ui::scroll(Column{rows}.padding(Areas::inset));
}

} // namespace

FormArea::FormArea(ToolState& state)
{
    wide()->tall();
    state.observe(this, [this, &state] {
        const FileFacts facts = state.firstFacts();
        // The key is the file's path, or empty while it is being read. Answers alter the state but
        // not this key, so typing doesn't call for a new form under the cursor. The first file is
        // touched only once its facts are there.
        rebuild(facts.isRead ? state.files.first() : QString(), [&]() -> Item {
            if (!facts.isRead)
                return Column{new Spinner}.centred().middle().box()->wide()->tall();
            return list(state, facts.fields);
        });
    });
}

} // namespace parvalo
