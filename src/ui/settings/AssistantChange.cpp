/*
 * Previews an edit to an assistant's settings file and writes it once confirmed. prepare reads the
 * file, works out the new text and shows the difference; write compares the file with what was
 * read and applies the text only if they match. Otherwise it prepares a new preview and waits for
 * another confirmation.
 */
#include "ui/settings/AssistantChange.h"

#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Resources.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/utilities/DiffView.h"

#include <QDir>

namespace parvalo {
namespace {

using LiveTools::DiffRow;

constexpr qsizetype contextLines = 2;

/// The changed lines and their neighbours, so that the change is in view however long the file is.
QList<DiffRow> aroundChanges(const QList<DiffRow>& rows)
{
    const DiffRow gap{DiffRow::unchanged, u"…"_s};
    const auto isChanged = [](const DiffRow& row) { return row.mark != DiffRow::unchanged; };
    QList<DiffRow> kept;
    // If only row 5 of rows 0 to 9 changed, rows 3 to 7 are kept, with one “…” for 0 to 2 and one
    // for 8 and 9. Near the top, mid cuts off the negative part: index 0 looks at rows 0 to 2.
    for (qsizetype index = 0; index < rows.size(); ++index) {
        if (std::ranges::any_of(rows.mid(index - contextLines, 2 * contextLines + 1), isChanged))
            kept.append(rows[index]);
        else if (!kept.endsWith(gap))
            kept.append(gap);
    }
    return kept;
}

} // namespace

AssistantChange::AssistantChange(Assistant assistant, bool add)
    : Sheet(640, 400)
    , m_assistant(assistant)
    , m_add(add)
    , m_file(assistant.file(QDir::homePath()).value())
    , m_note(Ui::note())
    , m_difference(new DiffView)
    , m_message(Ui::message())
{
    const QString verb = add ? Labels::connect : Labels::disconnect;
    Column{Ui::label(u"%1 %2?"_s.arg(verb, assistant.title()), Font::title2.bold()), m_note,
           Column{m_difference}.padding(0, 6).on(Ink::panel, 12), m_message,
           Row{Stretch{}, Ui::button(Labels::cancel, [this] { dismiss(); })->cancelAction(),
               Ui::button(verb, [this] { write(); })->defaultAction()}}
        .spacing(14)
        .padding(22)
        .attachTo(this);
    // Not caught here, so a Problem leaves the constructor and no sheet appears.
    prepare();
}

void AssistantChange::prepare()
{
    const std::optional<QString> text = m_assistant.read(QDir::homePath());
    m_after = m_assistant.edited(text, Resources::executable(), m_add);
    // Set only after the edit has worked out, so a Problem leaves the earlier text and its preview
    // together.
    m_before = text;
    // A file that isn't there yet has nothing to back up.
    QString note = u"These lines of %1 will change."_s.arg(Path::abbreviated(m_file));
    if (text)
        note += u" The file is backed up before its first change."_s;
    m_note->setText(note);
    m_difference->setRows(aroundChanges(LiveTools::diff(text.value_or(QString()), m_after)));
}

void AssistantChange::write()
{
    try {
        // The assistant writes this file too, and what it wrote meanwhile must not be lost.
        if (m_assistant.read(QDir::homePath()) != m_before) {
            prepare();
            m_message->setText(u"The file has changed meanwhile. This is the change to it as it is now."_s);
            return;
        }
        Assistant::apply(m_after, m_file);
        dismiss();
    } catch (const Problem& problem) {
        // The sheet stays open, so the person can read the message and try again.
        m_message->setText(problem.errorDescription);
    }
}

} // namespace parvalo
