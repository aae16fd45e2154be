/*
 * Declares the table of function pointers that SpeechModule.cpp fills.
 */
#pragma once

#include "platform/speech/Recogniser.h"

namespace parvalo::Modules {

/// Speech recognition: PocketSphinx.
struct Speech {
    bool (*isAvailable)();
    bool (*isSupported)(const QLocale& locale);
    // Needs parvalo:: in front, because plain Speech means this struct here.
    QList<parvalo::Speech::Utterance> (*recognise)(const QString& wav);
};

} // namespace parvalo::Modules
