#pragma once

#include <QList>
#include <QLocale>

/// Speech recognition on this machine.
namespace parvalo::Speech {

/// Times are seconds from the start of the recording.
struct Word {
    QString text;
    double start;
    double end;
};

/// What is said between two pauses.
using Utterance = QList<Word>;

bool isAvailable();
/// Only English is.
bool isSupported(const QLocale& locale);
/// Listens to a mono, 16 kHz, 16-bit WAV file of any length in constant memory. Can be cancelled.
QList<Utterance> recognise(const QString& wav);

} // namespace parvalo::Speech
