#include "support/Paperwork.h"
#include "support/Pictures.h"

#include "platform/vision/TextRecognition.h"

#include <QFontMetricsF>
#include <QPainter>

namespace parvalo {
namespace {

QString textIn(const QImage& picture)
{
    QStringList texts;
    for (const Vision::TextLine& line : Vision::recogniseText(Image(picture)))
        texts.append(line.text);
    return texts.join(u'\n');
}

QImage drawn(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage picture = plainPicture(size, Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    return picture;
}

QFont fontOf(int pixels)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixels);
    return font;
}

void write(QPainter& painter, QPoint place, int pixels, const QString& text)
{
    painter.setFont(fontOf(pixels));
    painter.drawText(place, text);
}

const QStringList paragraph{
    u"Every run writes into a new results folder"_s, u"and a run that fails leaves nothing behind"_s,
    u"Your originals are never changed at all"_s, u"Closing the window leaves the program running"_s};

constexpr QSize pageSize{1240, 1754};

/// Sixteen lines of the paragraph's sentences, over and over, so many to a line, in letters of that size and that
/// many times as far apart.
struct Lines {
    int pixels;
    int sentences = 1;
    double spacing = 2;

    QPoint start(int index) const { return {120, 300 + qRound(spacing * pixels * index)}; }
    QString text(int index) const
    {
        QStringList line;
        for (int sentence = 0; sentence < sentences; ++sentence)
            line.append(paragraph[(index + sentence) % paragraph.size()]);
        return line.join(u' ');
    }
    QImage page() const
    {
        return drawn(pageSize, [&](QPainter& painter) {
            for (int index = 0; index < 16; ++index)
                write(painter, start(index), pixels, text(index));
        });
    }
    /// Each word of the line, and its middle where it is printed.
    QList<std::pair<QString, QPointF>> words(int index) const
    {
        const QFontMetricsF metrics(fontOf(pixels));
        const QString line = text(index);
        QList<std::pair<QString, QPointF>> all;
        for (qsizetype from = 0; from < line.size();) {
            const qsizetype end = line.indexOf(u' ', from) < 0 ? line.size() : line.indexOf(u' ', from);
            const double middle =
                (metrics.horizontalAdvance(line.first(from)) + metrics.horizontalAdvance(line.first(end))) / 2;
            all.append(
                {line.sliced(from, end - from), QPointF(start(index)) + QPointF(middle, -metrics.xHeight() / 2)});
            from = end + 1;
        }
        return all;
    }
};

TEST(TextRecognition, ReadsAPhotographedPageAsAFlatOne)
{
    // Seen at a steep angle, under a lamp, the lines of the page are read word for word only once it is straightened.
    const QPolygonF corners{{{600, 120}, {1110, 150}, {1440, 1200}, {240, 1160}}};
    for (const int pixels : {20, 22}) {
        const QImage photo = lamplit(photographed(Lines{pixels}.page(), {1680, 1260}, corners), {120, 115, 110});
        const QStringList lines = textIn(photo).split(u'\n');
        const auto exact = std::ranges::count_if(lines, [](const QString& line) { return paragraph.contains(line); });
        EXPECT_GE(exact, 8) << pixels << " px: " << lines.join(u" | ").toStdString();
    }
}

TEST(TextRecognition, ReadsATurnedPageWithEveryWordInItsPlace)
{
    // Laid turned on the scanner, long lines close together run aslant into each other: read level, each word's box
    // is still where the word is in the picture as it was given.
    const Lines lines{.pixels = 22, .sentences = 2, .spacing = 1.5};
    for (const double degrees : {3.5, -6.0}) {
        const QTransform turn = turning(pageSize, degrees);
        const auto read = Vision::recogniseText(Image(turned(lines.page(), degrees)));
        QStringList texts;
        for (const Vision::TextLine& line : read)
            texts.append(line.text);
        qsizetype printed = 0, placed = 0;
        for (int index = 0; index < 16; ++index) {
            for (const auto& [text, middle] : lines.words(index)) {
                ++printed;
                placed += std::ranges::any_of(read, [&](const Vision::TextLine& line) {
                    return std::ranges::any_of(line.words, [&](const Vision::TextWord& word) {
                        return word.text.compare(text, Qt::CaseInsensitive) == 0 && word.box.contains(turn.map(middle));
                    });
                });
            }
        }
        EXPECT_GE(placed, 0.96 * printed) << degrees << "°: " << texts.join(u" | ").toStdString();
    }
}

TEST(TextRecognition, ReadsAScreenshotWithALightWindowWhole)
{
    // A light window on a dark screen has the outline of a sheet of paper, seen square on: cutting it out to
    // straighten it would leave the small print around it, and the lines beside it, to a poorer reading.
    const QStringList words{u"open"_s,   u"file"_s,    u"settings"_s, u"window"_s,  u"export"_s, u"history"_s,
                            u"folder"_s, u"results"_s, u"preview"_s,  u"changes"_s, u"saved"_s,  u"workflow"_s};
    const auto line = [&](int index, int length) {
        QStringList some;
        for (int word = 0; word < length; ++word)
            some.append(words[(index * 7 + word * 5 + index * word) % words.size()]);
        return some.join(u' ');
    };
    QStringList lines;
    QImage screen = plainPicture({1280, 800}, QColor(40, 40, 44));
    QPainter painter(&screen);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QColor(220, 220, 220));
    for (int index = 0; index < 20; ++index)
        write(painter, {20, 42 + 24 * index}, 13, lines.emplaceBack(line(index, 5)));
    painter.fillRect(QRect(420, 200, 760, 440), QColor(250, 250, 250));
    painter.setPen(QColor(20, 20, 20));
    for (int index = 0; index < 12; ++index)
        write(painter, {450, 242 + 30 * index}, 13, lines.emplaceBack(line(20 + index, 8)));
    painter.end();

    const QStringList read = textIn(screen).split(u'\n');
    const auto exact = std::ranges::count_if(lines, [&](const QString& each) { return read.contains(each); });
    EXPECT_EQ(exact, lines.size()) << read.join(u" | ").toStdString();
}

} // namespace
} // namespace parvalo
