#pragma once

#include "ui/shared/SearchHits.h"

namespace parvalo {

/// A tool screen, a utility or a workflow, as the favourites page and the guide list it.
struct Starrable {
    /// Screens, then utilities, then workflows. Capture actions can't be starred.
    static QList<Starrable> among(const SearchHits& hits);
    static QList<Starrable> starred();

    QString id;
    QString title;
    QString detail;
    QString symbol;
    Tint tint;
};

} // namespace parvalo
