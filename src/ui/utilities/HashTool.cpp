/*
 * Shows the digests of a typed text or a chosen file and compares them with an expected one. An
 * empty m_file means that the text is the source; hashText() and hashFile() switch between the
 * two, fill or blank m_rows, and leave the display to refresh(). Text is hashed at once, a file in
 * the background.
 */
#include "platform/base/Path.h"
#include "platform/base/Unicode.h"
#include "processors/developer/LiveTools.h"
#include "ui/kit/Background.h"
#include "ui/kit/Dialogs.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ValueRow.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

class HashTool : public QWidget {
public:
    HashTool()
    {
        m_text =
            Ui::field(u"Text to hash"_s, [this](const QString&) { hashText(); })->plain()->styled(Font::body.mono());
        m_expected = Ui::field(u"Paste an expected hash to compare"_s, [this](const QString&) {
                         refresh();
                     })->styled(Font::callout.mono());
        m_textBar = Ui::inputBar({m_text, Ui::button(u"Choose file…"_s, [this] { choose(); })});
        m_fileBar =
            Ui::inputBar({m_fileName, m_spinner, Stretch{}, Ui::button(u"Use text instead"_s, [this] { hashText(); })});
        Column{m_textBar,           m_fileBar,
               new Card(m_digests), Row{m_expected, m_verdict},
               m_problem,           Ui::footnote(u"MD5 and SHA-1 are for checking downloads, not for security."_s)}
            .spacing(12)
            .attachTo(this);
        // Gives m_rows its names and first values, even for an empty field. refresh() reads the
        // first row, so it must not run before this.
        hashText();
    }

private:
    void choose()
    {
        Dialogs::chooseFile(this, {}, [this](const QString& file) { hashFile(file); });
    }

    void hashText()
    {
        // A file that is still being read must not deliver its digests over those of the text.
        m_reading.cancel();
        m_file.clear();
        m_problem->setText({});
        m_rows = LiveTools::hashes(m_text->text().toUtf8());
        refresh();
    }

    void hashFile(const QString& file)
    {
        // Set before the reading starts, so the bar with the file's name and the spinner replaces
        // the text field right away. A failed reading leaves it set, and the user goes back with
        // the button in that bar.
        m_file = file;
        // No earlier digest may pass for this file's, while it is read or when it can't be.
        for (NamedValue& row : m_rows)
            row.value.clear();
        // The path is captured by value, as m_file may change while the work runs.
        m_reading.start([file] { return LiveTools::hashesOfFile(file); },
                        [this](NamedValues rows) {
                            m_rows = std::move(rows);
                            refresh();
                        },
                        Ui::showingProblem(m_problem, [this] { refresh(); }));
        refresh();
    }

    void refresh()
    {
        m_textBar->shown(m_file.isEmpty());
        m_fileBar->shown(!m_file.isEmpty());
        m_fileName->setText(Path::name(m_file));
        m_spinner->shown(m_reading.isRunning());

        // Pasted hashes often carry spaces or capitals: " 9AF0 " is compared as "9af0". The rows
        // get the same cleaned form as the verdict.
        const QString expected = Unicode::trimWhiteSpace(m_expected->text()).toLower();
        m_digests->setRows(m_rows, expected);
        // Hidden without an expected hash, and while the digests are blank during a reading or
        // after a failed one. That also covers an empty expected hash, which would equal a blank
        // digest in the search below.
        m_verdict->shown(!expected.isEmpty() && !m_rows.first().value.isEmpty());
        // The algorithm needn't be chosen: the expected hash is looked for among the digests, and
        // the row that has it gives the verdict its name.
        if (const auto match = std::ranges::find(m_rows, expected, &NamedValue::value); match != m_rows.end())
            m_verdict->setText(u"Matches "_s + match->name)->symbol(u"checkmark.circle.fill"_s)->ink(Tint::green);
        else
            m_verdict->setText(u"No match"_s)->symbol(u"xmark.circle.fill"_s)->ink(Tint::orange);
    }

    QString m_file;
    NamedValues m_rows;
    Background m_reading;

    Box* m_textBar;
    TextField* m_text;
    Box* m_fileBar;
    Label* m_fileName = Ui::label()->symbol(u"doc"_s)->elidingMiddle();
    Spinner* m_spinner = new Spinner;
    ValueRows* m_digests = new ValueRows;
    TextField* m_expected;
    Label* m_verdict = Ui::label()->lines(1)->announcing();
    Label* m_problem = Ui::message();
};

} // namespace

QWidget* UtilityViews::hash()
{
    return new HashTool;
}

} // namespace parvalo
