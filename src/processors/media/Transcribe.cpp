#include "processors/media/Transcribe.h"

#include "files/HelperPrograms.h"
#include "files/TemporaryFolders.h"
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/speech/Recogniser.h"
#include "processors/media/Ffmpeg.h"
#include "processors/media/Probe.h"

namespace parvalo::Transcribe {
namespace {

/// The sound is read from a copy in the temporary folder, which may be memory: 32 KB a second, so a header that
/// claims a day of sound would fill gigabytes. Four hours is past any talk or meeting that is read in one go.
constexpr qint64 longestHours = 4;
constexpr qint64 mostSoundBytes = longestHours * 3600 * 16'000 * 2;

QString decimal(double seconds)
{
    const QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    return text.contains(u'.') ? text : text + u".0"_s;
}

QStringList soundArguments(const QString& file, const Listening& listening, const QString& wav)
{
    QStringList arguments = Ffmpeg::opening();
    if (listening.start > 0)
        arguments << u"-ss"_s << decimal(listening.start);
    if (listening.length)
        arguments << u"-t"_s << decimal(*listening.length);
    arguments << Media::input(file) << Ffmpeg::options(u"-map 0:a:0 -vn -ac 1 -ar 16000 -c:a pcm_s16le");
    if (listening.denoise)
        arguments << u"-af"_s << Ffmpeg::denoiseFilter.toString();
    return arguments << u"-fs"_s << QString::number(mostSoundBytes) << wav;
}

} // namespace

QList<Cue> cues(const QString& file, const Listening& listening)
{
    if (!Speech::isAvailable())
        throw Problem(u"Transcription isn't available on this Mac."_s);
    if (listening.locale && !Speech::isSupported(*listening.locale))
        throw Problem(u"This Mac can't transcribe that language."_s);
    if (!Media::hasAudio(file))
        throw Problem(u"This file has no sound to transcribe."_s);

    const PrivateFolder folder = Engine::temporaryFolder();
    const QString wav = folder.file(u"sound.wav"_s);
    Ffmpeg::run(soundArguments(file, listening, wav));
    // FFmpeg stops at the bound without a word.
    if (Files::size(wav) >= mostSoundBytes)
        throw Problem(u"Transcribe up to %1 hours of sound at once."_s.arg(longestHours));

    QList<Cue> all;
    for (const Speech::Utterance& utterance : Speech::recognise(wav)) {
        QList<Cue> words;
        for (const auto& [text, start, end] : utterance)
            words.append({start, end, text});
        all.append(group(words));
    }
    return all;
}

} // namespace parvalo::Transcribe
