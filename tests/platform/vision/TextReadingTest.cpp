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

QImage pageOfParagraphs()
{
    return drawn({1240, 1754}, [](QPainter& painter) {
        const QStringList lines{
            u"Every run writes into a new results folder"_s, u"and a run that fails leaves nothing behind"_s,
            u"Your originals are never changed at all"_s, u"Closing the window leaves the program running"_s};
        write(painter, {120, 200}, 64, u"Getting started"_s);
        for (int index = 0; index < lines.size(); ++index)
            write(painter, {120, 340 + 90 * index}, 44, lines[index]);
    });
}

TEST(TextRecognition, ReadsEveryLineThatSomeWayOfLookingFinds)
{
    struct Case {
        const char* what;
        QImage picture;
        QStringList expected;
    };
    const Case cases[] = {
        {"bullets at full size", pageWithBullets(u"Inter"_s, 1), {u"first item"_s, u"second item"_s}},
        {"bullets enlarged", pageWithBullets(u"Noto Sans"_s, 1.5), {u"first item"_s, u"second item"_s}},
        {"a page in perspective",
         photographed(pageOfParagraphs(), {1200, 900}, {{{420, 80}, {800, 100}, {1060, 860}, {150, 830}}}),
         {u"Getting started"_s, u"never changed"_s, u"leaves the program running"_s}},
    };
    for (const auto& [what, picture, expected] : cases) {
        const QString text = textIn(picture);
        for (const QString& words : expected)
            EXPECT_TRUE(text.contains(words, Qt::CaseInsensitive)) << what << ": " << text.toStdString();
    }
}

} // namespace
} // namespace parvalo
