/*
 * Tries a regular expression on a sample and shows the matches, their number and the groups of the
 * first one. Each change of the pattern, the sample or the case toggle calls evaluate(), which
 * starts the matching through m_matching. The outcome comes back to present(), which updates all
 * the result widgets together. Until there is a pattern, a hint stands in for the results.
 */
#include "processors/developer/RegexTrial.h"
#include "ui/kit/Background.h"
#include "ui/steps/AskAI.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

using Matches = QList<Regex::Match>;

QList<ResultText::Span> highlighted(const Matches& matches)
{
    // In the primary ink rather than white, which is as good as lost on a light theme's pale cyan.
    QList<ResultText::Span> spans;
    for (const Regex::Match& match : matches) {
        // An empty match has nothing to colour, so it gets no span. With "x*" on "ab" nothing is
        // highlighted, yet the empty matches are still counted and copied.
        if (match.end() > match.start())
            spans.append({match.start(), match.end() - match.start(), Ink::primary, {Tint::cyan, 0.35}});
    }
    return spans;
}

// Joins the matches with line breaks for the clipboard. An empty match leaves an empty line, and
// one that spans lines takes up several.
QString matchedLines(const Matches& matches)
{
    QStringList pieces;
    for (const Regex::Match& match : matches)
        pieces.append(match.text());
    return pieces.join(u'\n');
}

Column groupsOf(const Regex::Match& match)
{
    Column lines;
    // Starts at 1 because group 0 is the whole match.
    for (qsizetype group = 1; group <= match.groupCount(); ++group) {
        // The dash tells a group that took no part from one that captured empty text. With
        // "(a)|(b)" on "b", group 1 shows the dash and group 2 shows "b".
        const QString captured = match.has(group) ? match.text(group) : u"—"_s;
        lines.add(Ui::note(u"Group %1: "_s.arg(group) + captured, Font::caption.mono())->lines(3));
    }
    lines.spacing(10);
    return lines;
}

class RegexTool : public QWidget {
public:
    explicit RegexTool(const QString& sample)
    {
        m_pattern = Ui::field(u"Pattern, e.g. \\d+"_s, [this](const QString&) { evaluate(); })
                        ->plain()
                        ->styled(Font::title3.mono())
                        ->named(u"Pattern"_s);
        AskAI* ask = AskAI::forPattern(u"dates like 2026-12-12"_s, [this](const QString& pattern) {
            m_pattern->setText(pattern);
            evaluate();
        });
        m_ignoreCase =
            Ui::pushToggle(u"i"_s, false, [this] { evaluate(); })->tip(u"Ignore case"_s)->named(u"Ignore case"_s);
        m_sample = new InputBox(u"Test text"_s, sample, {Font::body.mono(), 70, 12}, [this] { evaluate(); });
        m_results = Column{Row{m_count, Stretch{}, m_copy}, m_marked, m_groups}.spacing(10).box()->shown(false);
        Column{Ui::inputBar({Ui::note(u"/"_s), m_pattern, ask, Ui::note(u"/"_s), m_ignoreCase}), m_sample, m_hint,
               m_results}
            .spacing(12)
            .attachTo(this);
    }

private:
    // Never at once, since a few characters can keep an expression busy.
    void evaluate()
    {
        // The inputs are copied into the first function, so the matching neither reads the widgets
        // nor sees later edits. Only the second function touches the interface.
        m_matching.start(
            [pattern = m_pattern->text(), sample = m_sample->text(), ignoreCase = m_ignoreCase->isChecked()] {
                return DeveloperTools::evaluate(pattern, sample, ignoreCase);
            },
            [this](const DeveloperTools::RegexOutcome& outcome) { present(outcome); });
    }

    void present(const DeveloperTools::RegexOutcome& outcome)
    {
        const auto& [matches, problem] = outcome;
        const QString count = QString::number(matches.size()) + (matches.size() == 1 ? u" match"_s : u" matches"_s);
        // A problem with the pattern takes the place of the count, in orange.
        m_count->setText(problem.isEmpty() ? count : problem)
            ->ink(problem.isEmpty() ? Ink::primary : Ink(Tint::orange));
        m_copy->setCopyText(matchedLines(matches));
        m_marked->setValue(m_sample->text(), highlighted(matches));
        // The test for an empty list has to come first, since first() requires an element.
        // Clearing the box also removes the groups of an earlier pattern when the new one has
        // none.
        if (matches.isEmpty() || matches.first().groupCount() == 0)
            m_groups->clear();
        else
            m_groups->set(groupsOf(matches.first()));
        // An empty pattern brings back the hint, whatever its outcome says.
        m_hint->shown(m_pattern->text().isEmpty());
        m_results->shown(!m_pattern->text().isEmpty());
    }

    Background m_matching;
    TextField* m_pattern;
    Button* m_ignoreCase;
    InputBox* m_sample;
    Label* m_hint =
        Ui::footnote(u"Matches are highlighted in the result as you type. Groups of the first match are listed."_s);
    Box* m_results;
    Label* m_count = Ui::label({}, Font::headline);
    CopyButton* m_copy = new CopyButton({}, u"Copy matches"_s);
    ResultText* m_marked = new ResultText(Font::body.mono(), 6);
    Box* m_groups = new Box;
};

} // namespace

QWidget* UtilityViews::regex(const QString& sample)
{
    return new RegexTool(sample);
}

} // namespace parvalo
