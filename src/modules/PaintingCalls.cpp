#include "modules/Painting.h"
#include "platform/base/Modules.h"
#include "platform/painting/Offscreen.h"

namespace parvalo {
namespace {

const Modules::Painting& painting()
{
    return Modules::load<Modules::Painting>(u"painting"_s, u"drawing text"_s);
}

} // namespace

std::unique_ptr<QCoreApplication> Offscreen::application(char* program)
{
    return painting().application(program);
}

void Burn::subtitles(const QList<Transcribe::Cue>& cues, const QString& source, const QString& output,
                     std::optional<qint64> kilobits)
{
    painting().subtitles(cues, source, output, kilobits);
}

} // namespace parvalo
