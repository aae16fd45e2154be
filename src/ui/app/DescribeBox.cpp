/*
 * Takes a workflow described in words and hands it to the home state, which does the planning. The
 * constructor wires typing, submitting and the button to Home, and refresh() copies Home's prompt,
 * error and glance back into the widgets. The box keeps no prompt of its own, so a change in Home
 * shows here only after refresh().
 */
#include "ui/app/DescribeBox.h"

#include "planning/Phrasebook.h"
#include "planning/Planner.h"
#include "planning/Providers.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Home.h"
#include "ui/shared/Understanding.h"

namespace parvalo {
namespace {

constexpr qsizetype mostExamples = 4;
/// The examples and the preview are equally high, so that the page doesn't jump at the third letter.
constexpr int previewHeight = 21;

// Lists what is available to interpret a prompt. With the model and a provider titled “X” it gives
// “Apple Intelligence · X”, and with neither it gives “Works offline”.
QString status()
{
    QStringList routes;
    if (Planner::modelAvailable())
        routes.append(u"Apple Intelligence"_s);
    if (const std::optional<Provider> provider = Providers::usable())
        routes.append(provider->title());
    return routes.isEmpty() ? u"Works offline"_s : routes.join(u" · ");
}

} // namespace

DescribeBox::DescribeBox(Home& home)
    : m_home(home)
    , m_status(Ui::note({}, Font::callout))
    , m_field(Ui::field({}, [this](const QString& text) { m_home.setPrompt(text); }))
    , m_build(Ui::button({}, u"arrow.right.circle.fill"_s, [this] { m_home.plan(); })->prominent(Tint::blue)->large())
    , m_examples(new Box)
    , m_preview(new Understanding)
    , m_error(Ui::message())
{
    const Surface well{Ink::canvas, 13};
    m_field->named(u"Describe a workflow"_s)->plain()->styled(Font(16))->onSubmit([this] { m_home.plan(); });
    Box* input = Row{m_field, m_build}.padding(16, 10, 10, 10).on(well);
    // The outline is 1.5 wide with the focus and 0 without. Both captures are by value, since
    // `well` ends with the constructor.
    m_field->onFocus([input, well](bool focused) { input->surface(well.outlined(Ink::accent, focused ? 1.5 : 0)); });

    set(Column{Row{Ui::label(u"Describe a workflow"_s, Font::headline, Tint::purple)->symbol(u"sparkles"_s), Stretch{},
                   m_status},
               input, m_examples->minHeight(previewHeight), m_preview->minHeight(previewHeight), m_error}
            .spacing(14)
            .padding(18));
    surface({Ink::panel, 18});
}

Item DescribeBox::exampleChips(const QStringList& examples)
{
    Row chips;
    for (const QString& example : examples) {
        // The handler holds its own copy of the example, since the list is a local of refresh()
        // and is gone by the time of a click. A click only fills in the prompt and leaves building
        // to the person.
        Button* chip = Ui::button(example, [this, example] {
            m_home.setPrompt(example);
            m_field->setFocus();
        });
        chips.add(chip->plain()->styled(Font::callout)->ink(Ink::secondary)->tip(u"Use this description"_s));
    }
    return chips.spacing(14);
}

void DescribeBox::refresh()
{
    const QStringList examples = Phrasebook::examples(m_home.batch.kind()).mid(0, mostExamples);
    const bool busy = m_home.busy();
    m_status->setText(status());
    // With no examples for this kind, the placeholder falls back to “resize to 1200 px”.
    m_field->placeholder(Labels::tryExample.arg(examples.value(0, u"resize to 1200 px"_s)))->setText(m_home.prompt);
    m_build->setTitle(busy ? u"Planning…"_s : u"Build workflow"_s)->enabled(!busy && !m_home.prompt.isEmpty());
    m_error->setText(m_home.error);

    const std::optional<Glance> glance = m_home.glance();
    m_examples->rebuild(examples.join(u'\n'), [&] { return exampleChips(examples); });
    // The glance decides which of the two rows is seen: the examples without one, the preview with
    // one.
    m_examples->enabled(!busy)->shown(!glance);
    m_preview->shown(glance.has_value());
    // When building gave the refusal that the preview foresaw, the message line alone says it.
    if (glance && !glance->recipe && glance->note == m_home.error)
        m_preview->clear();
    else if (glance && Planner::modelAvailable())
        m_preview->setGlance(*glance, u"Apple Intelligence will interpret this when you build."_s);
    else if (glance)
        m_preview->setGlance(*glance);
}

} // namespace parvalo
