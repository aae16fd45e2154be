/*
 * Builds the scrolling list, picture grid and rename table of a tool screen. A cell belongs to a
 * place in the list, not to a file: its observers look up the file now at that index and refill
 * the labels and thumbnails. Cells therefore survive a swap and are made anew when the number of
 * files changes. Whatever a cell works out while it is being built must depend on its index and
 * the file count alone, or on the screen.
 */
#include "ui/tools/FileLists.h"

#include "files/Intake.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Kinds.h"
#include "ui/tools/Areas.h"
#include "ui/tools/Thumbnails.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/ToolTexts.h"

namespace parvalo::FileLists {
namespace {

using Areas::inset;

/// The size of a file's result and the change in per cent, once there is one.
QWidget* sizeChange(const ToolState& state, int index, Font font)
{
    Label* size = Ui::label({}, font)->lines(1);
    Label* change = Ui::label({}, Font::caption.bold())->lines(1);
    Box* row = Row{size, change}.spacing(6).box();
    // The row stays hidden until the outcome holds a result for this file, and hides again if a
    // later state has none.
    state.observeFile(index, row, [=, &state](const QString& file) {
        const auto result = state.outcome ? state.outcome->result(file) : std::nullopt;
        row->shown(result.has_value());
        if (!result)
            return;
        const qint64 percent = ToolTexts::percentChange(state.survey.facts(file).bytes, result->bytes);
        size->setText(Numbers::byteCount(result->bytes));
        // The sign is part of the text, so the number goes in without its own: -40 gives "−40%" on
        // green and 12 gives "+12%" on orange.
        change->setText((percent > 0 ? u"+%1%"_s : u"−%1%"_s).arg(std::abs(percent)));
        change->on({{percent > 0 ? Tint::orange : Tint::green, 0.2}, Surface::capsule}, 6, 2);
    });
    return row;
}

Item kindSymbol(const ToolState& state, int index)
{
    Label* symbol = Ui::symbol({}, Font::body, state.screen.tint());
    state.observeFile(index, symbol, [=](const QString& file) { symbol->symbol(Kinds::icon(Intake::classify(file))); });
    return symbol;
}

// The number comes from the index and stays put when files are swapped; only the page beside it
// changes. The page is asked for at 68 by 88, twice the thumbnail's side lengths.
Item numberedPage(const ToolState& state, Thumbnails& thumbnails, int index)
{
    Thumb* page = (new Thumb(thumbnails))->fixedSize(34, 44);
    state.observeFile(index, page, [=](const QString& file) { page->setPage(file, 0, {68, 88}); });
    return Row{Ui::note(QString::number(index + 1), Font::caption.bold())->centred()->minWidth(18), page}.spacing(10);
}

// Swaps a file with its neighbour. Whether a button is enabled is settled when the cell is built,
// which holds because a new file count rebuilds the cells. With three files, index 0 can't go up
// to -1 and index 2 can't go down to 3.
Item moveButtons(ToolState& state, int index)
{
    const auto move = [&](const QString& symbol, const QString& tip, int place) {
        return Ui::iconButton(symbol, tip, [=, &state] { state.swap(index, place); })
            ->enabled(place >= 0 && place < state.files.size());
    };
    return Row{move(u"chevron.up"_s, u"Move up"_s, index - 1), move(u"chevron.down"_s, u"Move down"_s, index + 1)};
}

// Lays out one file with its name, detail, result size and remove button. For merging it adds the
// page thumbnail and the move buttons, as the order of the files matters there; other screens show
// a symbol for the file's kind.
QWidget* fileRow(ToolState& state, Thumbnails& thumbnails, int index)
{
    const bool merges = state.screen == ToolScreen::mergePDFs;
    Label* name = Ui::label()->elidingMiddle();
    Label* detail = Ui::note({}, Font::caption)->lines(1);
    // The file is looked up at the click and not when the row is built, since a swap may have put
    // another one at this index.
    Button* remove =
        Ui::iconButton(u"xmark"_s, Labels::remove, [&state, index] { state.remove(state.files.value(index)); });
    state.observeFile(index, name, [=, &state](const QString& file) {
        name->setText(Path::name(file));
        detail->setText(ToolTexts::detail(state, file));
    });
    Row row{merges ? numberedPage(state, thumbnails, index) : kindSymbol(state, index),
            Column{name->wide(), detail}.spacing(2), sizeChange(state, index, Font::body),
            merges ? moveButtons(state, index) : Item(), remove};
    return Column{row.spacing(10).padding(inset, 0).box()->tall(), Areas::faintDivider()}.spacing(0).box();
}

QWidget* imageCell(const ToolState& state, Thumbnails& thumbnails, int index)
{
    constexpr Font labelFont = Font::caption2.bold();
    auto* thumb = new Thumb(thumbnails);
    Label* name = Ui::label({}, Font::caption)->elidingMiddle()->centred();
    Label* from = Ui::note({}, labelFont)->lines(1)->hiddenWhenEmpty();
    Label* to = Ui::note({}, labelFont)->lines(1)->symbol(u"arrow.right"_s);
    state.observeFile(index, thumb, [=, &state](const QString& file) {
        // Only background removal shows its result in place of the original, on a checkered ground
        // that lets the transparent parts be seen.
        const bool showsCutouts = state.screen == ToolScreen::removeBackground && state.outcome;
        const auto cutout = showsCutouts ? state.outcome->result(file) : std::nullopt;
        const auto sizes = ToolTexts::resizing(state, file);
        thumb->setImage(cutout ? cutout->file : file)->checkered(cutout.has_value());
        name->setText(Path::name(file));
        // Two uses share this line. With a resizing, the first label holds the sizes and the
        // second is hidden; without one, the first shows the extension, "PNG" for photo.png, and
        // the second the target format behind an arrow.
        from->setText(sizes.value_or(Path::extension(file).toUpper()));
        to->setText(ToolTexts::targetFormat(state))->shown(!sizes);
    });
    return Column{Column{thumb}.on(Ink::well, 8)->wide()->fixedHeight(96), name, Row{from, to}.spacing(4),
                  sizeChange(state, index, Font::caption)}
        .centred()
        .spacing(6)
        .box();
}

QWidget* renameRow(const ToolState& state, int index)
{
    Label* before = Ui::note({}, Font::callout.mono())->elidingMiddle();
    Label* after = Ui::note({}, Font::callout.mono())->elidingMiddle();
    // One observer fills both columns, so the old and the new name come from the same call. A name
    // that stays as it is keeps the secondary colour, and a changed one takes the screen's tint.
    state.observeFile(index, before, [=, &state](const QString&) {
        const auto [old, new_] = state.survey.rename(index);
        before->setText(old);
        after->setText(new_)->ink(old == new_ ? Ink(Ink::secondary) : Ink(state.screen.tint()));
    });
    return Grid{before, after}.columns(2).padding(inset, 5).box();
}

} // namespace

QWidget* fileList(ToolState& state, Thumbnails& thumbnails)
{
    // Merge rows hold a page thumbnail 44 high and need more room than the others.
    const int height = state.screen == ToolScreen::mergePDFs ? 59 : 47;
    return Ui::scroll(
        Areas::cellPerFile(state, {.rowHeight = height}, [&](int index) { return fileRow(state, thumbnails, index); }));
}

QWidget* imageGrid(ToolState& state, Thumbnails& thumbnails)
{
    // The cells are a line higher once they have results to show.
    auto* content = new Box;
    state.observe(content, [=, &state, &thumbnails] {
        const int height = state.outcome && !state.outcome->after.isEmpty() ? 158 : 136;
        // The height doubles as the key for the rebuild. It changes only when results appear or
        // go, between 136 and 158, so other state changes needn't replace the grid.
        content->rebuild(QString::number(height), [&] {
            return Areas::cellPerFile(state, {.rowHeight = height, .spacing = 12, .narrowestColumn = 130},
                                      [&](int index) { return imageCell(state, thumbnails, index); });
        });
    });
    return Ui::scroll(Column{content}.padding(inset));
}

QWidget* renameTable(ToolState& state)
{
    Grid header{Ui::note(u"Original name"_s, Font::caption.bold()), Ui::note(u"New name"_s, Font::caption.bold())};
    QWidget* rows = Areas::cellPerFile(state, {.rowHeight = 26}, [&](int index) { return renameRow(state, index); });
    // The header has the same two columns and side inset as the rows, which lines them up, and it
    // scrolls along with them.
    return Ui::scroll(Column{header.columns(2).padding(inset, 8), rows}.spacing(0));
}

} // namespace parvalo::FileLists
