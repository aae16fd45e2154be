/*
 * Builds small pieces that the tool areas share and ties those that depend on the files to the
 * state.
 */
#include "ui/tools/Areas.h"

#include "ui/kit/Label.h"
#include "ui/tools/ToolState.h"

namespace parvalo::Areas {

LazyGrid* cellPerFile(const ToolState& state, LazyGrid::Shape shape, const LazyGrid::Maker& make)
{
    auto* grid = new LazyGrid(shape);
    state.observe(grid, [=, &state] {
        // A swap keeps the number, so the cells stay and have to follow the file at their index
        // themselves.
        if (grid->count() != state.files.size())
            grid->setItems(int(state.files.size()), make);
    });
    return grid;
}

QWidget* faintDivider()
{
    return (new Box)->surface({{Ink::separator, 0.4}})->wide()->fixedHeight(1);
}

Label* othersNote(const ToolState& state, const QString& text)
{
    Label* note = Ui::note({}, Font::caption);
    state.observe(note,
                  [=, &state] { note->setText(text.arg(state.files.size() - 1))->shown(state.files.size() > 1); });
    return note;
}

} // namespace parvalo::Areas
