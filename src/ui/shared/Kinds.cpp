#include "ui/shared/Kinds.h"

namespace parvalo::Kinds {

QString icon(Job job)
{
    switch (job) {
    case Job::image: return u"photo.on.rectangle.angled"_s;
    case Job::pdf: return u"doc.richtext.fill"_s;
    case Job::text: return u"text.alignleft"_s;
    case Job::csv: return u"tablecells"_s;
    case Job::files: return u"folder.fill"_s;
    case Job::hash: return u"checkmark.shield.fill"_s;
    case Job::audio: return u"waveform"_s;
    case Job::video: return u"film.fill"_s;
    case Job::document: break;
    }
    return u"doc.text.fill"_s;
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
    return recipe.job == Job::hash
           || (recipe.job == Job::text && std::ranges::any_of(recipe.pipeline, isDeveloperStep));
}

} // namespace parvalo::Kinds
