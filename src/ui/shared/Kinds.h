#pragma once

#include "model/Recipe.h"

/// How the interface sorts and marks kinds of file. A kind's colour is Job::tint.
namespace parvalo::Kinds {

/// The symbol of a kind of file, from its row among the kinds.
QString icon(Job job);
/// The workflow's own symbol, or else its kind's.
QString icon(const Recipe& recipe);
/// The kinds that are offered as categories: all but Checksums.
const QList<Job>& browsable();

/// The instant text operations for developers.
const QList<Op>& developerOps();
/// A Checksums workflow, or a Text workflow with one of those operations.
bool isForDevelopers(const Recipe& recipe);

} // namespace parvalo::Kinds
