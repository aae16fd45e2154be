#pragma once

#include "support/Pictures.h"

#include "model/OpCases.h"
#include "processors/image/Prepare.h"

namespace parvalo {

/// The picture after the steps, as it would go into a PNG unless they end in another output.
inline QImage after(const QImage& picture, QList<Step> steps)
{
    const Scratch scratch;
    if (steps.isEmpty() || steps.last().kind() != Op::Group::output)
        steps.append(Step(Op::png));
    return Engine::prepare(savedPng(scratch, picture), workflow(Job::image, steps)).toQImage();
}

} // namespace parvalo
