#pragma once

#include "model/ToolScreen.h"
#include "ui/kit/Layout.h"

namespace parvalo {

/// The board of the Capture page.
class CaptureBento : public Box {
public:
    using Open = std::function<void(ToolScreen, const QStringList& files)>;
    using Annotate = std::function<void(const QString& picture)>;

    CaptureBento(const Open& open, const Annotate& annotate);

    /// Copies the colour's hex code, and keeps it first among the picked colours.
    static void take(const QColor& colour);
};

} // namespace parvalo
