/*
 * Converts a number between two units of the same kind. A change of kind goes through showGroup(),
 * which refills both pickers, and the swap button through swapUnits(). These and every edit end in
 * refresh(), which reads the field and the pickers and sets the result, the copy text and the
 * message. The result is a Figure, which picks its font size by the space it has.
 */
#include "platform/base/LocalFormats.h"
#include "processors/developer/Units.h"
#include "ui/kit/Labels.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

using LocalFormats::Grouping;

constexpr Font figureFont = Font(30).semibold();
constexpr int figureHeight = 40;
constexpr int mostDigits = 10;

/// One line that shrinks, down to half its size, before it is cut.
class Figure : public ResultText {
public:
    Figure()
        : ResultText(figureFont, 1)
    {
    }

    void setFigure(const QString& figure)
    {
        // Kept so that a later resize can fit the whole figure again, and let it grow as well as
        // shrink.
        m_figure = figure;
        Font font = figureFont;
        // Begins at the full size of 30 each time and goes down by 1 until the figure is narrower
        // than the widget, or the size is 15. What is still too wide then is cut by setValue().
        while (font.size > figureFont.size / 2 && QFontMetricsF(font).horizontalAdvance(figure) >= width())
            --font.size;
        styled(font);
        setValue(figure);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ResultText::resizeEvent(event);
        // Only the width decides the size. Passing over changes of height avoids fitting again
        // when nothing relevant has changed.
        if (event->size().width() != event->oldSize().width())
            setFigure(m_figure);
    }

private:
    QString m_figure;
};

Box* side(QWidget* content, Picker* unit)
{
    QSizePolicy policy = content->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored); // So that both sides are equally wide.
    content->setSizePolicy(policy);
    // The fixed height keeps the pickers in line on both sides, whatever size the figure has.
    return Column{Column{content}.middle().box()->fixedHeight(figureHeight), Row{unit, Stretch{}}}
        .padding(14)
        .on(Ink::panel, 14)
        ->wide();
}

class UnitTool : public QWidget {
public:
    explicit UnitTool(const QString& input)
    {
        QStringList titles;
        for (const auto& group : DeveloperTools::units())
            titles.append(group.title);
        m_group = Ui::segmented(titles, 0, [this](int) { showGroup(); })->named(u"Kind of unit"_s);
        m_input =
            Ui::field(u"Value"_s, [this](const QString&) { refresh(); })->plain()->styled(figureFont)->setText(input);
        // Both pickers start without titles and at -1, which is no index into units(). They are of
        // use to refresh() only after showGroup() has filled them.
        m_from = Ui::picker({}, -1, [this](int) { refresh(); })->named(u"From"_s);
        m_to = Ui::picker({}, -1, [this](int) { refresh(); })->named(u"To"_s);
        Button* swap =
            Ui::iconButton(u"arrow.left.arrow.right"_s, u"Swap units"_s, [this] { swapUnits(); })->styled(Font::title3);
        Column{m_group->wide(), Row{side(m_input, m_from), swap, side(m_result, m_to)}.spacing(12),
               Row{m_problem, Stretch{}, m_copy}}
            .spacing(16)
            .attachTo(this);
        showGroup();
    }

private:
    const QList<DeveloperTools::Unit>& units() const { return DeveloperTools::units()[m_group->current()].units; }

    void showGroup()
    {
        QStringList labels;
        for (const auto& unit : units())
            labels.append(unit.label());
        m_from->setTitles(labels)->setCurrent(0);
        // Starts on the second unit so that the two sides differ, which takes at least two units
        // in each group.
        m_to->setTitles(labels)->setCurrent(1);
        refresh();
    }

    void swapUnits()
    {
        // Has to be read before the next line overwrites it, or both pickers would end up on the
        // same unit.
        const int from = m_from->current();
        m_from->setCurrent(m_to->current());
        m_to->setCurrent(from);
        refresh();
    }

    void refresh()
    {
        const std::optional<double> amount = DeveloperTools::amount(m_input->text());
        // Without a valid amount this converts 0, and the result is dropped: the figure becomes a
        // dash and the copy text empty.
        const double result =
            DeveloperTools::convert(amount.value_or(0), units()[m_from->current()], units()[m_to->current()]);
        // The figure is grouped for reading, the copy below isn't, so that it can be pasted as a
        // number: 1,234.5 against 1234.5 where a comma groups.
        m_result->setFigure(amount ? LocalFormats::significant(result, mostDigits, Grouping::local) : u"—"_s);
        m_copy->setCopyText(amount ? LocalFormats::significant(result, mostDigits, Grouping::none) : QString());
        m_problem->shown(!amount);
    }

    Segmented* m_group;
    TextField* m_input;
    Figure* m_result = new Figure;
    Picker* m_from;
    Picker* m_to;
    Label* m_problem = Ui::message(u"Enter a number."_s, Font::callout);
    CopyButton* m_copy = new CopyButton({}, Labels::copyResult);
};

} // namespace

QWidget* UtilityViews::units(const QString& input)
{
    return new UnitTool(input);
}

} // namespace parvalo
