#include "support/Paperwork.h"
#include "support/Pictures.h"

#include "platform/vision/TextRecognition.h"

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

void write(QPainter& painter, QPoint place, int pixels, const QString& text)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.drawText(place, text);
}

const QStringList paragraph{
    u"Every run writes into a new results folder"_s, u"and a run that fails leaves nothing behind"_s,
    u"Your originals are never changed at all"_s, u"Closing the window leaves the program running"_s};

/// Sixteen lines of the paragraph, over and over, in letters of that size.
QImage pageOfLines(int pixels)
{
    return drawn({1240, 1754}, [&](QPainter& painter) {
        for (int index = 0; index < 16; ++index)
            write(painter, {120, 300 + 2 * pixels * index}, pixels, paragraph[index % paragraph.size()]);
    });
}

TEST(TextRecognition, ReadsAPhotographedPageAsAFlatOne)
{
    // Seen at a steep angle, under a lamp, the lines of the page are read word for word only once it is straightened.
    const QPolygonF corners{{{600, 120}, {1110, 150}, {1440, 1200}, {240, 1160}}};
    for (const int pixels : {20, 22}) {
        const QImage photo = lamplit(photographed(pageOfLines(pixels), {1680, 1260}, corners), {120, 115, 110});
        const QStringList lines = textIn(photo).split(u'\n');
        const auto exact = std::ranges::count_if(lines, [](const QString& line) { return paragraph.contains(line); });
        EXPECT_GE(exact, 8) << pixels << " px: " << lines.join(u" | ").toStdString();
    }
}

} // namespace
} // namespace parvalo
