#pragma once

#include "model/Recipe.h"
#include "ui/kit/Sheet.h"

namespace parvalo {

class Label;
class ScrollView;

/// The searchable list of the steps that may be added to a workflow. Closing it after a choice is up to the caller.
class StepPicker : public Popover {
public:
    StepPicker(const Recipe& recipe, std::function<void(Op)> choose);

    /// In the order of the catalogue.
    static QList<Op> matches(const Recipe& recipe, const QString& search);

private:
    QWidget* makeRow(Op op);
    void search(const QString& text);

    Recipe m_recipe;
    std::function<void(Op)> m_choose;
    QList<Op> m_matches;
    QList<std::pair<Op::Group, QWidget*>> m_headers;
    QList<std::pair<Op, QWidget*>> m_rows;
    Label* m_nothing;
    ScrollView* m_list;
};

} // namespace parvalo
