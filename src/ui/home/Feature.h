#pragma once

#include "model/Recipe.h"
#include "model/Utility.h"
#include "ui/home/Art.h"

#include <variant>

namespace parvalo {

/// A tile of a category's board: what it opens, and its picture.
struct Feature {
    /// A text is the title of a ready-made workflow.
    using Target = std::variant<ToolScreen, QString, Utility>;

    /// The kind's tool screens, then its most useful workflows: seven, three or one, which fill the board's rows.
    static QList<Feature> list(Job job);
    static const QList<Feature>& developer();
    static const QList<Feature>& ai();

    /// As the favourites and the recents write it.
    QString id() const;
    QString title() const;
    QString subtitle() const;
    std::optional<Recipe> recipe() const;
    /// Why its AI steps can't run now.
    std::optional<QString> problem() const;

    Target target;
    Art art;
};

} // namespace parvalo
