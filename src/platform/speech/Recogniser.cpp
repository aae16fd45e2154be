/*
 * Turns a recording into timed words, a piece at a time. recognise() fills a buffer of up to 15
 * seconds, cuts it at a quiet moment, trims the silence from the piece and gives the rest to the
 * decoder. What lies after the cut stays in the buffer for the next round. Times are counted from
 * the start of the recording, so append() can join words into utterances across the cuts.
 */
#include "platform/speech/Recogniser.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"

#include <QtEndian>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <span>

namespace parvalo::Speech {
namespace {

using Samples = std::span<const int16>;

constexpr size_t samplesPerSecond = 16'000;
constexpr double framesPerSecond = 100;
// The decoder wants an utterance at a time, so a recording is cut at its quietest moment within these bounds.
constexpr size_t shortestPiece = 5 * samplesPerSecond;
constexpr size_t longestPiece = 15 * samplesPerSecond;
constexpr size_t moment = samplesPerSecond / 5;
/// About -60 dB. Given only such silence, the decoder invents words.
constexpr int16 silentPeak = 32;
constexpr double pauseSeconds = 0.6;

constexpr const char* acousticModel = SPEECH_MODELS "/en-us/en-us";
constexpr const char* languageModel = SPEECH_MODELS "/en-us/en-us.lm.bin";
constexpr const char* dictionary = SPEECH_MODELS "/en-us/cmudict-en-us.dict";

Problem failed()
{
    return Problem(u"The speech in this file couldn’t be recognised."_s);
}

class Decoder {
public:
    Decoder()
    {
        static std::mutex startUp; // The library sets up shared tables here.
        const std::lock_guard lock(startUp);
        // Turns off the library's log, a setting that all decoders share, hence under the lock.
        err_set_logfp(nullptr);
        // Left to remove silence by itself, it counts times without it.
        cmd_ln_t* settings = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acousticModel, "-lm", languageModel, "-dict",
                                         dictionary, "-remove_silence", "no", nullptr);
        m_decoder.reset(ps_init(settings));
        // The decoder holds its own reference to the settings, so this one is given up whether or
        // not it could be made.
        cmd_ln_free_r(settings);
        if (!m_decoder)
            throw failed();
    }

    // Decodes the piece as one whole utterance. The offset is the piece's start in seconds, and is
    // added to times that the decoder counts from the piece's first frame.
    QList<Word> words(Samples piece, double offset)
    {
        ps_decoder_t* decoder = m_decoder.get();
        ps_start_stream(decoder);
        if (ps_start_utt(decoder) < 0 || ps_process_raw(decoder, piece.data(), piece.size(), FALSE, TRUE) < 0
            || ps_end_utt(decoder) < 0)
            throw failed();

        QList<Word> found;
        for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment)) {
            int first = 0;
            int last = 0;
            ps_seg_frames(segment, &first, &last);
            // "<sil>" and "[NOISE]" aren't words, and "the(2)" is a second way to say one.
            const QString text = QString::fromUtf8(ps_seg_word(segment)).section(u'(', 0, 0);
            // The last frame belongs to the word, so the word ends one frame later: frames 50 to
            // 79 at an offset of 20 give 20.5 to 20.8 seconds.
            if (!text.isEmpty() && !text.startsWith(u'<') && !text.startsWith(u'['))
                found.append({text, offset + first / framesPerSecond, offset + (last + 1) / framesPerSecond});
        }
        return found;
    }

private:
    std::unique_ptr<ps_decoder_t, int (*)(ps_decoder_t*)> m_decoder{nullptr, ps_free};
};

// Leaves the file at the first sample, just past the header of the "data" chunk. A file that ends
// before such a chunk fails.
void skipToSamples(OpenFile& wav)
{
    wav.read(12);
    for (QByteArray chunk = wav.read(8); !chunk.startsWith("data"); chunk = wav.read(8)) {
        if (chunk.size() < 8)
            throw failed();
        // Chunks are padded to an even length, so one of 25 bytes takes up 26. The sum is done in
        // 64 bits because the largest size would wrap in 32.
        wav.read((qint64(qFromLittleEndian<quint32>(chunk.data() + 4)) + 1) / 2 * 2);
    }
}

// Slides a window of 0.2 seconds along in steps of 0.05, from 5 seconds on, and cuts in the middle
// of the one with the least energy. For a full buffer the cut falls between 5.1 and 14.9 seconds,
// so each round moves forward.
size_t quietestCut(Samples samples)
{
    size_t best = samples.size();
    qint64 lowest = std::numeric_limits<qint64>::max();
    for (size_t start = shortestPiece; start + moment <= samples.size(); start += moment / 4) {
        const Samples window = samples.subspan(start, moment);
        const qint64 energy = std::inner_product(window.begin(), window.end(), window.begin(), qint64(0));
        // Among equals the latest wins, which makes pieces longer: 15 seconds of pure silence are
        // cut at 14.9.
        if (energy <= lowest) {
            lowest = energy;
            best = start + moment / 2;
        }
    }
    return best;
}

/// Where the sound starts and ends, with a moment of silence left on either side. Empty when there is none.
Samples audiblePart(Samples piece)
{
    const auto isAudible = [](int16 sample) { return std::abs(sample) > silentPeak; };
    const auto first = size_t(std::ranges::find_if(piece, isAudible) - piece.begin());
    if (first == piece.size())
        return {};
    const auto end = size_t(piece.rend() - std::find_if(piece.rbegin(), piece.rend(), isAudible));
    // The end is one past the last audible sample. Both margins stop at the piece's bounds;
    // without the inner minimum, the unsigned start would wrap when sound begins within the first
    // moment.
    return piece.first(std::min(piece.size(), end + moment)).subspan(first - std::min(first, moment));
}

void append(QList<Utterance>& utterances, const QList<Word>& words)
{
    for (const Word& word : words) {
        // A new utterance gets its first word at once, so none is ever empty and the last word can
        // be asked for here.
        if (utterances.isEmpty() || word.start - utterances.last().last().end >= pauseSeconds)
            utterances.emplaceBack();
        utterances.last().append(word);
    }
}

} // namespace

bool isAvailable()
{
    return std::ranges::all_of(QStringList{acousticModel, languageModel, dictionary}, Files::exists);
}

bool isSupported(const QLocale& locale)
{
    return locale.language() == QLocale::English;
}

QList<Utterance> recognise(const QString& wav)
{
    OpenFile file = OpenFile::forReading(wav);
    skipToSamples(file);
    Decoder decoder;
    QList<Utterance> utterances;
    std::vector<int16> samples;
    // The position is that of the buffer's first sample within the recording.
    for (size_t position = 0;;) {
        checkCancellation();
        const size_t kept = samples.size();
        const QByteArray bytes = file.read(qint64(longestPiece - kept) * qint64(sizeof(int16)));
        samples.resize(kept + bytes.size() / sizeof(int16));
        if (samples.empty())
            return utterances;
        qFromLittleEndian<int16>(bytes.data(), qsizetype(samples.size() - kept), samples.data() + kept);

        // A buffer that isn't full means that the recording has ended, so all of it is taken and
        // the next round finds nothing.
        const size_t cut = samples.size() < longestPiece ? samples.size() : quietestCut(samples);
        // Also passes over the empty part that stands for silence.
        if (const Samples piece = audiblePart(Samples(samples).first(cut)); piece.size() >= moment) {
            // Silence trimmed from the front still counts: 8,000 samples of it at position 160,000
            // make the piece start at 10.5 seconds.
            const size_t start = position + size_t(piece.data() - samples.data());
            append(utterances, decoder.words(piece, double(start) / samplesPerSecond));
        }
        samples.erase(samples.begin(), samples.begin() + qsizetype(cut));
        position += cut;
    }
}

} // namespace parvalo::Speech
