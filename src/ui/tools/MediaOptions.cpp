/*
 * Fills the options panel for the video, image and audio screens. Each function outside the
 * unnamed namespace takes an OptionControls bound to the tool state and adds finished rows to the
 * given stack. The controls write to the state and are refreshed from it, so no row keeps a value
 * of its own here. Titles and notes that depend on the options are passed as functions and worked
 * out again at each refresh.
 */
#include "ui/tools/OptionsPanel.h"

#include "model/OpCases.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Labels.h"
#include "ui/tools/OptionControls.h"
#include "ui/tools/TrimArea.h"

namespace parvalo::OptionRows {
namespace {

using Fit = ToolOptions::Fit;

QString pixels(qint64 count)
{
    return u"%1 px"_s.arg(count);
}

QString capNote(const ToolOptions& options)
{
    return options.cap ? u"Never larger than %1 MB, and small videos stay small."_s.arg(options.capMB)
                       : u"For email and upload limits."_s;
}

// Takes the first sentence of the tool's description. Splitting drops the full stop, so it is put
// back: "Small files. Opens anywhere." gives "Small files."
QString formatNote(const ToolOptions& options)
{
    return options.format.tool().about.toString().split(u'.', Qt::SkipEmptyParts).value(0) + u'.';
}

QString qualityNote(const ToolOptions& options)
{
    // The limits count as part of the higher step: 90 is near original, 75 to 89 balanced, and 74
    // or less gives smaller files.
    if (options.imageQuality >= 90)
        return u"Near original."_s;
    return options.imageQuality >= 75 ? u"Balanced."_s : u"Smaller files."_s;
}

QString keepNote(const ToolOptions& options)
{
    // The two clock texts fill %1 and %2 in a single pass, which leaves %3 as the lowest marker
    // for the seconds.
    return u"%1 to %2, %3 sec. Drag the handles."_s
        .arg(TrimArea::clock(options.trimStart), TrimArea::clock(options.trimEnd))
        .arg(options.keptSeconds());
}

// Makes one button per format in a grid of four columns. A click only changes the option; the look
// of the buttons comes from the refresh, so a format set in some other way is shown as well.
Item formatButtons(const OptionControls& make)
{
    Grid grid;
    // One stop of the Tab key, at the chosen format, and the arrow keys go through the others.
    Focus::ArrowGroup* formats = nullptr;
    for (const Op format : ToolOptions::formats()) {
        Button* button = Ui::button(ToolOptions::formatLabel(format), [&state = make.state, format] {
            state.change([format](ToolOptions& options) { options.format = format; });
        });
        // The first button creates the group and the later ones join it. This has to come before
        // the refresh below is made, because that copies the pointer and would otherwise hold null
        // for the first button.
        formats = (formats ? formats : new Focus::ArrowGroup(button))->add(button);
        make.follow(button, [=, tint = make.state.screen.tint()](const ToolOptions& options) {
            button->on({options.format == format ? Ink(tint, 0.35) : Ink(Ink::primary, 0.06), 7}, 0, 8)
                ->chosen(options.format == format);
            if (options.format == format)
                formats->setStop(button);
        });
        grid.add(button->styled(Font::caption.bold())->wide());
    }
    return grid.columns(4).spacing(6);
}

QWidget* formatChoice(const OptionControls& make)
{
    QStringList labels;
    // Labels and values come from the same list in the same order, since the picker reports only
    // an index and that index picks the value.
    std::ranges::transform(ToolOptions::formats(), std::back_inserter(labels), ToolOptions::formatLabel);
    return make.oneOf<Picker>(u"Format"_s, &ToolOptions::format, labels, ToolOptions::formats());
}

// A number field with a menu of presets beside it. Both write the same option through the same
// function, and a preset reaches the field only by way of the state.
Item sizeEntry(const OptionControls& make)
{
    const auto write = [&state = make.state](qint64 size) {
        state.change([size](ToolOptions& options) { options.size = size; });
    };
    NumberField* size = Ui::numberField(u"Size"_s, make.state.options.size, write, 80);
    // Only a size that differs from the field's own is set, such as one from the presets, so a
    // value that came from the field itself isn't written back into it.
    make.follow(size, [size](const ToolOptions& options) {
        if (size->value() != options.size)
            size->setValue(options.size);
    });
    const MenuBuilder presets = [write](Menu& menu) {
        for (const qint64 preset : {800, 1200, 1600, 2048, 3840})
            menu.item(pixels(preset), [=] { write(preset); });
    };
    return Row{size, Ui::note(u"px"_s), Stretch{}, Ui::menuButton(u"Presets"_s, {}, presets)};
}

} // namespace

void compressVideo(const OptionControls& make, Stack& rows)
{
    const QString capTitle = u"Fit under a size"_s;
    const QString silentTitle = u"Remove sound"_s;
    Stepper* cap = make.stepper(u"%1 MB"_s, &ToolOptions::capMB, {1, 4000})->named(u"Largest size in MB"_s);
    Toggle* silent = make.toggle(silentTitle, &ToolOptions::silent);
    // One refresh serves both controls, because both depend on the cap. The stepper moves by 1
    // below 25 MB and by 5 from there on, and shows only while the cap is on; during that time the
    // sound switch is disabled.
    make.follow(cap, [=](const ToolOptions& options) {
        cap->step(options.capMB < 25 ? 1 : 5)->shown(options.cap);
        silent->enabled(!options.cap);
    });
    rows.add(make.choice(u"Quality"_s, u"High keeps the size; Balanced fits 720p; Small fits 640 px wide."_s,
                         make.oneOf<Segmented>(u"Quality"_s, &ToolOptions::quality)));
    rows.add(make.choice(capTitle, capNote, Row{make.toggle(capTitle, &ToolOptions::cap), cap}.spacing(12)));
    rows.add(make.choice(silentTitle, u"Keeps only the picture."_s, silent));
}

void convertImages(const OptionControls& make, Stack& rows)
{
    // The 0 stands for keeping the size and has a title of its own, so the pixel titles start from
    // the second entry. Titles and sides must stay in step: index 2 is "1200 px" and writes 1200.
    const QList<qint64> sides{0, 800, 1200, 1600, 2048, 3000};
    QStringList titles{u"Keep size"_s};
    std::ranges::transform(sides.mid(1), std::back_inserter(titles), pixels);
    const auto qualityTitle = [](const ToolOptions& options) { return u"Quality %1%"_s.arg(options.imageQuality); };

    rows.add(make.choice(u"Format"_s, formatNote, formatButtons(make)));
    // The quality slider is there only for formats whose tool takes a number. The row is hidden
    // and not removed, so the chosen quality is still set when such a format comes back.
    rows.add(make.when(
        [](const ToolOptions& options) { return options.format.tool().number.has_value(); },
        make.choice(qualityTitle, qualityNote, make.slider(u"Quality"_s, &ToolOptions::imageQuality, {40, 100}))));
    rows.add(make.choice(u"Longest side"_s, u"Never enlarges."_s,
                         make.oneOf<Picker>(u"Longest side"_s, &ToolOptions::longest, titles, sides)));
}

void resizeImages(const OptionControls& make, Stack& rows)
{
    const auto byPercent = [](const ToolOptions& options) { return options.fit == Fit::percent; };
    const auto percentTitle = [](const ToolOptions& options) { return u"%1% of the original"_s.arg(options.percent); };
    const auto sizeTitle = [](const ToolOptions& options) { return ToolOptions::label(options.fit); };
    // Only the fit by longest side is limited to a scale of 1 in ImageSize, so the promise not to
    // enlarge is made for that one alone.
    const auto sizeNote = [](const ToolOptions& options) {
        return options.fit == Fit::longest ? u"Never enlarges."_s : u"The other side keeps its proportion."_s;
    };
    rows.add(make.choice(u"Size by"_s, {}, make.oneOf<Segmented>(u"Size by"_s, &ToolOptions::fit)));
    rows.add(make.when(byPercent,
                       make.choice(percentTitle, {}, make.slider(u"Scale"_s, &ToolOptions::percent, {5, 100}, 5))));
    // The exact opposite of the condition above, so that one of the two rows is showing at any
    // time. The title of this one follows the chosen fit, as width, height and longest side share
    // one number.
    rows.add(make.when(std::not_fn(byPercent), make.choice(sizeTitle, sizeNote, sizeEntry(make))));
    rows.add(make.choice(u"Format"_s, {}, formatChoice(make)));
}

void removeBackground(const OptionControls& make, Stack& rows)
{
    // Titles and formats are matched by position, so a new format needs an entry in both lists at
    // the same place.
    rows.add(make.choice(
        Labels::saveAs, u"Both keep the background transparent."_s,
        make.oneOf<Segmented>(Labels::saveAs, &ToolOptions::cutFormat, {u"PNG"_s, u"WebP"_s}, {Op::png, Op::webp})));
    rows.add(make.label(u"Works best on photos with one clear subject. Runs on this Mac."_s));
}

void trim(const OptionControls& make, Stack& rows)
{
    // This row has no control: its note reports the range that the handles set.
    rows.add(make.choice(u"Keep"_s, keepNote, {}));
    // Both trim screens come here. Video ends after its note, and the format and the fades below
    // are for audio only.
    if (make.state.screen == ToolScreen::trimVideo) {
        rows.add(make.label(u"Saves an MP4 that plays everywhere."_s));
        return;
    }
    rows.add(make.choice(Labels::saveAs, {},
                         make.oneOf<Segmented>(Labels::saveAs, &ToolOptions::audioFormat,
                                               {u"M4A"_s, u"MP3"_s, u"WAV"_s}, {Op::m4a, Op::mp3, Op::wav})));
    rows.add(make.switchRow(u"Fade in and out"_s, u"One second at each end."_s, &ToolOptions::fades));
}

} // namespace parvalo::OptionRows
