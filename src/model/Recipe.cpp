/*
 * Builds workflows and answers questions about their steps. The factories start from the
 * constructor, which makes a new id, and then fill the pipeline. Lookups search the pipeline from
 * the front, so where an operation occurs twice the first step counts. Nothing here calls
 * validate(), so that is left to whoever needs a workflow that keeps the rules.
 */
#include "model/Recipe.h"

#include "model/OpCases.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo {
namespace {

QString shortLabel(const Step& step)
{
    switch (step.op) {
    // The title alone, even where the step's own summary would add a number.
    case Op::pad: return step.op.rawValue();
    case Op::trim:
    case Op::fields: return u"Trim"_s;
    case Op::empty:
    case Op::blankRows: return u"Skip blanks"_s;
    case Op::unique:
    case Op::distinct: return u"Deduplicate"_s;
    case Op::sort: return u"Sort"_s;
    case Op::sequence: return u"Number from %1"_s.arg(step.number);
    default: return step.summary();
    }
}

} // namespace

Recipe::Recipe(QString title, Job job, const QList<Op>& ops)
    : id(QUuid::createUuid())
    , title(std::move(title))
    , job(job)
{
    for (const Op op : ops)
        pipeline.append(Step(op));
}

Recipe Recipe::withSteps(QString title, Job job, QList<Step> steps)
{
    Recipe recipe(std::move(title), job);
    recipe.pipeline = std::move(steps);
    return recipe;
}

// Order matters, as the steps are listed in the order they are added: size, then square, then
// format. An image with limit 1600, square, no PNG and quality 85 becomes resize 1600, pad 1600,
// jpeg 85. A limit of 0 adds no resize, and a job other than hash, pdf or image gets no steps.
Recipe Recipe::fromSettings(QString title, Job job, const LegacySettings& settings)
{
    Recipe recipe(std::move(title), job);
    if (job == Job::hash)
        recipe.pipeline.append(Step(Op::sha));
    if (job == Job::pdf)
        recipe.pipeline.append(Step(Op::merge));
    if (job == Job::image) {
        if (settings.limit != 0)
            recipe.pipeline.append(Step(Op::resize, settings.limit));
        if (settings.square)
            recipe.pipeline.append(Step(Op::pad, settings.limit));
        recipe.pipeline.append(settings.png ? Step(Op::png) : Step(Op::jpeg, settings.quality));
    }
    return recipe;
}

Recipe Recipe::example(QString title, Job job, const QList<Op>& ops)
{
    Recipe recipe(std::move(title), job);
    for (const Op op : ops)
        recipe.pipeline.append(Step::example(op));
    return recipe;
}

bool Recipe::hasAny(std::initializer_list<Op> ops) const
{
    return std::ranges::any_of(pipeline, [&](const Step& step) { return step.op.isAny(ops); });
}

const Step* Recipe::first(Op op) const
{
    const auto step = std::ranges::find(pipeline, op, &Step::op);
    // The pointer leads into the pipeline, so it is good only until steps are added or removed or
    // the workflow goes away.
    return step == pipeline.end() ? nullptr : &*step;
}

const Step* Recipe::outputStep() const
{
    const auto step = std::ranges::find(pipeline, Op::Group::output, &Step::kind);
    return step == pipeline.end() ? nullptr : &*step;
}

std::optional<Op> Recipe::output() const
{
    const Step* step = outputStep();
    return step ? std::optional(step->op) : std::nullopt;
}

bool Recipe::outputIsAny(std::initializer_list<Op> ops) const
{
    const Step* step = outputStep();
    return step && step->op.isAny(ops);
}

qint64 Recipe::number(Op op) const
{
    const Step* step = first(op);
    // Without such a step, a temporary one is made just to get the default number.
    return step ? step->number : Step(op).number;
}

bool Recipe::usesAI() const
{
    return std::ranges::any_of(pipeline, &Op::isAI, &Step::op);
}

bool Recipe::writesText() const
{
    return std::ranges::any_of(pipeline, &Op::writesText, &Step::op);
}

bool Recipe::paints() const
{
    return job == Job::document
           || std::ranges::any_of(pipeline, [](const Step& step) { return step.op.tool().traits.paints; });
}

Recipe Recipe::withoutOutputs() const
{
    // The copy keeps the id and title, so it still stands for the same workflow.
    Recipe copy = *this;
    copy.pipeline.removeIf([](const Step& step) { return step.kind() == Op::Group::output; });
    return copy;
}

QString Recipe::summary() const
{
    QStringList labels;
    for (const Step& step : pipeline)
        labels.append(shortLabel(step));
    return labels.join(u" → ");
}

QStringList Recipe::steps() const
{
    QStringList labels;
    for (const Step& step : pipeline)
        labels.append(step.summary());
    return labels;
}

QList<Op> Recipe::choices() const
{
    QList<Op> ops = Op::byJob(job);
    // Once a step writes text, the changes for text files can follow it, though the workflow's own
    // job is another. Only changes are taken over, not the outputs for text.
    if (writesText()) {
        for (const Op op : Op::byJob(Job::text)) {
            if (op.tool().kind == Op::Group::change)
                ops.append(op);
        }
    }
    if (has(Op::json))
        ops.append({Op::pretty, Op::compact});
    return ops;
}

qint64 Recipe::limit() const
{
    // 0 means no resizing, as it does in fromSettings().
    return has(Op::resize) ? number(Op::resize) : 0;
}

bool Recipe::square() const
{
    return has(Op::pad);
}

bool Recipe::png() const
{
    return has(Op::png);
}

qint64 Recipe::quality() const
{
    return has(Op::jpeg) ? number(Op::jpeg) : 100;
}

bool Recipe::operator==(const Recipe& other) const
{
    // Ids count here and in the steps, so two workflows built separately differ even when their
    // titles and operations agree. Only a copy, or one read back with its stored ids, can be
    // equal.
    return version == other.version && id == other.id && Unicode::equal(title, other.title) && job == other.job
           && pipeline == other.pipeline;
}

} // namespace parvalo
