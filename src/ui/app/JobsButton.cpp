/*
 * Shows the state of the job center as a small button, and its entries as rows in a popover. The
 * button and the open list each listen to JobCenter::changed and read the center afresh, so
 * neither keeps a job state of its own to fall out of step. The list matches its rows to the
 * entries by id, then passes each row its entry to display. Cancelling and clearing go straight to
 * the center, and the display follows from its next change.
 */
#include "ui/app/JobsButton.h"

#include "engine/JobCenter.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Reveal.h"

namespace parvalo {
namespace {

using State = JobCenter::Entry::State;

class JobRow : public QWidget {
public:
    // The cancel action copies the id, since the entry is a reference that may not outlive this
    // call. The reveal action reads m_folder at the click, so it opens the folder of the latest
    // refresh.
    JobRow(JobCenter& center, const JobCenter::Entry& entry)
        : m_cancel(Ui::iconButton(u"xmark.circle"_s, Labels::cancel, [&center, id = entry.id] { center.cancel(id); }))
        , m_reveal(Ui::iconButton(u"folder"_s, Labels::showInFinder, [this] { Reveal::item(this, m_folder); }))
    {
        // Each row has these, so a screen reader says which job each is for.
        m_cancel->described(entry.title);
        m_reveal->described(entry.title);
        Row{Ui::symbol(entry.icon)->fixedWidth(22),
            Column{Ui::label(entry.title, Font::callout.bold())->lines(1), m_bar, m_status}.spacing(3), Stretch{},
            m_cancel, m_reveal}
            .spacing(10)
            .attachTo(this);
    }

    void refresh(const JobCenter::Entry& entry)
    {
        // The last folder counts: of three, index 2. With none the index is -1, for which value()
        // gives an empty string, and that keeps the reveal button hidden below.
        m_folder = entry.folders.value(entry.folders.size() - 1);
        m_bar->setProgress(double(entry.done), double(entry.count))->shown(entry.state == State::running);
        // The plain ink is set first, so that a state other than finished or failed does not keep
        // an earlier colour.
        m_status->setText(entry.progress)->ink(Ink::secondary);
        if (entry.state == State::finished || entry.state == State::failed)
            m_status->ink(entry.state == State::finished ? Tint::green : Tint::orange)->tip(entry.progress);
        m_cancel->shown(entry.isActive());
        m_reveal->shown(!entry.isActive() && !m_folder.isEmpty());
    }

private:
    ProgressBar* m_bar = new ProgressBar;
    Label* m_status = Ui::note({}, Font::caption)->lines(2);
    Button* m_cancel;
    Button* m_reveal;
    QString m_folder;
};

class JobList : public Popover {
public:
    explicit JobList(JobCenter& center)
        : Popover(340)
        , m_center(center)
        , m_clear(Ui::button(u"Clear finished"_s, [&center] { center.clearFinished(); }))
    {
        setAccessibleName(Labels::jobs);
        Column{Row{Ui::label(Labels::jobs, Font::headline), Stretch{}, m_clear}, m_rows}
            .spacing(10)
            .padding(14)
            .attachTo(this);
        connect(&center, &JobCenter::changed, this, &JobList::refresh);
        refresh();
        Focus::startAtFirstStop(this);
    }

private:
    void refresh()
    {
        QStringList ids;
        for (const JobCenter::Entry& entry : m_center.entries())
            ids.append(entry.id.toString());
        // Rows are keyed by the entry's id as text. The sync has to come before the loop below,
        // which looks up a row for each entry and uses it without a check.
        m_rows->sync(ids, [this](const QString& id) { return new JobRow(m_center, *m_center.entry(QUuid(id))); });
        for (const JobCenter::Entry& entry : m_center.entries())
            m_rows->row<JobRow>(entry.id.toString())->refresh(entry);
        // Enabled while at least one entry is not active: with 2 active of 3 there is one to
        // clear, with 2 of 2 there is none.
        m_clear->enabled(m_center.active().size() < ids.size());
    }

    JobCenter& m_center;
    Button* m_clear;
    KeyedRows* m_rows = new KeyedRows(10);
};

} // namespace

JobsButton::JobsButton(JobCenter& center)
    : m_center(center)
    , m_done(Ui::symbol(u"checkmark.circle.fill"_s, Font(13).semibold(), Tint::green))
    , m_spinner(new Spinner)
    , m_count(Ui::label({}, Font(13).semibold())->lines(1))
{
    const auto openList = [this] { (new JobList(m_center))->open(this); };
    set(Ui::tile(Labels::jobs, Row{m_done, m_spinner, m_count}.spacing(5).padding(10, 0), openList)
            ->surface({{Ink::primary, 0.05}, Surface::capsule})
            ->tip(Labels::jobs)
            ->fixedHeight(32));
    connect(&center, &JobCenter::changed, this, &JobsButton::refresh);
    refresh();
}

void JobsButton::refresh()
{
    // Entries that are no longer active still count for visibility: with 0 active and 2 entries
    // the button stays, showing the check mark in place of the spinner and number.
    const qsizetype active = m_center.active().size();
    m_done->shown(active == 0);
    m_spinner->shown(active > 0);
    m_count->setText(QString::number(active))->shown(active > 0);
    shown(!m_center.entries().isEmpty());
}

} // namespace parvalo
