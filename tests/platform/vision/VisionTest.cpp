/*
 * Runs the text, face, barcode and page outline finders on whole pictures, drawn here or taken
 * from sample photographs. Most scenes are put together from known pieces at known places, so the
 * expected texts, counts and corners follow from how the scene was made. Photographs without text
 * or faces check that nothing is found where nothing is. Sizes are asserted before results are
 * indexed, so that a poor reading ends the test with a message instead of reaching past the end of
 * a list.
 */
#include "support/Pictures.h"

#include "platform/vision/Barcodes.h"
#include "platform/vision/DocumentOutline.h"
#include "platform/vision/Faces.h"
#include "platform/vision/TextRecognition.h"

#include <QPainter>

#include <future>

namespace parvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList linesIn(const QImage& picture)
{
    QStringList texts;
    for (const Vision::TextLine& line : Vision::recogniseText(Image(picture)))
        texts.append(line.text);
    return texts;
}

QImage collage(QImage background, const QImage& piece, const QList<QPoint>& places)
{
    // QPainter can't draw on images with a colour table, so the background is first given a format
    // it can. The background comes by value, which leaves the caller's picture as it was.
    background.convertTo(QImage::Format_RGB32);
    QPainter painter(&background);
    for (const QPoint place : places)
        painter.drawImage(place, piece);
    return background;
}

TEST(TextRecognition, GivesLinesAndWordsWithTheirBoxes)
{
    const QImage picture = pictureOfText({u"Invoice number 2041"_s});
    const auto lines = Vision::recogniseText(Image(picture));
    ASSERT_EQ(lines.size(), 1);
    ASSERT_EQ(lines[0].words.size(), 3);
    // start is the word's offset in the line's text: "Invoice number " takes 15 characters, so the
    // third word starts at 15.
    EXPECT_EQ(lines[0].text.sliced(lines[0].words[2].start), u"2041"_s);

    // The expected box comes from the dark pixels themselves, so it holds whatever font drew the
    // text. The distances add the errors across and down.
    const QRect ink = areaWhere(picture, [](const QColor& colour) { return colour.lightness() < 128; });
    EXPECT_LT((lines[0].box.topLeft() - ink.topLeft()).manhattanLength(), 4);
    EXPECT_LT((lines[0].words[2].box.bottomRight() - ink.bottomRight()).manhattanLength(), 5);
}

TEST(TextRecognition, CopesWithDarkScreensShadowsAndTransparency)
{
    const QStringList lines{u"The quick brown fox"_s, u"jumps over the lazy dog"_s};
    const QImage plain = pictureOfText(lines);
    QImage dark = plain;
    dark.invertPixels();
    QImage whiteOnNothing = plainPicture(plain.size(), Qt::white);
    // The inverted picture serves as a mask: its white letters become opaque and its black paper
    // transparent. The colour is white throughout, so the text exists in the transparency alone.
    whiteOnNothing.setAlphaChannel(dark);
    QImage shaded = plain;
    QLinearGradient shadow(0, 0, 400, 0);
    // At the left edge the shadow takes white paper down to 255 - 190 = 65, and it fades to
    // nothing at x = 400.
    shadow.setStops({{0, QColor(0, 0, 0, 190)}, {1, Qt::transparent}});
    QPainter(&shaded).fillRect(shaded.rect(), shadow);

    for (const QImage& picture : {dark, whiteOnNothing, shaded, plain.scaledToWidth(300, Qt::SmoothTransformation)})
        EXPECT_EQ(linesIn(picture), lines);
}

TEST(TextRecognition, KeepsTheSureWordsOfALineWithAMisreadBullet)
{
    // A bullet read as a smudge makes the recogniser doubt the words beside it: here "first", then "second".
    for (const auto& [family, scale] :
         {std::pair(u"Inter"_s, 0.6), {u"Noto Sans"_s, 0.8}, {u"Inter"_s, 1.0}, {u"Noto Sans"_s, 1.5}}) {
        const QStringList lines = linesIn(pageWithBullets(family, scale));
        ASSERT_EQ(lines.size(), 4) << lines.join(u" | ").toStdString();
        // The line without a bullet must be exact; the bulleted ones are checked by their endings,
        // since what the bullet itself is read as may vary.
        EXPECT_EQ(lines[1], u"This page lists the results of the quarter."_s);
        EXPECT_TRUE(lines[2].endsWith(u"first item"_s) && lines[3].endsWith(u"second item"_s)) << family.toStdString();
    }
}

TEST(TextRecognition, ReadsNothingIntoPhotographs)
{
    // The picture of a single pixel is the smallest there can be, and it too must give an empty
    // list.
    for (const QImage& picture : {QImage(photo(u"grass")), QImage(photo(u"coffee")), plainPicture({1, 1}, Qt::white)})
        EXPECT_THAT(linesIn(picture), IsEmpty());
}

TEST(Faces, FindsLargeAndSmallOnesAndNothingElse)
{
    const QImage portrait(photo(u"astronaut"));
    const auto alone = Vision::faces(Image(portrait));
    ASSERT_EQ(alone.size(), 1);
    EXPECT_TRUE(alone[0].contains(QRectF(200, 90, 50, 60)));

    const QImage table = QImage(photo(u"coffee")).scaledToWidth(2400, Qt::SmoothTransformation);
    const QImage small = portrait.scaledToWidth(220, Qt::SmoothTransformation);
    // With no face found in the table alone, the three below can come only from the pasted
    // portraits. The last one, 220 wide at x = 2180, ends exactly at the right edge of 2400.
    EXPECT_THAT(Vision::faces(Image(table)), IsEmpty());
    EXPECT_EQ(Vision::faces(Image(collage(table, small, {{0, 0}, {1100, 750}, {2180, 1380}}))).size(), 3);
}

TEST(Faces, AreTheSameWhenSeveralPicturesAreLookedAtOnce)
{
    // Each look has a network and classifiers of its own, which OpenCV does not let threads share.
    const Image portrait(QImage(photo(u"astronaut")));
    const QList<QRectF> alone = Vision::faces(portrait);
    std::vector<std::future<QList<QRectF>>> together;
    // Without std::launch::async the library may put each call off until get(), and the looks
    // would then run one after another.
    for (int picture = 0; picture < 3; ++picture)
        together.push_back(std::async(std::launch::async, [&] { return Vision::faces(portrait); }));
    for (auto& faces : together)
        EXPECT_EQ(faces.get(), alone);
}

TEST(Barcodes, ListsEachCopyOfACodeOnce)
{
    const QImage paper = plainPicture({1200, 900}, Qt::white);
    const QImage qr = Vision::enlargedCode(Vision::qrCode(u"café ☕"_s), 3, {5, 5});
    const QImage bars = Vision::enlargedCode(Vision::code128(u"SKU-1"_s), 0, {3, 3});
    const auto read = [](const QImage& picture) { return Vision::barcodes(Image(picture)); };

    EXPECT_THAT(read(collage(paper, qr, {{50, 50}, {700, 500}})), ElementsAre(u"café ☕"_s, u"café ☕"_s));
    // Two copies share a left edge and two share a top edge, so neither may be taken for a repeat
    // of the other.
    EXPECT_EQ(read(collage(paper, bars, {{50, 50}, {50, 400}, {700, 50}})), QStringList(3, u"SKU-1"_s));
    EXPECT_THAT(read(collage(collage(paper, qr, {{0, 0}}), bars, {{500, 500}})), ElementsAre(u"café ☕"_s, u"SKU-1"_s));
    for (const int degrees : {8, 90, 180}) {
        // Turning by 8 degrees leaves transparent corners around the bars, which show the white
        // paper once drawn on it.
        QImage turned =
            collage(paper, bars.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation), {{99, 99}});
        EXPECT_THAT(read(turned), ElementsAre(u"SKU-1"_s)) << degrees;
        turned.invertPixels();
        EXPECT_THAT(read(turned), ElementsAre(u"SKU-1"_s)) << degrees;
    }
}

TEST(DocumentOutline, FindsTheCornersOfAPageOnManyBackgrounds)
{
    const QImage page = pictureOfText(QStringList(14, u"The quick brown fox jumps over it"_s), {560, 800});
    const QPolygonF outlines[] = {
        {{{380, 90}, {900, 160}, {860, 830}, {250, 760}}},
        {{{300, 200}, {760, 60}, {1020, 720}, {480, 860}}},
    };
    const QImage backgrounds[] = {QImage(photo(u"grass")), QImage(photo(u"coffee")),
                                  plainPicture({9, 9}, {225, 220, 210})};
    for (const QImage& background : backgrounds) {
        for (const QPolygonF& corners : outlines) {
            // scaled() ignores the proportions by default, so every background becomes exactly
            // 1200 by 900 and the same corners fit them all; the tiny plain one becomes an even
            // surface.
            QImage scene = background.scaled(1200, 900).convertToFormat(QImage::Format_RGB32);
            QTransform perspective;
            // A polygon made from a rectangle repeats its first point as a fifth, and quadToQuad
            // takes exactly four. Both quadrilaterals run clockwise from the top left, which is
            // also the order the found corners are compared in.
            QTransform::quadToQuad(QPolygonF(QRectF(page.rect())).first(4), corners, perspective);
            QPainter painter(&scene);
            painter.setTransform(perspective);
            painter.drawImage(0, 0, page);
            painter.end();

            const auto found = Vision::documentOutline(Image(scene));
            ASSERT_TRUE(found);
            EXPECT_GT(found->confidence, 0.5);
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_LT(QLineF(found->corners[corner], corners[corner]).length(), 6) << background.width();
        }
    }
}

} // namespace
} // namespace parvalo
