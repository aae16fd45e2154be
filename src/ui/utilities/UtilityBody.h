#pragma once

#include "model/Utility.h"

#include <QWidget>

namespace parvalo {

/// A fresh view of one utility. The regex tester, the DNS lookup, the colour picker and the unit converter start
/// with the seed in their input.
class UtilityBody : public QWidget {
public:
    explicit UtilityBody(Utility tool, const QString& seed = {});
    /// Lets the person type at once, if the utility takes text.
    void focusInput();
};

} // namespace parvalo
