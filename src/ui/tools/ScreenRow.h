#pragma once

class QWidget;

namespace parvalo {

class Home;

/// A tile for each tool screen that suits the home window's category and files. Null when none does.
QWidget* screenRow(Home& home);

} // namespace parvalo
