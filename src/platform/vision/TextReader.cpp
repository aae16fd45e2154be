/*
 * Reads lines of text from a grey picture with Tesseract, reusing engines because loading language
 * data is slow. A reader takes an engine when it is made, either an idle one or a newly loaded
 * one, and owns it alone until it is destroyed, when the engine goes back to the idle slot of its
 * kind or is freed if that slot is full. A reading sets up the engine, recognises the picture,
 * then walks the result word by word to gather lines with boxes and confidences.
 */
#include "platform/vision/TextReader.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QLocale>

#include <mutex>

namespace parvalo::Vision {
namespace {

using Engine = std::unique_ptr<tesseract::TessBaseAPI>;
using Correction = TextReader::Correction;

/// Each language slows the reading down.
constexpr qsizetype mostLanguages = 4;

// Guards both idle slots, and is held while a new engine loads, so engines load one at a time.
std::mutex idleMutex;

/// One of each kind, as the dictionary is chosen when an engine starts.
tesseract::TessBaseAPI*& idleEngine(Correction correction)
{
    // Never destroyed: at exit Tesseract's own statics may be gone first, and it then reports leaks.
    static tesseract::TessBaseAPI* correcting = nullptr;
    static tesseract::TessBaseAPI* literal = nullptr;
    return correction == Correction::on ? correcting : literal;
}

void load(tesseract::TessBaseAPI& engine, const QStringList& languages, Correction correction)
{
    const std::vector<std::string> names{"debug_file", "lstm_use_matrix"};
    const std::vector<std::string> values{"/dev/null", correction == Correction::on ? "1" : "0"};
    const QByteArray list = languages.join(u'+').toUtf8();
    // The last argument is false so that settings with "debug" in their name, here debug_file, are
    // applied too.
    if (engine.Init(nullptr, list.constData(), tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0)
        throw Problem(u"Text recognition needs its language data. Install the package tesseract-ocr-eng."_s);
}

/// All that are installed, or with too many of them English and the person's own.
QStringList languagesToRead(const tesseract::TessBaseAPI& engine)
{
    std::vector<std::string> installed;
    engine.GetAvailableLanguagesAsVector(&installed);
    QStringList languages{u"eng"_s};
    for (const std::string& name : installed) {
        // "osd" is data for finding orientation and script, not a language to read.
        if (name != "eng" && name != "osd")
            languages.append(QString::fromStdString(name));
    }
    if (languages.size() > mostLanguages) {
        // Gives three-letter codes as Tesseract names its data: with eng, deu, fra, spa and ita
        // installed, a German system keeps eng and deu.
        const QString own = QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part2T);
        languages.removeIf([&](const QString& name) { return name != u"eng" && name != own; });
    }
    return languages;
}

Engine takeEngine(Correction correction)
{
    const std::scoped_lock lock(idleMutex);
    // Emptying the slot in the same step keeps a second reader from getting this engine.
    if (idleEngine(correction))
        return Engine(std::exchange(idleEngine(correction), nullptr));

    setMsgSeverity(L_SEVERITY_NONE);
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // English goes first because an engine can list the installed languages only once it has
    // started; a second load follows only if there are others.
    load(*engine, {u"eng"_s}, correction);
    if (const QStringList languages = languagesToRead(*engine); languages.size() > 1)
        load(*engine, languages, correction);
    return engine;
}

QRectF boxOf(const tesseract::ResultIterator& place, tesseract::PageIteratorLevel level, double scale)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!place.BoundingBox(level, &left, &top, &right, &bottom))
        return {};
    // At a scale of 2, an edge at pixel 300 comes out as 150.
    return {QPointF(left, top) / scale, QPointF(right, bottom) / scale};
}

float leastSureCharacter(const tesseract::ResultIterator& word)
{
    // Walks a copy, so the caller's iterator stays on its word.
    tesseract::ResultIterator character(word);
    float least = character.Confidence(tesseract::RIL_SYMBOL);
    while (character.Next(tesseract::RIL_SYMBOL) && !character.IsAtBeginningOf(tesseract::RIL_WORD))
        least = std::min(least, character.Confidence(tesseract::RIL_SYMBOL));
    return least;
}

QList<TextReader::Line> linesOf(tesseract::ResultIterator& place, double scale)
{
    QList<TextReader::Line> lines;
    do {
        if (lines.isEmpty() || place.IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            const QRectF box = boxOf(place, tesseract::RIL_TEXTLINE, scale);
            lines.append({{.box = box}, place.Confidence(tesseract::RIL_TEXTLINE)});
        }
        const std::unique_ptr<char[]> bytes(place.GetUTF8Text(tesseract::RIL_WORD));
        const QString word = QString::fromUtf8(bytes.get()).trimmed();
        // Still moves on to the next word, as continue in a do loop goes to its condition.
        if (word.isEmpty())
            continue;

        lines.last().add({word, boxOf(place, tesseract::RIL_WORD, scale)}, leastSureCharacter(place),
                         place.Confidence(tesseract::RIL_WORD));
    } while (place.Next(tesseract::RIL_WORD));

    lines.removeIf([](const TextLine& line) { return line.text.isEmpty(); });
    return lines;
}

} // namespace

void TextReader::Line::add(const TextWord& word, float letterConfidence, float wordConfidence)
{
    if (!text.isEmpty())
        text += u' ';
    // Noted after the space is added: a word following "ab" starts at 3.
    words.append({word.text, word.box, text.size()});
    text += word.text;
    letterConfidences.append(letterConfidence);
    wordConfidences.append(wordConfidence);
}

TextReader::TextReader(Correction correction)
    : m_correction(correction)
    , m_engine(takeEngine(correction))
{
}

TextReader::~TextReader()
{
    // Drops the picture, its results and what the classifier adapted to, so that nothing carries
    // over to the next reader.
    m_engine->Clear();
    m_engine->ClearAdaptiveClassifier();
    const std::scoped_lock lock(idleMutex);
    if (!idleEngine(m_correction))
        idleEngine(m_correction) = m_engine.release();
}

QList<TextReader::Line> TextReader::read(const cv::Mat& shades, double scale, Layout layout, Print print)
{
    omp_set_max_active_levels(0); // Its threads gain little, and on a busy machine make it many times slower.
    // Set for each reading, as a reused engine keeps the values of the one before.
    m_engine->SetPageSegMode(layout == Layout::page ? tesseract::PSM_AUTO : tesseract::PSM_SPARSE_TEXT);
    m_engine->SetVariable("tessedit_do_invert", print == Print::either ? "1" : "0");
    m_engine->SetImage(shades.data, shades.cols, shades.rows, 1, int(shades.step));

    tesseract::ETEXT_DESC monitor;
    monitor.cancel = [](void*, int) { return isCancelled(); };
    const int status = m_engine->Recognize(&monitor);
    // Comes before the status, so that a cancelled reading isn't reported as a failed one.
    checkCancellation();
    if (status != 0)
        throw Problem(u"Text recognition failed."_s);

    // linesOf() reads a word before it first moves on, so an empty result must not reach it.
    const std::unique_ptr<tesseract::ResultIterator> place(m_engine->GetIterator());
    return place && !place->Empty(tesseract::RIL_BLOCK) ? linesOf(*place, scale) : QList<Line>();
}

} // namespace parvalo::Vision
