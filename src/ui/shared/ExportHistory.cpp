/*
 * Shows the stored export records as cards, with a switch that turns recording on or off and
 * buttons that forget one record or all. The handlers don't touch the cards themselves: they write
 * to Settings, whose observers run refresh(), which rebuilds the list from what is stored.
 */
#include "ui/shared/ExportHistory.h"

#include "engine/ExportRecord.h"
#include "platform/base/Dates.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Problem.h"
#include "platform/base/Settings.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/Reveal.h"

namespace parvalo {
namespace {

void forget(const QUuid& id)
{
    // Under the file's lock: a run that finishes meanwhile, here or in another process, keeps its record.
    const auto withoutIt = [&](const QByteArray& history) {
        // Starts from the bytes that update() passes in, not from the records on screen, which may
        // be older. An id that is already gone removes nothing.
        QList<ExportRecord> records = ExportRecord::decode(history);
        records.removeIf([&](const ExportRecord& record) { return record.id == id; });
        return ExportRecord::encode(records);
    };
    try {
        Settings::exports.update(withoutIt);
    } catch (const Problem&) {
        // The settings can't be written, and the card stays to show it.
    }
}

} // namespace

// The true given to the switch holds just until refresh(), called last, reads the setting. Without
// done the bottom row gets nullptr where the button would be.
ExportHistory::ExportHistory(Action done)
    : m_recording(Ui::toggle(u"Record exports"_s, true, [](bool on) { Settings::exportsEnabled.set(on); }))
    , m_list(new Box)
    , m_clear(Ui::button(u"Clear history…"_s, [this] { askToClear(); })->destructive())
{
    set(Column{
        Row{Ui::label(u"Export history"_s, Font::title2.bold())->symbol(u"clock.arrow.circlepath"_s), Stretch{},
            m_recording},
        Ui::note(
            u"Keeps up to 30 successful exports on this Mac, including folder paths. Clearing history leaves your files untouched."_s),
        new ScrollView(ScrollView::Direction::down, m_list),
        Row{m_clear, Stretch{}, done ? Ui::button(Labels::done, done)->defaultAction() : nullptr}}
            .spacing(16));
    Settings::exports.observe(this, [this] { refresh(); });
    // Recording on or off changes the switch and, while there are no records, the wording of the
    // empty list.
    Settings::exportsEnabled.observe(this, [this] { refresh(); });
    refresh();
}

void ExportHistory::refresh()
{
    const QList<ExportRecord> records = ExportRecord::stored();
    const bool recording = Settings::exportsEnabled.value();
    m_recording->setOn(recording);
    m_clear->enabled(!records.isEmpty());
    if (records.isEmpty()) {
        m_list->set(Ui::emptyState(u"tray"_s, u"No exports yet"_s,
                                   recording ? u"Completed runs will appear here."_s : u"Recording is off."_s));
        return;
    }
    Column cards;
    for (const ExportRecord& record : records)
        cards.add(card(record));
    m_list->set(cards);
}

QWidget* ExportHistory::card(const ExportRecord& record)
{
    // Also joined to the title in the description of both buttons, where the title alone wouldn't
    // tell two runs of one workflow apart.
    const QString when =
        Dates::localised(record.date, u"yMMMdjm") + u" · "_s + Numbers::counted(record.count, u"input");
    // The buttons capture the record by value, since the reference points into a list that is gone
    // once refresh() returns.
    return Row{
        Ui::iconBadge(Kinds::icon(record.job), record.job.tint(), 32, 8, Font::body, 0.12),
        Column{Ui::label(record.title, Font::headline)->lines(1), Ui::note(when, Font::caption)->lines(1)}.spacing(4),
        Stretch{},
        Ui::label(Numbers::byteCount(record.bytes))->lines(1),
        Ui::iconButton(u"folder"_s, u"Reveal output folder"_s, [this, record] { reveal(record.folder); })
            ->bordered()
            ->described(record.title + u", "_s + when),
        Ui::iconButton(u"xmark"_s, u"Forget this entry"_s, [record] { forget(record.id); })
            ->ink(Ink::secondary)
            ->described(record.title + u", "_s + when)}
        .spacing(12)
        .padding(12)
        .on(Ink::panel, 12);
}

void ExportHistory::reveal(const QString& folder)
{
    // Checked at the press, not when the card is made, as the folder may have been moved or
    // deleted since the export.
    if (Files::isFolder(folder))
        Reveal::item(this, folder);
    else
        Dialogs::alert(this, {.title = u"Output folder unavailable"_s});
}

void ExportHistory::askToClear()
{
    const Alert question{
        .title = u"Forget all exports?"_s, .buttons = {u"Clear history"_s, Labels::cancel}, .destructive = true};
    // Button 0 is the first one listed in the question, "Clear history"; another answer changes
    // nothing. Unlike forget(), this replaces the whole history, so a record added while the
    // question was open goes too.
    Dialogs::alert(this, question, [](int button) {
        if (button == 0)
            Settings::exports.set({});
    });
}

} // namespace parvalo
