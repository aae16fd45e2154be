#include "modules/Speech.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Speech& speech()
{
    return Modules::load<Modules::Speech>(u"speech"_s, u"speech"_s);
}

} // namespace

bool Speech::isAvailable()
{
    return speech().isAvailable();
}

bool Speech::isSupported(const QLocale& locale)
{
    return speech().isSupported(locale);
}

QList<Speech::Utterance> Speech::recognise(const QString& wav)
{
    return speech().recognise(wav);
}

} // namespace parvalo
