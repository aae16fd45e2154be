#pragma once

#include <QString>

namespace parvalo {

// u"text"_s is a QString that costs no allocation.
using namespace Qt::StringLiterals;

} // namespace parvalo
