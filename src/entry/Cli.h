#pragma once

#include "model/Recipe.h"

#include <functional>

/// The command line.
namespace parvalo::Cli {

/// Writes one line.
using Output = std::function<void(const QString&)>;

/// Makes ready what the workflow's steps need of the process, on the main thread before its run starts.
extern std::function<void(const Recipe& recipe)> preparing;

/// The words that select the command line.
const QStringList& commands();
QString usage();

/// Takes the arguments from the command word on. Returns the exit status: 1 when a run failed, 2 for wrong input.
int run(const QStringList& arguments, const Output& say, const Output& fail);

/// The workflows known by title: the saved ones, then the ready-made ones that they don't hide.
QList<Recipe> workflows(const QByteArray& saved);
/// The same, with what is saved now.
QList<Recipe> workflows();
/// The one workflow that a typed name means. Throws a Problem when there is none, or more than one.
Recipe find(const QString& name, const QList<Recipe>& workflows);
/// The workflow of exactly that title, in any letter case.
std::optional<Recipe> titled(const QString& title, const QList<Recipe>& workflows);

} // namespace parvalo::Cli
