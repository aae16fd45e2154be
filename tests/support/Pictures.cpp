/*
 * Draws simple pictures, saves and measures them, and prints Qt's values in the messages of failed
 * tests. The drawing functions start from plainPicture and paint over it. Failures to save or
 * convert are recorded as test expectations, so the calling test goes on with whatever came back.
 */
#include "support/Pictures.h"

#include <QPainter>

// GoogleTest finds these printers by the namespace of the argument's type. Qt's types are in the
// global one, so inside parvalo they would go unnoticed.
void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " × " << size.height();
}

void PrintTo(const QRect& area, std::ostream* out)
{
    PrintTo(area.size(), out);
    *out << " at " << area.x() << ", " << area.y();
}

void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name(QColor::HexArgb);
}

namespace parvalo {

QString photo(QStringView name)
{
    return u"%1/%2.jpg"_s.arg(QString::fromUtf8(PHOTOS_FOLDER), name);
}

QImage plainPicture(QSize size, const QColor& colour)
{
    // RGB32 ignores alpha, so a translucent colour needs the other format to keep it.
    QImage picture(size, colour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

QImage quarteredPicture(QSize size)
{
    QImage picture = plainPicture(size, Qt::yellow);
    QPainter painter(&picture);
    // Each rectangle covers part of the ones before, so the order decides the colours. With an odd
    // size the right and bottom quarters get the extra pixel: a width of 5 splits into 2 and 3.
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::blue);
    painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::green);
    painter.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
    return picture;
}

QImage pictureOfText(const QStringList& lines, QSize size)
{
    QImage picture = plainPicture(size, Qt::white);
    QPainter painter(&picture);
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(28);
    painter.setFont(font);
    // Baselines lie 50 pixels apart from 70 on, so the default height of 300 holds five lines, the
    // last at 270.
    for (int index = 0; index < lines.size(); ++index)
        painter.drawText(40, 70 + 50 * index, lines[index]);
    return picture;
}

QImage pageWithBullets(const QString& family, double scale)
{
    QImage page = plainPicture({1020, 1320}, Qt::white);
    QPainter painter(&page);
    // Positions and letters scale but the page doesn't: at 2 the heading starts at (120, 200), and
    // a large scale pushes text off the page.
    painter.scale(scale, scale);
    QFont font(family);
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(60, 100, u"Quarterly Report"_s);
    font.setPixelSize(20);
    font.setBold(false);
    // The painter keeps its own copy of the font, so a changed one has to be set again.
    painter.setFont(font);
    painter.drawText(60, 160, u"This page lists the results of the quarter."_s);
    painter.drawText(80, 210, u"• first item"_s);
    painter.drawText(80, 250, u"• second item"_s);
    return page;
}

QString savedPng(const Scratch& scratch, const QImage& picture, const QString& name)
{
    EXPECT_TRUE(picture.save(scratch.file(name), "png"));
    return scratch.file(name);
}

QByteArray magick(const QStringList& arguments)
{
    const ProgramResult result = runProgram(u"convert"_s, arguments);
    EXPECT_EQ(result.status, 0) << result.errors.constData();
    return result.output;
}

QRect areaWhere(const QImage& picture, const std::function<bool(const QColor&)>& test)
{
    // Uniting a null rectangle with another gives the other, so the first match starts the area,
    // and without a match it stays null. Matches at (2, 3) and (5, 3) give 4 × 1 pixels at (2, 3).
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixelColor(x, y)))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace parvalo
