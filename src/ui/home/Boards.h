#pragma once

#include "model/Job.h"

class QWidget;

namespace parvalo {

class Home;

/// The boards of the home window's pages. They follow the history and the state of AI by themselves.
namespace Boards {

QWidget* widgetHome(Home& home);
/// Null for a kind without featured tiles.
QWidget* featuredBento(Home& home, Job job);
QWidget* developerBento(Home& home);
QWidget* aiBento(Home& home);

} // namespace Boards

} // namespace parvalo
