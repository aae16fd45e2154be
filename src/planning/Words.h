#pragma once

#include <QStringList>

namespace parvalo::Words {

/// The longest runs of characters whose first code point passes the test.
QStringList runs(QStringView text, bool (*belongs)(char32_t));

} // namespace parvalo::Words
