/*
 * Shows a sample in one content box, either as output files to step through, a before and after
 * picture, or a text card. setSample takes the first of these that the sample has, in that order,
 * then rebuilds the line of sizes. The wanted output and the divider's fraction are kept outside
 * the widgets that get replaced, so the next sample opens at the same place.
 */
#include "ui/steps/Comparison.h"

#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "ui/kit/Kit.h"
#include "ui/steps/ResultCard.h"
#include "ui/steps/ResultView.h"
#include "ui/steps/Wipe.h"

namespace parvalo {
namespace {

// Only a txt file from one of these three operations gets a card; if reading it fails, it falls
// through to ResultView.
QWidget* viewOfOutput(const QString& file, std::optional<Op> step)
{
    if (Path::extension(file) == u"txt" && step && step->isAny({Op::pdfInfo, Op::palette, Op::barcode})) {
        try {
            return new ResultCard(Files::readText(file), step);
        } catch (const Problem&) {
            // Then it is shown as any other file.
        }
    }
    return new ResultView(file);
}

} // namespace

// The arrows step from m_position, the output on show, and showOutput then makes the new number
// the wanted one too.
Comparison::Comparison(const Sample& sample, std::optional<Op> step, int height)
    : m_previous(Ui::iconButton(u"chevron.left"_s, u"Previous output"_s, [this] { showOutput(m_position - 1); }))
    , m_counter(Ui::label({}, Font::caption))
    , m_next(Ui::iconButton(u"chevron.right"_s, u"Next output"_s, [this] { showOutput(m_position + 1); }))
    , m_stepper(Row{Stretch{}, m_previous, m_counter, m_next, Stretch{}}.box())
{
    Column{m_stepper, m_content->wide()->tall(), m_sizes}.spacing(9).attachTo(this);
    fixedHeight(height);
    setSample(sample, step);
}

void Comparison::setSample(const Sample& sample, std::optional<Op> step)
{
    m_sample = sample;
    m_step = step;
    m_stepper->shown(sample.outputs.size() >= 2);
    // It passes m_index, not m_position, so a short sample doesn't lose the place: with 4 wanted,
    // two outputs show position 1, and six outputs later show 4 again.
    if (!sample.outputs.isEmpty())
        showOutput(m_index);
    else if (!sample.after.isNull())
        m_content->set(pictures());
    else
        m_content->set(new ResultCard(sample.text, step));
    m_sizes->set(sizes());
}

Item Comparison::pictures()
{
    const auto move = [this](double fraction) { moveDivider(fraction); };
    m_wipe = new Wipe(m_sample.before, m_sample.after, move);
    m_slider = Ui::slider(0, 1, 0, move)->named(u"Before and after"_s)->shown(!m_sample.before.isNull());
    // The slider is made at 0, so this brings it and the wipe to the kept fraction. It must follow
    // both assignments, since moveDivider uses both.
    moveDivider(m_fraction);
    return Column{m_wipe, m_slider}.spacing(6);
}

Item Comparison::sizes() const
{
    constexpr Font font = Font::callout.bold();
    const QString bytes = Numbers::byteCount(m_sample.input) + u" → "_s + Numbers::byteCount(m_sample.output);
    // Only a smaller output is mint; one of equal or greater size stays secondary.
    const Ink changeInk = m_sample.output < m_sample.input ? Ink(Tint::mint) : Ink(Ink::secondary);
    Label* before = Ui::label(bytes, font);
    Label* change = Ui::label(m_sample.change(), font, changeInk);
    // Where room is short, only the dimensions give way.
    for (Label* label : {before, change})
        label->minWidth(label->sizeHint().width());
    Column column{Row{before, m_sample.dimensions ? Ui::note(*m_sample.dimensions + u" px"_s, font)->lines(1) : nullptr,
                      Stretch{}, change}};
    if (m_sample.total) {
        const QString estimate = u"Batch estimate ≈ %1 · based on this file"_s.arg(Numbers::byteCount(*m_sample.total));
        column.add(Ui::note(estimate, Font::caption)->centred());
    }
    return column.spacing(6);
}

void Comparison::showOutput(qsizetype index)
{
    const qsizetype count = m_sample.outputs.size();
    m_index = index;
    // An index past the end shows the last output: 4 of a count of 3 becomes position 2. The list
    // must not be empty, or the position would be -1.
    m_position = std::min(index, count - 1);
    m_previous->enabled(m_position > 0);
    m_counter->setText(u"Output %1 of %2"_s.arg(m_position + 1).arg(count));
    m_next->enabled(m_position + 1 < count);
    m_content->set(viewOfOutput(m_sample.outputs[m_position], m_step));
}

void Comparison::moveDivider(double fraction)
{
    m_fraction = fraction;
    m_wipe->setFraction(fraction);
    m_slider->setValue(fraction);
}

} // namespace parvalo
