/*
 * Forwards Speech's three functions to the speech module, each naming itself as the template
 * argument of call. Even isAvailable is answered by the module.
 */
#include "platform/base/Modules.h"
#include "platform/speech/Recogniser.h"

namespace parvalo {

/// Speech recognition: PocketSphinx.
constexpr Modules::Module speech{u"speech", u"speech"};

bool Speech::isAvailable()
{
    return speech.call<&Speech::isAvailable>();
}

bool Speech::isSupported(const QLocale& locale)
{
    return speech.call<&Speech::isSupported>(locale);
}

QList<Speech::Utterance> Speech::recognise(const QString& wav)
{
    return speech.call<&Speech::recognise>(wav);
}

} // namespace parvalo
