/*
 * Builds the card of one step and reports edits through the callbacks in `m_actions`, without
 * changing the recipe itself. The constructor lays out the header and, where the operation has
 * them, the number and text lines. `refresh` then fills in what depends on the recipe and the
 * sample file, and has to be called again when either changes. A press that moves far enough
 * starts a drag carrying the step's id as text, the kind of payload that the card's drop target
 * hands to `drop`. Hovering and faults meet in `outline`, which draws the border.
 */
#include "ui/steps/StepRow.h"

#include "files/Intake.h"
#include "model/OpCases.h"
#include "platform/base/Uuid.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/steps/AskAI.h"
#include "ui/steps/PagePicker.h"
#include "ui/steps/Timeline.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace parvalo {
namespace {

constexpr int indent = 50;
constexpr double radius = 12;

/// Like every button on the card, it has no frame of its own.
Button* opener(const QString& title, Action open)
{
    return Ui::button(title, std::move(open))->plain()->ink(Ink::accent);
}

} // namespace

StepRow::StepRow(const Step& step, Job job, Actions actions)
    : m_step(step)
    , m_tint(job.tint())
    , m_actions(std::move(actions))
{
    set(Column{headerLine(), numberLine(), textLine()}.spacing(7).padding(10).middle());
    named(step.op.rawValue() + u" step"_s)->minHeight(48);
    // A field would take a step that is dropped on it for text.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setAcceptDrops(false);
    DropTarget::forText(this, m_actions.drop)->onHover([this](bool targeted) {
        m_targeted = targeted;
        outline();
    });
}

Item StepRow::headerLine()
{
    const Surface wash{m_tint.opacity(0.14), Surface::capsule};
    Label* handle = Ui::symbol(u"line.3.horizontal"_s, Font::body, Ink::secondary)->tip(u"Drag to reorder"_s);
    handle->setCursor(Qt::OpenHandCursor);
    Ui::setDecorative(handle); // The arrows beside it move the step for those who can't drag.
    m_position = Ui::label({}, Font::caption.bold(), m_tint)->centred()->on(wash)->fixedSize(22, 22);
    m_detail = Ui::note({}, Font::caption)->lines(2)->wide();
    m_up = Ui::iconButton(u"chevron.up"_s, u"Move step up"_s, [this] { m_actions.move(-1); });
    m_down = Ui::iconButton(u"chevron.down"_s, u"Move step down"_s, [this] { m_actions.move(1); });
    m_remove = Ui::iconButton(u"xmark"_s, u"Remove step"_s, m_actions.remove);

    Row title{Ui::label(m_step.op.rawValue(), Font::body.medium())->lines(1)};
    if (m_step.kind() == Op::Group::output)
        title.add(Ui::label(u"OUTPUT"_s, Font(9).bold(), m_tint)->on(wash, 5, 1));
    return Row{handle, m_position, Column{title.spacing(5), m_detail}.spacing(1),
               Row{m_up, m_down, m_remove}.spacing(0)}
        .spacing(6);
}

Item StepRow::numberLine()
{
    // An operation without a number gets no line; `m_number` then stays null, and `refresh` skips
    // the field and its control.
    if (!m_step.op.tool().number)
        return {};
    m_number = Ui::numberField(m_step.op.rawValue(), m_step.number, m_actions.setNumber);
    // Left empty here, because the control depends on the sample file, which first arrives with
    // `refresh`.
    m_controlRegion = (new Box)->wide();
    Label* unit = Ui::note(StepControls::unit(m_step.op), Font::caption);
    return Row{m_number, unit->minWidth(unit->sizeHint().width()), m_controlRegion}.spacing(6).padding(indent, 0, 0, 0);
}

Item StepRow::textLine()
{
    const auto& initial = m_step.op.tool().text;
    if (!initial)
        return {};
    // The operation's initial text decides the label: one that contains "[" is taken for an
    // expression.
    m_text = Ui::field(initial->contains(u'[') ? u"Expression"_s : u"Text"_s, m_actions.setValue);
    Row row{m_text->named(m_step.op.rawValue())};
    if (m_step.op == Op::keepPages)
        row.add(m_choosePages = opener(u"Choose pages…"_s, [this] { choosePages(); }));
    else if (m_step.op.tool().rule == Tool::TextRule::expression)
        row.add(AskAI::forPattern(u"lines with an Australian mobile number"_s, m_actions.setValue));
    return row.padding(indent, 0, 0, 0);
}

Item StepRow::makeControl()
{
    const Op op = m_step.op;
    // Cleared first, because the page and time branches return a plain button. `refresh` would
    // otherwise go on to use the control of an earlier build.
    m_control = nullptr;
    if (StepControls::slides(op))
        return m_control = new StepSlider(op, m_tint, m_actions.setNumber);
    if (StepControls::picksColumn(op)) {
        if (const QStringList headers = ColumnPicker::headers(m_sample); !headers.isEmpty()) {
            m_control = new ColumnPicker(headers, m_actions.setNumber);
            return Row{m_control, AskAI::forColumn(headers, m_actions.setNumber)}.spacing(6);
        }
    }
    if (StepControls::picksPages(op) && sampleIs(Job::pdf))
        return Row{opener(u"Choose page…"_s, [this] { choosePages(); })};
    if (StepControls::picksTime(op) && (sampleIs(Job::audio) || sampleIs(Job::video)))
        return Row{opener(u"Set on timeline…"_s, [this] { chooseTime(); })};
    // Also reached by column, page and time operations when the sample can't serve them, for
    // example with no file chosen or no headers found.
    return m_control = new PresetChips(op, m_tint, m_actions.setNumber);
}

bool StepRow::sampleIs(Job kind) const
{
    return !m_sample.isEmpty() && Intake::classify(m_sample) == kind;
}

// `index` must lie within the pipeline. The step, sample and skipped time are stored first,
// because the control built below and the pickers opened later read them from the members.
void StepRow::refresh(const Recipe& recipe, qsizetype index, const std::optional<QString>& fault, const QString& sample)
{
    m_step = recipe.pipeline[index];
    m_sample = sample;
    m_skipped = recipe.has(Op::start) ? recipe.number(Op::start) : 0;
    m_faulty = fault.has_value();

    m_position->setText(QString::number(index + 1));
    const QString detail = fault.value_or(m_step.detail());
    m_detail->setText(detail)->tip(detail)->ink(fault ? Ink(Tint::orange) : Ink(Ink::secondary));
    // A step moved to an end keeps the keyboard on its other arrow.
    Focus::allow(m_up, index > 0, m_down);
    // In a pipeline of three steps, index 2 gives 3 < 3, so the last step can't move down.
    Focus::allow(m_down, index + 1 < recipe.pipeline.size(), m_up);
    if (m_number) {
        m_number->setValue(m_step.number);
        m_controlRegion->rebuild(sample, [this] { return makeControl(); });
    }
    // Has to follow the rebuild, since a newly made control doesn't know the step's number yet.
    if (m_control)
        m_control->setNumber(m_step.number);
    if (m_text)
        m_text->setText(m_step.value);
    if (m_choosePages)
        m_choosePages->shown(sampleIs(Job::pdf));
    outline();
}

void StepRow::takeKeyboardAfterRemoval()
{
    Focus::moveTo(m_remove);
}

void StepRow::outline()
{
    // Hovering wins over a fault, so a faulty card still shows that it is the target of a drop.
    const Ink line = m_targeted ? m_tint : m_faulty ? Ink(Tint::orange, 0.7) : Ink();
    surface(Surface{Ink::panel, radius}.outlined(line, 1.5));
}

void StepRow::choosePages()
{
    using Pages = PagePicker::Pages;
    const bool many = m_step.op == Op::keepPages;
    // The picker takes an int, so the number is clamped: -5 becomes 0, and 5,000,000,000 becomes
    // 2,147,483,647.
    const int page = int(std::clamp<qint64>(m_step.number, 0, std::numeric_limits<int>::max()));
    // Captures a copy of the actions rather than the row, so the callback doesn't depend on the
    // row's lifetime. For a single page an empty choice leaves the number alone; for several,
    // whatever was chosen replaces the text.
    const auto done = [many, actions = m_actions](const Pages& pages) {
        if (many)
            actions.setValue(PagePicker::ranges(pages));
        else if (!pages.isEmpty())
            actions.setNumber(pages.first());
    };
    (new PagePicker(m_sample, many, many ? PagePicker::pages(m_step.value) : Pages{page}, done))->open(this);
}

void StepRow::chooseTime()
{
    TimeChoice choice{.op = m_step.op, .value = double(m_step.number)};
    // A length is measured from where the clip starts after the skip. With 10 skipped, a clip of
    // 60 leaves room for 50. A position counts from the clip's own beginning, so its offset is 0.
    choice.offset = choice.isLength() ? double(m_skipped) : 0;
    (new Timeline(m_sample, sampleIs(Job::video), choice, m_actions.setNumber))->open(this);
}

void StepRow::mousePressEvent(QMouseEvent* event)
{
    // Any button but the left one clears the remembered point, so it can't start a drag.
    m_pressed = event->button() == Qt::LeftButton ? std::optional(event->pos()) : std::nullopt;
}

void StepRow::mouseMoveEvent(QMouseEvent* event)
{
    // Small movements below the platform's drag distance still count as a click.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)
        || (event->pos() - *m_pressed).manhattanLength() < QApplication::startDragDistance())
        return;
    auto* payload = new QMimeData;
    payload->setText(Uuid::text(m_step.id));
    // Sized in device pixels: a card of 300 by 48 at a ratio of 2 needs 600 by 96. Setting the
    // ratio on the pixmap then keeps it at the card's size on screen.
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    // A new pixmap has undefined contents, so it is filled before the card is painted on it.
    // DrawChildren alone leaves out the window background, and unpainted parts stay transparent.
    picture.fill(Qt::transparent);
    render(&picture, {}, {}, DrawChildren);

    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->setPixmap(picture);
    // The hot spot keeps the card under the pointer where it was gripped. Taking the point out of
    // `m_pressed` before `exec`, which blocks until the drag ends, means that another drag needs a
    // new press.
    drag->setHotSpot(*std::exchange(m_pressed, {}));
    drag->exec(Qt::CopyAction);
}

} // namespace parvalo
