#include "Steps.h"

#include "model/OpCases.h"
#include "support/Paperwork.h"

#include <QPainter>

#include <numeric>

namespace parvalo {
namespace {

/// A page of small, closely set print in thin grey strokes, as a manual is printed.
QImage pageOfSmallPrint(QSize size, int pixels, int ink)
{
    QImage page = plainPicture(size, Qt::white);
    QPainter painter(&page);
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(QColor(ink, ink, ink));
    for (int top = 2 * pixels; top < size.height() - pixels; top += pixels * 4 / 3)
        painter.drawText(pixels, top,
                         u"Every run writes into a new results folder and leaves the originals as they are"_s);
    return page;
}

double inkShare(const QImage& picture, int darkerThan)
{
    const QImage shades = picture.convertToFormat(QImage::Format_Grayscale8);
    qsizetype ink = 0;
    for (int y = 0; y < shades.height(); ++y) {
        const uchar* row = shades.constScanLine(y);
        ink += std::count_if(row, row + shades.width(), [&](uchar shade) { return shade < darkerThan; });
    }
    return double(ink) / (shades.width() * shades.height());
}

TEST(StraightenDocument, KeepsThinStrokesOfSmallPrintDark)
{
    struct Case {
        QSize photo;
        QPolygonF corners;
        int letterPixels;
        int ink;
    };
    const Case cases[] = {
        {{1200, 900}, {{{430, 90}, {790, 110}, {1030, 860}, {170, 830}}}, 16, 70},
        {{1200, 900}, {{{430, 90}, {790, 110}, {1030, 860}, {170, 830}}}, 10, 170},
        {{1200, 900}, {{{480, 60}, {900, 170}, {820, 880}, {140, 720}}}, 14, 150},
        {{1680, 1260}, {{{600, 120}, {1110, 150}, {1440, 1200}, {240, 1160}}}, 12, 190},
    };
    for (const auto& [size, corners, pixels, ink] : cases) {
        const QImage page = pageOfSmallPrint({1240, 1754}, pixels * 2, ink);
        const QImage scan = after(lamplit(photographed(page, size, corners), {165, 160, 150}), {Step(Op::docScan)});
        const QImage flat = page.scaled(scan.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double printed = inkShare(flat, (ink + 255) / 2);
        EXPECT_GT(inkShare(scan, 128), printed / 2)
            << size.width() << " × " << size.height() << ", " << pixels << " px";
    }
}

double meanShade(const QImage& picture)
{
    const QImage shades = picture.convertToFormat(QImage::Format_Grayscale8);
    double total = 0;
    for (int y = 0; y < shades.height(); ++y) {
        const uchar* row = shades.constScanLine(y);
        total += std::accumulate(row, row + shades.width(), 0.0);
    }
    return total / (shades.width() * shades.height());
}

TEST(StraightenDocument, KeepsTheSmallPrintOfAPageThatFillsThePicture)
{
    // A page rendered or scanned to its edges has no table around it: bare paper everywhere, whose light, taken as
    // the mean of the paper, once rounded above every pixel and turned the print into white dust.
    struct Case {
        QSize page;
        int letterPixels;
        QImage::Format format;
    };
    const Case cases[] = {
        {{850, 1100}, 14, QImage::Format_Grayscale8},
        {{850, 1100}, 14, QImage::Format_RGB32},
        {{1275, 1650}, 21, QImage::Format_Grayscale8},
    };
    for (const auto& [size, pixels, format] : cases) {
        const QImage page = pageOfSmallPrint(size, pixels, 0).convertToFormat(format);
        const QImage scan = after(page, {Step(Op::docScan)});
        EXPECT_GT(inkShare(scan, 128), 0.9 * inkShare(page, 128)) << size.width() << " × " << size.height();
        EXPECT_LE(meanShade(scan), meanShade(page) + 1) << size.width() << " × " << size.height();
    }
}

TEST(StraightenDocument, GivesAPageSeenAtASlantItsOwnProportions)
{
    // Where a phone with its usual lens sees the corners of an A4 page, tilted away by 45° to 55° and turned a little;
    // the far edge comes out about half as long as the near one.
    const std::pair<QSize, QPolygonF> photos[] = {
        {{1200, 900}, {{{364, 157}, {836, 157}, {1106, 743}, {94, 743}}}},
        {{1440, 1080}, {{{452, 113}, {1044, 154}, {1305, 967}, {82, 881}}}},
        {{1680, 1260}, {{{489, 291}, {1126, 236}, {1578, 901}, {160, 1024}}}},
    };
    const QImage page = pageOfSmallPrint({1240, 1754}, 32, 40);
    for (const auto& [size, corners] : photos) {
        const QImage scan = after(photographed(page, size, corners), {Step(Op::docScan)});
        EXPECT_NEAR(double(scan.height()) / scan.width(), std::sqrt(2), 0.1) << size.width() << " × " << size.height();
        EXPECT_GE(scan.width(), QLineF(corners[3], corners[2]).length() - 3);
    }
}

} // namespace
} // namespace parvalo
