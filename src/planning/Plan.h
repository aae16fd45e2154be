#pragma once

#include "model/Recipe.h"

#include <QSet>

// A model never writes a workflow. It returns a plan, of which only what the person's own words support is used.
namespace parvalo::Planner {

/// One step as a model wrote it.
struct PlanPiece {
    QString operation;
    qint64 number = 0;
    QString value;
    bool operator==(const PlanPiece&) const = default;
};

/// The piece as a step, or nothing when it can't be trusted.
std::optional<Step> grounded(const PlanPiece& piece, const QString& description, const QList<Op>& menu);
/// The step of the menu that a name means; never an AI step. A number that is missing or out of range is the default.
std::optional<Step> step(const QString& name, std::optional<qint64> number, const QString& value,
                         const QList<Op>& menu);
/// Puts right what models tend to get wrong: a square before its size, and pages picked one by one.
QList<Step> tidy(QList<Step> steps);
/// The numbers that the text states, in digits or as "one" to "twenty" and "half".
QSet<qint64> numbers(const QString& text);

} // namespace parvalo::Planner

namespace parvalo {

/// A provider's plan.
struct CloudPlan {
    Job fileType;
    bool unsupported = false;
    QList<Planner::PlanPiece> steps;
};

} // namespace parvalo
