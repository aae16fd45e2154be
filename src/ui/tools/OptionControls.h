#pragma once

#include "ui/kit/Kit.h"
#include "ui/tools/ToolState.h"

namespace parvalo {

/// Makes the rows of an options panel. Each control writes its field at once, and follows the state by itself.
class OptionControls {
public:
    using Condition = std::function<bool(const ToolOptions&)>;

    /// A fixed text, or one that depends on the options.
    class Text {
    public:
        Text() = default;
        Text(const QString& fixed)
            : m_make([fixed](const ToolOptions&) { return fixed; })
        {
        }
        Text(std::invocable<const ToolOptions&> auto make)
            : m_make(make)
        {
        }

        QString operator()(const ToolOptions& options) const { return m_make ? m_make(options) : QString(); }

    private:
        std::function<QString(const ToolOptions&)> m_make;
    };

    explicit OptionControls(ToolState& screen)
        : state(screen)
    {
    }

    /// Calls back now and after every change, for as long as the widget lives.
    void follow(QWidget* widget, const std::function<void(const ToolOptions&)>& refresh) const;

    /// A title, the control under it, and a note under that.
    QWidget* choice(const Text& title, const Text& note, const Item& content) const;
    /// Such a row around a switch.
    QWidget* switchRow(const QString& title, const Text& note, bool ToolOptions::*field) const;
    Label* label(const Text& text, Font font = Font::caption, Ink ink = Ink::secondary) const;
    /// Shown only while the condition holds.
    QWidget* when(const Condition& condition, QWidget* widget) const;
    /// A note that is shown only with two or more files.
    QWidget* batchNote(const QString& text) const;

    Toggle* toggle(const QString& name, bool ToolOptions::*field) const;
    TextField* field(const QString& placeholder, QString ToolOptions::*field) const;
    /// The title has the value as %1.
    Stepper* stepper(const QString& title, qint64 ToolOptions::*field, Op::Range range) const;
    /// Without a step it is continuous, and fractions are dropped.
    Slider* slider(const QString& name, qint64 ToolOptions::*field, Op::Range range, double step = 0) const;

    /// A Segmented or a Picker over those values.
    template <class Control, class Value>
    Control* oneOf(const QString& name, Value ToolOptions::*field, const QStringList& titles,
                   const QList<Value>& values) const
    {
        auto* control = new Control(titles, -1, [&screen = state, field, values](int index) {
            screen.change([&](ToolOptions& options) { options.*field = values[index]; });
        });
        follow(control, [=](const ToolOptions& options) { control->setCurrent(int(values.indexOf(options.*field))); });
        return control->named(name)->wide();
    }

    /// The same over the cases of one of the options' enumerations.
    template <class Control, class Choice>
    Control* oneOf(const QString& name, Choice ToolOptions::*field) const
    {
        const QStringList titles = ToolOptions::labels<Choice>();
        QList<Choice> cases;
        for (int index = 0; index < titles.size(); ++index)
            cases.append(Choice(index));
        return oneOf<Control>(name, field, titles, cases);
    }

    ToolState& state;
};

} // namespace parvalo
