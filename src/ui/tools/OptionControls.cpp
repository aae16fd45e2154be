/*
 * Builds the labels and controls of the options panel, each tied to a field of ToolOptions through
 * a member pointer. A control writes through the state's change, or adjust for the slider, and
 * gets its value back through follow. That is why controls are created with a stand-by value such
 * as false or the lower bound: the first refresh puts in the real one. The callbacks refer to the
 * state, which must outlive the widgets.
 */
#include "ui/tools/OptionControls.h"

namespace parvalo {
namespace {

template <class Value>
std::function<void(Value)> writer(ToolState& state, Value ToolOptions::*field)
{
    // The inner function refers to the local value, so change has to run it before it returns.
    return [&state, field](Value value) { state.change([&](ToolOptions& options) { options.*field = value; }); };
}

} // namespace

void OptionControls::follow(QWidget* widget, const std::function<void(const ToolOptions&)>& refresh) const
{
    // The callback refers to the options inside the state, not to this object. It therefore sees
    // the current values each time, and the OptionControls may be gone by then.
    state.observe(widget, [&options = state.options, refresh] { refresh(options); });
}

Label* OptionControls::label(const Text& text, Font font, Ink ink) const
{
    // An empty text hides the label, so a row made with {} as its note takes no line for it.
    Label* label = Ui::label({}, font, ink)->hiddenWhenEmpty();
    follow(label, [=](const ToolOptions& options) { label->setText(text(options)); });
    return label;
}

QWidget* OptionControls::choice(const Text& title, const Text& note, const Item& content) const
{
    return Column{label(title, Font::body.medium(), Ink::primary), content, label(note)}.spacing(6).box();
}

QWidget* OptionControls::switchRow(const QString& title, const Text& note, bool ToolOptions::*field) const
{
    return choice(title, note, toggle(title, field));
}

QWidget* OptionControls::when(const Condition& condition, QWidget* widget) const
{
    // The extra box carries the visibility, which leaves the widget free to be shown or hidden for
    // reasons of its own.
    Box* box = Column{widget}.box();
    follow(box, [=](const ToolOptions& options) { box->shown(condition(options)); });
    return box;
}

QWidget* OptionControls::batchNote(const QString& text) const
{
    // The options don't matter here: the file list is read afresh at each refresh, so one file
    // hides the note and two show it.
    return when([&files = state.files](const ToolOptions&) { return files.size() > 1; }, label(text));
}

Toggle* OptionControls::toggle(const QString& name, bool ToolOptions::*field) const
{
    Toggle* toggle = Ui::toggle(name, false, writer(state, field))->titleHidden();
    follow(toggle, [=](const ToolOptions& options) { toggle->setOn(options.*field); });
    return toggle;
}

TextField* OptionControls::field(const QString& placeholder, QString ToolOptions::*field) const
{
    TextField* text = Ui::field(placeholder, writer(state, field));
    follow(text, [=](const ToolOptions& options) { text->setText(options.*field); });
    return text;
}

Stepper* OptionControls::stepper(const QString& title, qint64 ToolOptions::*field, Op::Range range) const
{
    Stepper* stepper = Ui::stepper(range.lower, range.upper, range.lower, writer(state, field));
    // The title keeps its %1 as a pattern and is filled in at each refresh: "%1 MB" with 25 reads
    // "25 MB".
    follow(stepper,
           [=](const ToolOptions& options) { stepper->setValue(options.*field)->setTitle(title.arg(options.*field)); });
    return stepper;
}

Slider* OptionControls::slider(const QString& name, qint64 ToolOptions::*field, Op::Range range, double step) const
{
    // The cast drops the fraction. With the slider at 72.9 the field gets 72, and the refresh
    // below finds 72 on both sides and leaves the slider at 72.9.
    Slider* slider = Ui::slider(double(range.lower), double(range.upper), 0, [&screen = state, field](double value) {
        screen.adjust([&](ToolOptions& options) { options.*field = qint64(value); });
    });
    follow(slider, [=](const ToolOptions& options) {
        // The slider keeps its fraction, or the small steps of the arrow keys would never add up.
        if (qint64(slider->value()) != options.*field)
            slider->setValue(double(options.*field));
    });
    return slider->step(step)->tinted(state.screen.tint())->named(name)->wide();
}

} // namespace parvalo
