/*
 * Holds the fixed lists by which the interface sorts kinds and operations, and decides from them
 * which workflows count as developer ones. Both lists are built on the first call and live until
 * the program ends, so the references returned stay valid.
 */
#include "ui/shared/Kinds.h"

#include "model/OpCases.h"

namespace parvalo::Kinds {

QString icon(Job job)
{
    return job.icon();
}

QString icon(const Recipe& recipe)
{
    return recipe.displayIcon().value_or(icon(recipe.job));
}

const QList<Job>& browsable()
{
    static const QList<Job> kinds{Job::image, Job::pdf,   Job::text,  Job::csv,
                                  Job::files, Job::audio, Job::video, Job::document};
    return kinds;
}

const QList<Op>& developerOps()
{
    static const QList<Op> ops{
        Op::pretty,     Op::validateJSON, Op::compact,    Op::toCSV,         Op::decodeJWT,     Op::textSHA256,
        Op::textSHA512, Op::base64,       Op::unbase,     Op::escape,        Op::unescape,      Op::unixUTC,
        Op::isoUnix,    Op::decimalHex,   Op::hexDecimal, Op::decimalBinary, Op::binaryDecimal, Op::xml,
        Op::html,       Op::unescapeHTML, Op::uuid,       Op::yaml,          Op::hexText,       Op::unhex,
        Op::urlParts,   Op::cleanLinks,
    };
    return ops;
}

bool isForDevelopers(const Recipe& recipe)
{
    const auto isDeveloperStep = [](const Step& step) { return developerOps().contains(step.op); };
    // One developer step among others is enough for a Text workflow. Any other kind with such a
    // step doesn't count, while a hash workflow counts even with no steps.
    return recipe.job == Job::hash
           || (recipe.job == Job::text && std::ranges::any_of(recipe.pipeline, isDeveloperStep));
}

} // namespace parvalo::Kinds
