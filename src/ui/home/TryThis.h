#pragma once

#include "model/Recipe.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Button;

/// The large tile that suggests one workflow at a time.
class TryThis : public Box {
public:
    /// The first four workflows of each kind that have several steps and can run now, the kinds taking turns.
    static QList<Recipe> featured(const QList<Recipe>& catalogue = Recipe::defaults());

    explicit TryThis(std::function<void(const Recipe&)> open);
    /// Those that aren't among the recents, or all when every one is.
    void suggest(const QList<Recipe>& workflows, const QStringList& recents);

private:
    const Recipe& current() const { return m_suggestions[m_index]; }
    void refresh();

    QList<Recipe> m_suggestions;
    qsizetype m_index = 0;
    Box* m_heading = new Box;
    Box* m_picture = new Box;
    Button* m_another;
    Button* m_open;
};

} // namespace parvalo
