#pragma once

#include "planning/Plan.h"
#include "platform/base/Json.h"

/// How a plan is asked for and read, where the on-device model and the providers agree.
namespace parvalo::PlanFormat {

/// One line for each operation: "- Resize (number in px): " and the first sentence about it.
QString menu(const QList<Op>& ops);

/// The schema of a value of that type, with the further keywords.
Json typed(const char* type, Json::Object keywords = {});
/// The schema of an object that has all these properties and, when strict, no others.
Json objectWith(const Json::Object& properties, bool strict);

/// The items of a list that holds only objects, and none of anything else.
const Json::Array& objectsIn(const Json& list);
QList<Planner::PlanPiece> pieces(const Json& steps);

} // namespace parvalo::PlanFormat
