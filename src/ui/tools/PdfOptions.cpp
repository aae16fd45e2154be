/*
 * Fills the options panel for the PDF and scan screens. Plain options go through the controls of
 * OptionControls. The signature, the password, the form answers and added files aren't options but
 * parts of the state, so their controls are built here and call the state directly. Those that
 * must follow the state register with its observe, which ties the refresh to the widget.
 */
#include "ui/tools/OptionsPanel.h"

#include "platform/base/Numbers.h"
#include "ui/kit/Labels.h"
#include "ui/tools/ContinuityButton.h"
#include "ui/tools/OptionControls.h"
#include "ui/tools/SignaturePad.h"
#include "ui/tools/SignPlace.h"

namespace parvalo::OptionRows {
namespace {

using PageAction = ToolOptions::PageAction;

/// As far as the page steppers go, so that a damaged setting can't ask for an endless list.
constexpr qint64 maximumPage = 9999;

// Makes the condition for a row that belongs to one action only.
OptionControls::Condition doing(PageAction action)
{
    return [action](const ToolOptions& options) { return options.pageAction == action; };
}

// The pad hands its drawing to the state and learns from there whether a signature is set, so one
// that the state already holds counts too.
QWidget* signaturePad(ToolState& state)
{
    auto* pad = new SignaturePad([&state](const QImage& image) { state.setSignature(image); });
    state.observe(pad, [pad, &state] { pad->setReady(!state.signature.isNull()); });
    return pad;
}

// The first entry is the last page and entry n is page n. The index can therefore be stored as the
// option unchanged, with 0 for the last page.
QWidget* signPagePicker(ToolState& state)
{
    Picker* picker = Ui::picker(
        {}, -1, [&state](int index) { state.change([index](ToolOptions& options) { options.signPage = index; }); });
    state.observe(picker, [picker, &state] {
        // With no page count yet, a stored page 7 gives seven pages to choose from, and 0 gives
        // one. A stored 50000 stops at 9999.
        const qint64 page = state.options.signPage;
        const std::optional<int> known = state.firstFacts().pageCount;
        // Until a PDF tells how many pages it has, the page chosen before still shows as chosen.
        const int count = std::max(known ? *known : int(std::min<qint64>(page, maximumPage)), 1);
        // One more than the pages, for the entry "Last page". The titles depend on the count
        // alone, so the same number of entries means the same titles and they needn't be built
        // again.
        if (picker->count() != count + 1) {
            QStringList titles{u"Last page"_s};
            for (int pageNumber = 1; pageNumber <= count; ++pageNumber)
                titles.append(Labels::pageNumbered.arg(pageNumber));
            picker->setTitles(titles);
        }
        // A stored page beyond the end shows as the last page: 5 in a PDF of 3 pages selects entry
        // 0. The option itself isn't changed, so a longer PDF brings page 5 back.
        picker->setCurrent(page == 0 || page > count ? 0 : SignPlace::pageIndex(page, count) + 1);
    });
    return picker->named(u"Page"_s)->wide();
}

QWidget* signatureSize(ToolState& state)
{
    // The slider gives only the width. The rest of the place is worked out from the old place and
    // the size of the signature image, which is read when the slider moves.
    Slider* slider = Ui::slider(0.12, 0.6, 0, [&state](double width) {
        state.adjust([&](ToolOptions& options) {
            options.signPlace = SignPlace::resized(options.signPlace, width, state.signature.size());
        });
    });
    state.observe(slider, [slider, &state] { slider->setValue(state.options.signPlace.width()); });
    return slider->tinted(state.screen.tint())->named(u"Size"_s)->wide();
}

} // namespace

void mergePDFs(const OptionControls& make, Stack& rows)
{
    const auto note = [](const ToolOptions& options) {
        return options.protect ? u"Needed to open the PDF. It isn’t saved anywhere."_s : u"Lock the merged PDF."_s;
    };
    // The password goes straight to the state and not through a field of the options. The field
    // isn't refreshed from the state either.
    TextField* password =
        Ui::secureField(u"Password"_s, [&state = make.state](const QString& text) { state.setPassword(text); });
    rows.add(make.label(u"Use the arrows to change the order."_s, Font::callout));
    rows.add(make.switchRow(u"Page numbers"_s, u"Adds a number at the bottom of every page."_s, &ToolOptions::numbers));
    rows.add(make.switchRow(u"Password"_s, note, &ToolOptions::protect));
    // A pointer to a bool member serves as the condition, since std::function can call it with the
    // options.
    rows.add(make.when(&ToolOptions::protect, password));
}

void organisePDF(const OptionControls& make, Stack& rows)
{
    // Without a list of values the index is cast to the enumeration, so its cases must count up
    // from 0 in the order of their labels.
    rows.add(make.choice(u"Do this"_s, {}, make.oneOf<Picker>(u"Do this"_s, &ToolOptions::pageAction)));
    rows.add(make.when(doing(PageAction::keep),
                       make.choice(u"Pages"_s, u"Such as 1-3 or 2, 5-7, in the order you want them."_s,
                                   make.field(u"1-3"_s, &ToolOptions::pages)->named(u"Pages"_s))));
    // This row and the one above belong to different actions, so at most one of them shows; the
    // remaining actions need no further input.
    rows.add(make.when(doing(PageAction::remove), make.stepper(Labels::pageNumbered, &ToolOptions::page, {1, 9999})));
    rows.add(make.batchNote(u"The same change applies to each PDF."_s));
}

void redactPDF(const OptionControls& make, Stack& rows)
{
    rows.add(
        make.choice(u"Black out"_s,
                    u"Separate words or phrases with commas. Pages become images so the text can't be copied back."_s,
                    make.field(u"Name, account number"_s, &ToolOptions::terms)->named(u"Black out"_s)));
    rows.add(make.label(u"Scanned pages need Extract Text with OCR first."_s));
}

void signPDF(const OptionControls& make, Stack& rows)
{
    // Under the pad there is room for the rows only two to a line, in two columns.
    constexpr int secondColumn = 112;
    // Only the second widget has a fixed width. Both lines use the same one, so the right column
    // lines up.
    const auto line = [](QWidget* first, QWidget* second) {
        second->setFixedWidth(secondColumn);
        return Row{first, second}.spacing(14).top();
    };
    // Replaces the wider spacing that the panel has set on the same stack before calling this
    // function.
    rows.spacing(9).add(signaturePad(make.state));
    rows.add(line(make.switchRow(u"Remember on this Mac"_s,
                                 u"Kept in this app's settings so you don't redraw it. Turn off to forget it."_s,
                                 &ToolOptions::rememberSignature),
                  make.switchRow(u"Add today's date"_s, {}, &ToolOptions::signDate)));
    rows.add(line(make.choice(u"Page"_s, {}, signPagePicker(make.state)),
                  make.choice(u"Size"_s, {}, signatureSize(make.state))));
}

void fillForm(const OptionControls& make, Stack& rows)
{
    ToolState& state = make.state;
    // The options are ignored: the count comes from the facts of the first file, and is read again
    // at each refresh because it may arrive after the panel is made.
    const auto found = [&state](const ToolOptions&) -> QString {
        return Numbers::counted(state.firstFacts().fields.size(), u"field") + u" found."_s;
    };
    const auto note = [](const ToolOptions& options) {
        return options.flatten ? u"Answers become part of the page and can't be changed. Text stays searchable."_s
                               : u"Fields stay editable."_s;
    };
    Button* clear = Ui::button(u"Clear answers"_s, [&state] { state.clearAnswers(); });
    // The button works only while there are answers to clear, and turns itself off again once the
    // state reports that they are gone.
    state.observe(clear, [clear, &state] { clear->enabled(!state.formValues.isEmpty()); });

    rows.add(make.label(found, Font::callout, Ink::primary));
    rows.add(make.switchRow(u"Flatten"_s, note, &ToolOptions::flatten));
    rows.add(clear);
    rows.add(make.batchNote(u"The same answers go into each PDF with this form."_s));
}

void scanDocument(const OptionControls& make, Stack& rows)
{
    // Each photo is added as a list of one file, by the state's own way of adding files.
    const auto add = [&state = make.state](const QString& file) { state.add(QStringList{file}); };
    rows.add((new ContinuityButton(u"Take a photo with iPhone…"_s, add))->wide()->fixedHeight(28));
    rows.add(make.label(u"Or drop photos of documents. Each page is found, straightened and cleaned up."_s));
    // The option is a bool, so the values are listed with true first to match "One PDF" at index
    // 0.
    rows.add(make.choice(
        Labels::saveAs, {},
        make.oneOf<Segmented>(Labels::saveAs, &ToolOptions::scanPDF, {u"One PDF"_s, u"Images"_s}, {true, false})));
    // Searchable text applies only to the PDF. Switching to images hides the row but leaves its
    // option as it was.
    rows.add(make.when(&ToolOptions::scanPDF,
                       make.switchRow(u"Searchable"_s, u"Adds the recognised text so you can search and copy it."_s,
                                      &ToolOptions::scanOCR)));
}

} // namespace parvalo::OptionRows
