#pragma once

#include "model/Recipe.h"

#include <functional>

/// The steps that show a picture to a model: Alt text, Extract fields and Name by content.
namespace parvalo::ImageAI {

/// Runs the workflow's step of that operation on one file. It is filled at start-up, before any other thread exists.
extern std::function<QString(Op op, const QString& file, const Recipe& recipe)> vision;

/// The text of a workflow whose output is Alt text or Extract fields.
QString text(const QString& file, const Recipe& recipe);
/// What the picture shows, as the stem of its new name. Nothing for other files and other workflows.
std::optional<QString> stem(const QString& file, const Recipe& recipe);

} // namespace parvalo::ImageAI
