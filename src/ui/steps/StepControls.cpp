/*
 * Decides from an operation's tool entry which control goes with its number, and implements three
 * of them: a slider, a column picker and preset chips. Each reports the user's choice through the
 * `onChange` it was built with. The owner passes the current number back through `setNumber`,
 * which brings the control's display into line. Until that first call the controls don't show the
 * step's number.
 */
#include "ui/steps/StepControls.h"

#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "processors/text/Csv.h"
#include "ui/kit/Kit.h"

#include <QFileInfo>

#include <cmath>

namespace parvalo {
namespace {

// Only this much of a file is read for its headers, so a large table costs no more than a small
// one, and a longer first line is cut.
constexpr qint64 headerBytes = 65'536;

// Skips leading line breaks, so "\n\nname,age\n1,2" gives "name,age". The result is a view into
// `text` and must not outlive it; it is empty if there are only breaks.
QStringView firstLine(QStringView text)
{
    const auto isBreak = [](QChar character) { return Unicode::isLineBreak(character.unicode()); };
    const auto start = std::find_if_not(text.begin(), text.end(), isBreak);
    return {start, std::find_if(start, text.end(), isBreak)};
}

} // namespace

bool StepControls::slides(Op op)
{
    return op.tool().control == Tool::Control::slider;
}

bool StepControls::picksColumn(Op op)
{
    return op.tool().control == Tool::Control::column;
}

bool StepControls::picksPages(Op op)
{
    return op.tool().control == Tool::Control::pages;
}

bool StepControls::picksTime(Op op)
{
    return op.tool().control == Tool::Control::time;
}

QString StepControls::unit(Op op)
{
    return op.tool().number ? op.tool().number->unit.toString() : u"px"_s;
}

StepSlider::StepSlider(Op op, Ink tint, const NumberAction& onChange)
    : m_op(op)
    , m_slider(Ui::slider(double(range(op).lower), double(range(op).upper), 0,
                          [onChange](double position) { onChange(std::llround(position)); }))
    , m_value(Ui::label({}, Font::callout)->lines(1)->minWidth(64))
    , m_reset(Ui::button(u"Reset"_s, [onChange, neutral = op.tool().neutral] {
        if (neutral)
            onChange(neutral->number);
    }))
{
    m_slider->step(1)->tinted(tint)->maxWidth(220)->named(op.rawValue() + u" slider"_s);
    m_reset->plain()->styled(Font::caption)->ink(Ink::secondary);
    // It lies over the free end of the label, so that its coming and going doesn't resize the slider under a drag.
    set(Row{m_slider, Layers{m_value, Row{Stretch{}, m_reset}}.box()->fixedSize(76, 20)});
}

// The label states the number itself, so a value beyond the slider's shortened range still reads
// correctly. Reset appears only if the operation has a neutral number and this isn't it.
void StepSlider::setNumber(qint64 number)
{
    m_slider->setValue(double(number));
    m_value->setText(QString::number(number) + u' ' + StepControls::unit(m_op));
    const auto& neutral = m_op.tool().neutral;
    m_reset->shown(neutral && number != neutral->number);
}

Op::Range StepSlider::range(Op op)
{
    const auto [lower, upper] = op.range();
    switch (op) {
    // The minimum can only shorten the range: an upper limit of 1,000 becomes 300, while one of
    // 100 stays.
    case Op::rounded: return {lower, std::min<qint64>(upper, 300)};
    case Op::border: return {lower, std::min<qint64>(upper, 200)};
    default: return {lower, upper};
    }
}

ColumnPicker::ColumnPicker(const QStringList& headers, const NumberAction& onChange)
{
    // The position leads each title, as in "2 · Price", so that columns with the same name or none
    // can still be told apart.
    for (const QString& header : headers)
        m_titles.append(
            u"%1 · %2"_s.arg(QString::number(m_titles.size() + 1), header.isEmpty() ? u"(no name)"_s : header));
    // An item past the headers stands for the number as it is.
    m_picker = Ui::picker(m_titles, 0, [onChange, count = headers.size()](int index) {
        if (index < count)
            onChange(index + 1);
    });
    set(Row{m_picker->named(u"Column"_s)});
}

// Numbers count from 1 and picker items from 0. With three headers, 7 adds "7 · not in this file"
// as item 3 and selects it; the next number that fits restores the plain titles, which drops that
// item.
void ColumnPicker::setNumber(qint64 number)
{
    if (number >= 1 && number <= m_titles.size())
        m_picker->setTitles(m_titles)->setCurrent(int(number - 1));
    else
        m_picker->setTitles(m_titles + QStringList{u"%1 · not in this file"_s.arg(number)})
            ->setCurrent(int(m_titles.size()));
}

QStringList ColumnPicker::headers(const QString& file)
{
    // Reading from a pipe would never end.
    if (!QFileInfo(file).isFile())
        return {};
    try {
        // The decoded string is a temporary that lasts until this whole expression ends, so the
        // view from `firstLine` is valid while it is parsed.
        return TextTools::parse(firstLine(QString::fromUtf8(Files::readStart(file, headerBytes)))).value(0);
    } catch (const Problem&) {
        return {};
    }
}

PresetChips::PresetChips(Op op, Ink tint, const NumberAction& onChange)
    : m_tint(tint)
{
    Row row;
    for (const qint64 preset : op.presets()) {
        Button* chip = Ui::chip(QString::number(preset), [onChange, preset] { onChange(preset); });
        m_chips.append({preset, chip->named(chip->title() + u' ' + StepControls::unit(op))});
        row.add(chip);
    }
    set(Ui::strip(row.spacing(4)));
}

void PresetChips::setNumber(qint64 number)
{
    // A number that matches no preset leaves all the chips unchosen.
    for (const auto& [preset, chip] : std::as_const(m_chips))
        Ui::chooseChip(chip, preset == number, m_tint);
}

} // namespace parvalo
