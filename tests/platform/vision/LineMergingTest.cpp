/*
 * Hand-made readings go through Vision::combined, and the texts that come back are compared with
 * the expected list, so no recogniser runs here. One helper gives each word a box and a
 * confidence, and another lifts a single word above the doubtful line it stands in. Whole lists
 * are compared, so a lost line, a doubled one and a wrong order all fail. The cases differ in how
 * the boxes overlap and how far the confidences lie apart.
 */
#include "support/Support.h"

#include "platform/vision/LineMerging.h"

namespace parvalo {
namespace {

using Vision::Reading;
using Vision::TextReader;

/// A line of words 20 pixels wide and apart, read as surely as that, from the left edge given.
TextReader::Line line(const QString& text, float confidence, QPointF topLeft)
{
    TextReader::Line read{{}, confidence};
    QPointF place = topLeft;
    for (const QString& word : text.split(u' ')) {
        read.add({word, QRectF(place, QSizeF(20 * word.size(), 30))}, confidence, confidence);
        place.rx() += 20 * word.size() + 20;
    }
    // The loop leaves place one gap past the last word, hence the 20 taken off: "Lunch was agreed"
    // ends at 100 + 20 + 60 + 20 + 120 = 320.
    read.box = QRectF(topLeft, QPointF(place.x() - 20, topLeft.y() + 30));
    return read;
}

/// The line with the recogniser sure of one of its words, as it is of "first" after a bullet it took for a smudge.
TextReader::Line sureOf(TextReader::Line read, qsizetype word)
{
    // The line's own confidence stays as it was, so a line can be at 60 with one word at 96. The
    // index counts words from 0 and must lie within the line.
    read.letterConfidences[word] = read.wordConfidences[word] = 96;
    return read;
}

QStringList textsOf(const Reading& reading)
{
    QStringList texts;
    for (const TextReader::Line& read : reading)
        texts.append(read.text);
    return texts;
}

TEST(LineMerging, KeepsEveryLineOnceFromItsBestReading)
{
    struct Case {
        const char* what;
        QList<Reading> readings;
        QStringList expected;
    };
    // Lines are 30 pixels high, so tops at 0 and 2 share 28 of them, while "First Second" at 10
    // covers 20 pixels of both lines it cuts across. In the last case "open file mode" reaches to
    // 280, over "open file", which ends at 180, and into "window export", which starts at 200.
    const Case cases[] = {
        {"a line that only a less sure reading has comes in its place",
         {{line(u"Minutes of the meeting"_s, 95, {0, 0}), line(u"Lunch was agreed"_s, 95, {0, 100})},
          {line(u"Minutes of the meeting"_s, 70, {2, 1}), line(u"Everyone came"_s, 60, {0, 50}),
           line(u"Lunch was agreed"_s, 70, {0, 101})}},
         {u"Minutes of the meeting"_s, u"Everyone came"_s, u"Lunch was agreed"_s}},
        {"a line that both read comes from the surer",
         {{line(u"Invoice numbr 42"_s, 60, {0, 0}), line(u"Paid with many thanks today"_s, 96, {0, 50})},
          {line(u"Invoice number 42"_s, 93, {0, 2})}},
         {u"Invoice number 42"_s, u"Paid with many thanks today"_s}},
        {"half a line doesn't take the whole one's place",
         {{line(u"Every run writes into a new folder"_s, 70, {0, 0})}, {line(u"Every run"_s, 97, {0, 0})}},
         {u"Every run writes into a new folder"_s}},
        {"where another reading cut the text into other lines, the lines stand",
         {{line(u"First line"_s, 90, {0, 0}), line(u"Second line"_s, 90, {0, 20})},
          {line(u"First Second"_s, 99, {0, 10})}},
         {u"First line"_s, u"Second line"_s}},
        {"a column beside another comes after its neighbour above",
         {{line(u"Left column"_s, 95, {0, 0}), line(u"Left again"_s, 95, {0, 60})},
          {line(u"Right column"_s, 80, {600, 0})}},
         {u"Left column"_s, u"Left again"_s, u"Right column"_s}},
        {"the picture as given keeps a word it is sure of where a surer reading drops it",
         {{sureOf(line(u"+ first item"_s, 60, {0, 0}), 1)}, {line(u"item"_s, 97, {80, 0})}},
         {u"+ first item"_s}},
        {"nor does a surer reading take the place of a line with such a word",
         {{sureOf(line(u"+ first item"_s, 60, {0, 0}), 1)}, {line(u"* frst item"_s, 97, {0, 0})}},
         {u"+ first item"_s}},
        {"lines cut across its own stand where they are sure of words it lacks",
         {{sureOf(line(u"open file mode"_s, 60, {0, 0}), 2)},
          {line(u"open file"_s, 97, {0, 0}), line(u"window export"_s, 97, {200, 0})}},
         {u"open file"_s, u"window export"_s}},
    };
    for (const auto& [what, readings, expected] : cases)
        EXPECT_EQ(textsOf(Vision::combined(readings)), expected) << what;
}

} // namespace
} // namespace parvalo
