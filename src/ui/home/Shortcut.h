#pragma once

#include "model/Recipe.h"
#include "model/ToolScreen.h"
#include "ui/kit/Chain.h"

namespace parvalo {

class Home;

/// Something that a row or a chip of the home board opens.
struct Shortcut {
    static Shortcut to(Home& home, ToolScreen screen);
    static Shortcut to(Home& home, const Recipe& recipe);

    /// The kind's tool screens, then its workflows as the home window lists them.
    static QList<Shortcut> names(Home& home, Job job);
    /// The starred screens, utilities and workflows, in that order.
    static QList<Shortcut> favourites(Home& home);
    /// Those of the first eight ids that still name something.
    static QList<Shortcut> recents(Home& home, const QStringList& ids);

    QString title;
    QString symbol;
    Tint tint;
    bool isScreen;
    Action open;
};

} // namespace parvalo
