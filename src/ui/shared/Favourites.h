#pragma once

#include "files/Intake.h"
#include "model/Pins.h"
#include "model/Recipe.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"

/// What is starred. Pins::stored() has the ids; observe Settings::pins to follow them.
namespace parvalo::Favourites {

// The ids, which the recents use too. A workflow's id is its title.
QString id(Utility utility);
QString id(ToolScreen screen);

/// In the catalogue's order.
QList<Utility> tools(const QByteArray& pins);
/// The saved ones, then the ready-made ones, each title once.
QList<Recipe> workflows(const QByteArray& pins, const QList<Recipe>& saved);
/// With the id added, or removed when it was there.
QByteArray toggled(const QString& id, const QByteArray& pins);
/// Does that to the stored favourites.
void toggle(const QString& id);

/// The workflows that suit the files, the kind and the search: starred, then saved, then ready-made, each title once.
QList<Recipe> shortlist(const QList<Recipe>& saved, const QSet<QString>& pins, const Intake& intake,
                        std::optional<Job> job, const QString& search, qsizetype limit);

} // namespace parvalo::Favourites

namespace parvalo::Recents {

/// Moves the id to the front of Settings::recents.
void note(const QString& id);

} // namespace parvalo::Recents
