#pragma once

#include "ui/kit/Layout.h"

class QDateTime;

namespace parvalo {

struct Week;

/// The tile that shows how many files were processed on each of the seven days up to `now`.
class WeekWidget : public Box {
public:
    WeekWidget(const Week& week, const QDateTime& now);
};

} // namespace parvalo
