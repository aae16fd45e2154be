/*
 * Takes one media file through a workflow and writes a text, a plain conversion or a video with
 * captions drawn in. `convert` checks the input and chooses the way; `Converter` holds what the
 * steps of that way share, such as the timing and a work folder. `encode` gathers all facts about
 * the input before it runs FFmpeg, and `burnIn` calls it first and draws on its result. Both write
 * through `withinSizeCap`, which repeats a run at a lower rate while the file is too large.
 */
#include "processors/media/Convert.h"

#include "files/TemporaryFolders.h"
#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "processors/media/Arguments.h"
#include "processors/media/Burn.h"
#include "processors/media/Ffmpeg.h"
#include "processors/media/Loudness.h"
#include "processors/media/Probe.h"
#include "processors/media/Timing.h"
#include "processors/media/Unchanged.h"
#include "processors/text/TextInput.h"

namespace parvalo::Media {
namespace {

using Transcribe::Cue;

bool isUtf16(const QString& file)
{
    // The byte order marks of UTF-16, little-endian and big-endian.
    const QByteArray mark = Files::readStart(file, 2);
    return mark == "\xFF\xFE" || mark == "\xFE\xFF";
}

/// One file's way through a workflow.
class Converter {
public:
    Converter(const Recipe& recipe, const QString& input, std::optional<double> wholeSeconds)
        : m_recipe(recipe)
        , m_input(input)
        , m_timing(Timing::of(recipe))
        , m_wholeSeconds(wholeSeconds)
    {
    }

    QString transcript() const
    {
        const QList<Cue> cues = Transcribe::cues(m_input, listening());
        if (cues.isEmpty())
            throw Problem(u"No speech was found in %1."_s.arg(Path::name(m_input)));
        // Subtitles are returned as they are; only the plain transcript goes through the text
        // steps.
        if (m_recipe.output() == Op::srtFile)
            return Transcribe::srt(cues);
        return Engine::postprocess(Transcribe::plain(cues), m_recipe);
    }

    void burnIn(const QString& output)
    {
        const QString uncaptioned = workFile(Path::withExtension(u"video"_s, Path::extension(output)));
        // Converted first, so that captions are drawn at the final size and speed, and
        // `cuesToBurn` can listen to the result.
        encode(uncaptioned);
        const QList<Cue> cues = cuesToBurn(uncaptioned);
        if (cues.isEmpty())
            throw Problem(u"No speech or .srt file was found for %1."_s.arg(Path::name(m_input)));
        // Only the drawing is repeated for the cap, always from the same converted video.
        withinSizeCap(output,
                      [&](std::optional<qint64> kilobits) { Burn::subtitles(cues, uncaptioned, output, kilobits); });
    }

    void encode(const QString& output)
    {
        Conversion conversion{.input = m_input, .output = output};
        // The file is probed only where the answer matters; otherwise `hasSound` keeps its default
        // of true.
        if (m_recipe.job == Job::video && (writesOnlySound(m_recipe) || filtersSound(m_recipe)))
            conversion.hasSound = hasAudio(m_input);
        if (!conversion.hasSound && writesOnlySound(m_recipe))
            throw Problem(u"This video has no sound track to extract."_s);
        if (m_recipe.has(Op::subtitles))
            conversion.subtitles = subtitleTrack();
        // Comes after the sound check and before the first run, because `arguments` puts the
        // measured filters in place of the plain ones.
        if (conversion.hasSound && m_recipe.has(Op::normalise) && filtersSound(m_recipe))
            conversion.loudness = loudnessFilters(m_recipe, conversion);

        withinSizeCap(output, [&](std::optional<qint64> kilobits) {
            // Without a cap the rate is 0, which only the format with a cap reads.
            conversion.kilobits = kilobits.value_or(0);
            try {
                Ffmpeg::run(arguments(m_recipe, conversion));
            } catch (const Problem&) {
                // Of a sound that is silent throughout, trimming leaves nothing; it comes back as it is.
                if (!m_recipe.has(Op::silence))
                    throw;
                // The measured loudness still fits, because it is counted by "Normalise" steps and
                // only the "silence" steps go. Should this run fail too, its Problem reaches the
                // caller.
                Recipe untrimmed = m_recipe;
                untrimmed.pipeline.removeIf([](const Step& step) { return step.op == Op::silence; });
                Files::remove(output);
                Ffmpeg::run(arguments(untrimmed, conversion));
            }
        });
        // Of no sound at all, FFmpeg still makes a FLAC header and calls that a success.
        if (Files::size(output) < 1 || (m_recipe.output() == Op::flac && seconds(output) <= 0))
            throw Problem(u"No output. Check your timestamps."_s);
    }

private:
    Transcribe::Listening listening() const
    {
        return {.start = m_timing.start, .length = m_timing.length, .denoise = m_recipe.has(Op::denoise)};
    }

    QString workFile(const QString& name)
    {
        // Made on first use, so that a conversion without work files needs no folder, and kept
        // until the converter is gone.
        if (!m_work)
            m_work.emplace(Engine::temporaryFolder());
        return m_work->file(name);
    }

    /// Nothing when every cue was cut away.
    std::optional<QString> subtitleTrack()
    {
        const auto sidecar = subtitleFile(m_input);
        if (!sidecar)
            throw Problem(u"Put a .srt file with the same name next to %1."_s.arg(Path::name(m_input)));
        if (Files::size(*sidecar) == 0) // Also a pipe, on which FFmpeg would wait for ever.
            throw Problem(u"“%1” holds no subtitles."_s.arg(Path::name(*sidecar)));
        // UTF-16 with unchanged times is handed on before the reading below.
        if (m_timing.changesNothing() && isUtf16(*sidecar))
            return sidecar;
        // Read also when it stays as it is: FFmpeg would silently drop each cue that isn't UTF-8.
        const QString text = Files::readText(*sidecar);
        if (m_timing.changesNothing())
            return sidecar;

        const QList<Cue> cues = Transcribe::parse(text);
        if (cues.isEmpty())
            throw Problem(u"“%1” holds no subtitles."_s.arg(Path::name(*sidecar)));
        // The start, length and speed of the workflow act on the video input alone, so the cues
        // have to be moved here to match.
        const QString retimed = Transcribe::srt(m_timing.retimed(cues));
        if (retimed.isEmpty())
            return {};
        const QString file = workFile(u"retimed.srt"_s);
        Files::write(file, retimed.toUtf8());
        return file;
    }

    std::optional<QString> sidecarText() const
    {
        // A file that is missing or can't be read counts as none here, and the speech is used
        // instead; `subtitleTrack` makes a Problem of both.
        try {
            const auto sidecar = subtitleFile(m_input);
            return sidecar ? std::optional(Files::readText(*sidecar)) : std::nullopt;
        } catch (const Problem&) {
            return {};
        }
    }

    QList<Cue> cuesToBurn(const QString& converted) const
    {
        // A file that was read wins even when it holds no cues; `burnIn` then throws instead of
        // turning to the speech.
        if (const auto text = sidecarText())
            return m_timing.retimed(Transcribe::parse(*text));
        // The converted video already has its cuts and speed, so cues heard in it need no
        // retiming.
        if (m_recipe.output() != Op::mute)
            return Transcribe::cues(converted);
        // A muted result has nothing to hear, so the input is used. Listening already applies the
        // start and length, and only the speed is left to correct.
        return Timing{.speed = m_timing.speed}.retimed(Transcribe::cues(m_input, listening()));
    }

    /// The encoder may overspend its rate by a second's worth, which takes a short clip over the cap.
    void withinSizeCap(const QString& output, const std::function<void(std::optional<qint64> kilobits)>& write) const
    {
        if (m_recipe.output() != Op::videoCap)
            return write({});
        const qint64 megabytes = m_recipe.number(Op::videoCap);
        const qint64 cap = megabytes * 1'000'000;
        // A length given by the caller takes precedence; otherwise it is the input's length as the
        // workflow's timing changes it.
        qint64 kilobits =
            bitrate(megabytes, m_wholeSeconds ? *m_wholeSeconds : m_timing.outputSeconds(seconds(m_input)));
        for (int attempt = 0; attempt < 3; ++attempt) {
            write(kilobits);
            const qint64 size = Files::size(output);
            if (size <= cap)
                return;
            Files::remove(output);
            // Lowers the rate by the overshoot and 8% more: 1000 kilobits that gave 12 MB under a
            // cap of 10 MB become 766. The size is above the cap here, so it can't be zero, and
            // the rate never falls below 1.
            kilobits = std::max<qint64>(1, qint64(double(kilobits) * 0.92 * double(cap) / double(size)));
        }
        // Reached after three files over the cap, the last of which has been removed too.
        failTooSmall(megabytes);
    }

    // Refers to the caller's recipe, which must outlive the converter.
    const Recipe& m_recipe;
    const QString m_input;
    const Timing m_timing;
    const std::optional<double> m_wholeSeconds;
    std::optional<PrivateFolder> m_work;
};

} // namespace

void convert(const Recipe& recipe, const QString& input, const QString& output, std::optional<double> wholeSeconds)
{
    whileUnchanged({input}, [&] {
        // Comes before the converter and its probes, so that a file that fails the check gets no
        // further.
        checkIntact(input);
        Converter converter(recipe, input, wholeSeconds);
        // The order decides: an output that is a text is written as such, even when the workflow
        // also has a step for burning subtitles.
        if (recipe.output() == Op::mediaInfo)
            Files::write(output, details(input).toUtf8());
        else if (recipe.outputIsAny({Op::transcribe, Op::srtFile}))
            Files::write(output, converter.transcript().toUtf8());
        else if (recipe.has(Op::burnSubtitles))
            converter.burnIn(output);
        else
            converter.encode(output);
    });
}

} // namespace parvalo::Media
