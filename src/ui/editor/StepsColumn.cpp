/*
 * Shows the recipe's steps as rows and turns what is done to them into calls on the EditorState.
 * Rows are matched to steps by a key of id and operation, so a row can outlive moves and changes
 * of value. refresh() brings the rows, the history buttons, the refine bar, the passwords and the
 * hint in line with the state. add() and removeStep() look at the steps before and after the
 * state's change to find the row that matters next.
 */
#include "ui/editor/StepsColumn.h"

#include "model/OpCases.h"
#include "planning/Recipes.h"
#include "platform/base/Uuid.h"
#include "ui/editor/EditorState.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/RefineBar.h"
#include "ui/kit/Announce.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Kit.h"
#include "ui/steps/StepPicker.h"
#include "ui/steps/StepRow.h"

#include <QTimer>

namespace parvalo {
namespace {

/// A refinement may give a step another operation, which needs another row.
QString rowKey(const Step& step)
{
    return Uuid::text(step.id) + step.op.rawValue();
}

QStringList rowKeys(const QList<Step>& steps)
{
    QStringList keys;
    for (const Step& step : steps)
        keys.append(rowKey(step));
    return keys;
}

} // namespace

StepsColumn::StepsColumn(EditorState& state)
    : m_state(state)
    , m_rows(new KeyedRows(8))
    , m_list(Ui::scroll(m_rows))
    , m_refine(new RefineBar(state))
    , m_hint(Ui::note({}, Font::callout))
{
    // Made here rather than in the initializer list: it sets m_password, m_confirm and
    // m_passwordNote, which are declared after m_passwords, so their own null initializers would
    // run later and wipe the pointers.
    m_passwords = makePasswords();
    set(Column{header(), m_list, m_refine, m_passwords, m_hint}.spacing(12));
    fixedWidth(348);
}

Item StepsColumn::header()
{
    m_undo = Ui::iconButton(u"arrow.uturn.backward"_s, u"Undo step change (⌘Z)"_s, [this] { m_state.undo(); });
    m_redo = Ui::iconButton(u"arrow.uturn.forward"_s, u"Redo step change (⇧⌘Z)"_s, [this] { m_state.redo(); });
    m_add = Ui::button(u"Add step"_s, u"plus"_s, [this] { pickStep(); });
    bindToHistory(m_undo->named(u"Undo step change"_s), u"⌘Z"_s);
    bindToHistory(m_redo->named(u"Redo step change"_s), u"⇧⌘Z"_s);
    return Row{Ui::label(u"Steps"_s, Font::headline)->symbol(u"point.3.connected.trianglepath.dotted"_s), Stretch{},
               m_undo, m_redo, m_add};
}

/// A text field that has the keyboard takes these keys for its own text before they get here.
void StepsColumn::bindToHistory(Button* button, const QString& keys)
{
    Keys::bind(button, keys, [this, button] {
        // While the picker is open the keys do nothing, so the steps don't change beneath it. A
        // picker that has been deleted reads as null.
        if (!m_picker || m_picker->isDismissed())
            button->click();
    });
}

Box* StepsColumn::makePasswords()
{
    m_password = Ui::secureField(u"PDF password"_s, [this](const QString& text) { m_state.setPassword(text); });
    m_confirm = Ui::secureField(u"Confirm password"_s, [this](const QString& text) { m_state.setConfirm(text); });
    m_passwordNote = Ui::note({}, Font::caption);
    return Column{m_password, m_confirm, m_passwordNote}.spacing(6).box();
}

QWidget* StepsColumn::makeRow(const Step& step)
{
    // The callbacks hold the id instead of the position or the step itself, since both can change
    // while the row lives.
    const QUuid id = step.id;
    return new StepRow(step, m_state.recipe.job,
                       {.setNumber = [this, id](qint64 number) { m_state.setNumber(id, number); },
                        .setValue = [this, id](const QString& value) { m_state.setValue(id, value); },
                        .move = [this, id](int offset) { m_state.shift(id, offset); },
                        .remove = [this, id] { removeStep(id); },
                        .drop = [this, id](const QString& payload) { return m_state.relocate(payload, id); }});
}

void StepsColumn::removeStep(const QUuid& step)
{
    const auto& steps = m_state.recipe.pipeline;
    // Taken before the removal, after which the step can't be found. Of three steps, removing the
    // first gives 0, now the former second; removing the last gives 2, which is cut to 1 below.
    const qsizetype index = std::ranges::find(steps, step, &Step::id) - steps.begin();
    m_state.removeStep(step);
    // To the step that took its place, or the one before it at the end, rather than to the column.
    const QStringList keys = rowKeys(m_state.recipe.pipeline);
    if (keys.isEmpty())
        Focus::moveTo(m_add);
    else
        m_rows->row<StepRow>(keys[std::min(index, keys.size() - 1)])->takeKeyboardAfterRemoval();
}

void StepsColumn::pickStep()
{
    m_picker = new StepPicker(m_state.recipe, [this](Op op) {
        m_picker->dismiss();
        add(op);
    });
    m_picker->open(m_add);
}

void StepsColumn::add(Op op)
{
    // The new step is found by comparing keys: from a, c to a, b, c only b is unknown, and it is
    // announced as step 2 of 3.
    const QStringList before = rowKeys(m_state.recipe.pipeline);
    m_state.insert(op);
    const QStringList after = rowKeys(m_state.recipe.pipeline);
    for (qsizetype index = 0; index < after.size(); ++index) {
        if (!before.contains(after[index]))
            Announce::say(this, u"Added %1, step %2 of %3"_s.arg(op.rawValue()).arg(index + 1).arg(after.size()));
    }
    // The lookup needs the new row to exist, so the insertion must have led to refresh() by now.
    // The row is also the timer's context: if it is deleted first, the scroll is dropped.
    for (const QString& key : after) {
        // Into view, once the list has made room for it.
        if (QWidget* row = m_rows->row(key); !before.contains(key))
            QTimer::singleShot(0, row, [this, row] { m_list->ensureWidgetVisible(row, 0, 0); });
    }
}

void StepsColumn::refresh()
{
    const Recipe& recipe = m_state.recipe;
    const auto fault = Recipes::fault(recipe);
    const QString sample = m_state.sampleFile();
    const QStringList keys = rowKeys(recipe.pipeline);
    m_rows->sync(keys, [&](const QString& key) { return makeRow(recipe.pipeline[keys.indexOf(key)]); });
    // Rows that were kept are refreshed as well, because their position, fault and sample can
    // change while the key stays the same.
    for (qsizetype index = 0; index < keys.size(); ++index) {
        const bool isAtFault = fault && fault->step == recipe.pipeline[index].id;
        m_rows->row<StepRow>(keys[index])
            ->refresh(recipe, index, isAtFault ? std::optional(fault->message) : std::nullopt, sample);
    }

    m_undo->enabled(m_state.edits.canUndo());
    m_redo->enabled(m_state.edits.canRedo());
    m_refine->refresh();
    m_passwords->shown(recipe.has(Op::protect));
    m_password->setText(m_state.password);
    m_confirm->setText(m_state.confirm);
    m_passwordNote->setText(m_state.password == m_state.confirm
                                ? u"Only used for this run. Keep a copy of the password."_s
                                : u"Passwords must match."_s);
    // A fault of the whole recipe belongs to no row, so it takes the hint's place. One that names
    // a step has gone to that step's row above.
    if (fault && !fault->step)
        m_hint->setText(fault->message)->ink(Tint::orange);
    else
        m_hint->setText(EditorTexts::hint(recipe, m_state.takesText()))->ink(Ink::secondary);
}

} // namespace parvalo
