#pragma once

#include "platform/vision/TextRecognition.h"

#include <opencv2/core.hpp>

namespace tesseract {
class TessBaseAPI;
}

namespace parvalo::Vision {

/// Tesseract, for one thread at a time. Starting it is slow, so the last one used is kept for the next reader.
class TextReader {
public:
    enum class Layout { page, scattered };
    /// Whether a doubtful word is read as the dictionary's nearest, which turns "adm1n" into "admin".
    enum class Correction { off, on };
    /// Where print may be light on dark, the recogniser reads each line it doubts again the other way round, which
    /// costs as much again on a page of blurred or faint print.
    enum class Print { either, dark };

    struct Line : TextLine {
        float confidence; ///< From 0 to 100.
        /// For each word, that of its least sure character. Unlike the word's own confidence, it leaves out the doubt
        /// about the spaces on either side, which a bullet read as a smudge casts on the word after it.
        QList<float> letterConfidences;
        /// For each word, the recogniser's own, from 0 to 100.
        QList<float> wordConfidences;

        void add(const TextWord& word, float letterConfidence, float wordConfidence);
    };

    explicit TextReader(Correction correction);
    ~TextReader();

    /// Reads 8-bit shades that are the picture scaled by a factor. The boxes are those in the picture itself.
    QList<Line> read(const cv::Mat& shades, double scale, Layout layout, Print print = Print::either);

private:
    Correction m_correction;
    std::unique_ptr<tesseract::TessBaseAPI> m_engine;
};

} // namespace parvalo::Vision
