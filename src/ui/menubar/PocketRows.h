#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Label;
class Pocket;
class Utility;
struct Recipe;

/// One section of the menu-bar popover: a heading, then utilities, then workflows. It is hidden while it has neither.
class PocketRows : public Box {
public:
    explicit PocketRows(Pocket& pocket);
    /// With a text for `none`, it shows that in place of hiding.
    void list(const QString& heading, const QList<Utility>& tools, const QList<Recipe>& workflows,
              const QString& none = {});

private:
    QWidget* row(const Recipe& recipe);

    Pocket& m_pocket;
    Label* m_heading;
    Label* m_none;
    KeyedRows* m_rows;
};

} // namespace parvalo
