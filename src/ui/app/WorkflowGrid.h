#pragma once

#include "model/Recipe.h"
#include "ui/kit/Scroll.h"

namespace parvalo {

class Home;

/// Workflows as cards, three to a line.
class WorkflowGrid : public LazyGrid {
public:
    explicit WorkflowGrid(Home& home);
    /// Cards that would look the same are left alone.
    void setWorkflows(const QList<Recipe>& recipes);
    QWidget* card(const Recipe& recipe);

private:
    void showCards(const Follower& follow);

    Home& m_home;
    QList<Recipe> m_recipes;
};

} // namespace parvalo
