/*
 * Builds the option rows of the screens that rename files, extract text, summarise and transcribe.
 * Each function makes its controls through the OptionControls it is handed, ties them to
 * ToolOptions fields by member pointer, and adds them to the stack in the order in which they
 * appear. Rows that suit only some choices carry a condition on the options, and labels that
 * depend on outside state set their text in a callback.
 */
#include "ui/tools/OptionsPanel.h"

#include "planning/AIAccess.h"
#include "platform/base/Settings.h"
#include "ui/tools/OptionControls.h"

namespace parvalo::OptionRows {
namespace {

using Naming = ToolOptions::Naming;
using Transcript = ToolOptions::Transcript;

// The condition keeps its own copy of the naming, so it still works after the function that built
// the row has returned.
OptionControls::Condition namingBy(Naming naming)
{
    return [naming](const ToolOptions& options) { return options.naming == naming; };
}

QString transcriptNote(const ToolOptions& options)
{
    // With no default case, a compiler can warn when a new transcript kind has no note. Any value
    // outside the enum would reach Q_UNREACHABLE, which is undefined behaviour.
    switch (options.transcript) {
    case Transcript::text: return u"Everything that's said, as plain text."_s;
    case Transcript::srt: return u"An .srt file with timings, for video editors and players."_s;
    case Transcript::burn: return u"Subtitles drawn onto each video. Audio files get an .srt instead."_s;
    case Transcript::summary: return u"A transcript, then a short summary with the AI you've set up."_s;
    }
    Q_UNREACHABLE();
}

} // namespace

void batchRename(const OptionControls& make, Stack& rows)
{
    const QString dateNote = u"Photos use the date they were taken; other files the date they last changed."_s;
    rows.add(make.choice(u"Change"_s, {}, make.oneOf<Picker>(u"Change"_s, &ToolOptions::naming)));
    rows.add(make.when(namingBy(Naming::replace), make.field(u"Find"_s, &ToolOptions::find)));
    rows.add(make.when(namingBy(Naming::replace), make.field(u"Replace with"_s, &ToolOptions::replace)));
    // Prefix and suffix edit the same field, so text typed for one is still there after switching
    // to the other.
    rows.add(make.when(namingBy(Naming::prefix), make.field(u"Add before the name"_s, &ToolOptions::text)));
    rows.add(make.when(namingBy(Naming::suffix), make.field(u"Add after the name"_s, &ToolOptions::text)));
    rows.add(make.when(namingBy(Naming::number), make.stepper(u"Start at %1"_s, &ToolOptions::start, {0, 99999})));
    rows.add(make.when(namingBy(Naming::date), make.label(dateNote, Font::callout)));
}

void extractText(const OptionControls& make, Stack& rows)
{
    rows.add(make.switchRow(u"Tidy the text"_s, u"Trims spaces and removes empty lines."_s, &ToolOptions::tidy));
    rows.add(make.switchRow(u"Scanned PDFs"_s,
                            u"Reads the page pictures with OCR. Slower; use it when a PDF has no selectable text."_s,
                            &ToolOptions::ocr));
    rows.add(make.label(u"Photos and screenshots are always read with OCR on this Mac."_s));
}

void summarise(const OptionControls& make, Stack& rows)
{
    Label* status = Ui::label();
    Label* detail = Ui::note({}, Font::caption);
    // The callback outlives this function. It therefore copies the label pointers, but holds the
    // state by reference so that it reads the present recipe each time.
    make.state.observe(status, [=, &state = make.state] {
        if (const auto problem = AIAccess::problem(state.recipe())) {
            status->setText(u"AI isn't set up"_s)->symbol(u"exclamationmark.triangle.fill"_s)->ink(Tint::orange);
            detail->setText(*problem);
        } else {
            status->setText(u"AI is ready"_s)->symbol(u"checkmark.seal.fill"_s)->ink(Tint::green);
            detail->setText(u"Short summaries of each file. Apple Intelligence runs on this Mac; "
                            "your own key sends the text to that provider."_s);
        }
    });
    rows.add(status).add(detail);
}

void transcribe(const OptionControls& make, Stack& rows)
{
    Segmented* kinds = make.oneOf<Segmented>(u"Get"_s, &ToolOptions::transcript);
    make.follow(kinds, [kinds](const ToolOptions&) {
        QStringList titles = ToolOptions::labels<Transcript>();
        if (!Settings::aiVisible.value())
            titles.removeOne(ToolOptions::label(Transcript::summary));
        // Summary is the last case of the enum, so leaving out its title keeps the other positions
        // in step with their values: text 0, srt 1, burn 2.
        kinds->setTitles(titles);
    });
    rows.add(make.choice(u"Get"_s, transcriptNote, kinds));
    rows.add(make.label(
        u"Listens on this Mac in your language. The first time, macOS downloads its speech model from Apple."_s));
}

} // namespace parvalo::OptionRows
