#pragma once

#include "ui/home/Shortcut.h"
#include "ui/kit/Layout.h"

/// The tiles of the home board. Each shows things as they are when it is made.
namespace parvalo::BoardTiles {

/// Two cells wide, with the kind's first nine entries beside its picture.
QWidget* typeCard(Home& home, Job job);
/// One cell, with the first four as chips.
QWidget* smallType(Home& home, Job job);
QWidget* toolTile(Home& home, ToolScreen screen);
QWidget* favouritesWidget(Home& home);
QWidget* aiCard(Home& home, bool ready);
QWidget* savedCard(Home& home);
/// Null when none of the ids names anything.
QWidget* recentStrip(Home& home, const QStringList& ids);
QWidget* seeAll(Home& home);

} // namespace parvalo::BoardTiles
