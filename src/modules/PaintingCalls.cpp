#include "platform/base/Modules.h"
#include "platform/painting/Offscreen.h"
#include "processors/media/Burn.h"

namespace parvalo {

/// Laying out and drawing text away from the interface: Qt Gui without a display.
constexpr Modules::Module painting{u"painting", u"drawing text"};

std::unique_ptr<QCoreApplication> Offscreen::application(char* program)
{
    return painting.call<&Offscreen::application>(program);
}

void Burn::subtitles(const QList<Transcribe::Cue>& cues, const QString& source, const QString& output,
                     std::optional<qint64> kilobits)
{
    painting.call<&Burn::subtitles>(cues, source, output, kilobits);
}

} // namespace parvalo
