/*
 * Runs picture steps on sample photos and drawn scenes, then checks pixels, recognised text and
 * code sizes in what comes out. Tests of whole steps go through after(), which saves the picture
 * to a scratch folder as PNG and lets the engine prepare it, so a comparison with after(picture,
 * {}) leaves out what saving and loading alone may change. Others call Sight, DocScan, Vision or
 * Engine directly for boxes, sizes or text. For codes, drawnCode() writes a text file, runs it as
 * a text job and loads the PNG, which can then be read back. Refusals are compared by their
 * message through problemOf().
 */
#include "Steps.h"

#include "model/OpCases.h"
#include "platform/vision/Barcodes.h"
#include "platform/vision/TextRecognition.h"
#include "processors/image/Code.h"
#include "processors/image/DocScan.h"
#include "processors/image/Recognise.h"
#include "processors/image/Sight.h"
#include "support/Paperwork.h"
#include "support/SamplePictures.h"

#include <QPainter>

namespace parvalo {
namespace {

using testing::ElementsAre;

// Reads with the same engine that the app's read step uses, so a redacted word counts as gone when
// that reader can no longer make it out.
QString textIn(const QImage& picture)
{
    return Engine::recognise(Image(picture), Op::read);
}

TEST(RemoveBackground, KeepsTheSubjectAndNothingOfTheRest)
{
    // Points on the subject must keep their exact colour, not just their opacity. Points off it
    // must be transparent with the colour cleared to zero too, so nothing of the old background
    // stays in hidden channels.
    const QImage portrait(photo(u"astronaut"));
    const QImage result = after(portrait, {Step(Op::cutout)});
    for (const QPoint subject : {QPoint(225, 120), QPoint(200, 330)})
        EXPECT_EQ(result.pixelColor(subject), portrait.pixelColor(subject));
    for (const QPoint background : {QPoint(40, 40), QPoint(480, 60)})
        EXPECT_EQ(result.pixelColor(background), QColor(0, 0, 0, 0));
    // A picture without a subject has to fail with a message. Returning a fully transparent
    // picture would look like a success.
    for (const QImage& texture :
         {QImage(photo(u"grass")), plainPicture({300, 200}, Qt::white), plainPicture({300, 200}, Qt::blue)})
        EXPECT_EQ(problemOf([&] { after(texture, {Step(Op::cutout)}); }), u"No foreground subject found."_s);
}

TEST(RemoveBackground, DropsWhatShowsOfTheBackgroundButKeepsWhiskers)
{
    struct Photo {
        QStringView name;
        // Points that must end fully transparent; the kept ones may be partly so, since fine hair
        // and edges blend, but need an alpha above 160 of 255.
        QList<QPoint> gone;
        QList<QPoint> kept;
    };
    const Photo photos[] = {
        {u"astronaut", {{10, 260}, {20, 300}, {12, 340}}, {{60, 300}}}, // The flag beside her, and her sleeve.
        {u"chelsea", {{430, 30}, {440, 150}}, {{89, 213}, {134, 246}, {200, 100}}}, // Whiskers over her chest fur.
    };
    for (const Photo& photo : photos) {
        // The namespace is spelled out because the loop variable photo hides the function of that
        // name.
        const QImage result = after(QImage(parvalo::photo(photo.name)), {Step(Op::cutout)});
        for (const QPoint point : photo.gone)
            EXPECT_EQ(result.pixelColor(point).alpha(), 0) << photo.name.toString() << point.x() << ',' << point.y();
        for (const QPoint point : photo.kept)
            EXPECT_GT(result.pixelColor(point).alpha(), 160) << photo.name.toString() << point.x() << ',' << point.y();
    }
}

TEST(BlurFaces, PixelatesTheGrownBoxAndNothingElse)
{
    const QImage portrait(photo(u"astronaut"));
    // The box comes from the same detector that the step relies on, so this test checks what is
    // done with a face, not where it is found.
    const QRectF face = Sight::faces(Image(portrait)).value(0);
    // Each side grows by a share of the box: a face of 100 by 120 gains 18 left and right and 30
    // above and below, making 136 by 180. toAlignedRect() then rounds outwards, so partly covered
    // pixels belong to the area.
    const double across = face.width() * 0.18, down = face.height() * 0.25;
    const QRect area = face.adjusted(-across, -down, across, down).toAlignedRect();

    QImage expected = after(portrait, {});
    // The area is cut from the whole picture pixelated at the same size. Equality therefore also
    // demands that the blocks in the face lie on the grid of the whole picture, not on one that
    // starts at the face.
    QPainter(&expected).drawImage(area, after(portrait, {{Op::pixelate, 24}}), area);
    EXPECT_EQ(after(portrait, {{Op::blurFaces, 24}}), expected);

    // Unlike the cutout, this step accepts a picture with nothing to find and leaves it as it was.
    const QImage cup(photo(u"coffee"));
    EXPECT_EQ(after(cup, {Step(Op::blurFaces)}), after(cup, {}));
}

/// The share of the pixels in the area that differ between the pictures.
double changedShare(const QImage& before, const QImage& after, const QRect& area)
{
    // Pixels count as changed on any difference, however small. The area must lie inside both
    // pictures; bottom() and right() are its last row and column, hence the <= in the loops. In a
    // 10 by 10 area with 80 changed pixels the share is 0.8.
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    return double(changed) / (area.width() * area.height());
}

TEST(BlurFaces, CoversEveryFaceOfAGroupInGreyAtEverySize)
{
    // Faces that the face network alone is unsure of, cropped close and next to each other.
    const QList<int> people{5, 9, 10, 13, 16, 19, 20, 22, 23, 28, 29, 44};
    for (const int edge : {60, 120, 240}) {
        const QImage group = SamplePictures::group(people, edge);
        const QImage blurred = after(group, {Step(Op::blurFaces)});
        // A fifth is cut from each side of the place, 12 pixels at edge 60 and 48 at edge 240, so
        // hair and background near the border don't weigh in. Over 80% of what remains must have
        // changed.
        for (int place = 0; place < people.size(); ++place) {
            const QRect middle =
                SamplePictures::placeInGroup(place, edge).adjusted(edge / 5, edge / 5, -edge / 5, -edge / 5);
            EXPECT_GT(changedShare(group, blurred, middle), 0.8) << "face " << people[place] << " at " << edge;
        }
    }
}

TEST(BlurFaces, CoversFacesOfAGroupThatTheNetworkNeverProposes)
{
    // A face tilted behind glasses, one cropped close beside a blurred one, and a faint one cropped close and tilted,
    // among their neighbours.
    struct Case {
        QList<int> people;
        // An index into people, not a person's number: place 4 of the faint group is person 32,
        // and place 2 is person 30.
        int place;
        int edge;
    };
    const QList<int> tilted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const QList<int> faint{28, 29, 30, 31, 32, 33, 34, 35};
    const Case cases[] = {{tilted, 4, 120}, {tilted, 4, 240}, {faint, 4, 240}, {faint, 2, 120}};
    for (const auto& [people, place, edge] : cases) {
        const QImage group = SamplePictures::group(people, edge);
        const QRect middle =
            SamplePictures::placeInGroup(place, edge).adjusted(edge / 5, edge / 5, -edge / 5, -edge / 5);
        EXPECT_GT(changedShare(group, after(group, {Step(Op::blurFaces)}), middle), 0.8)
            << "face " << people[place] << " at " << edge;
    }
}

TEST(BlurFaces, LeavesAnimalsLampsAndCoinsAlone)
{
    // Shapes that are round or have eyes may pass for faces. One false find would change pixels
    // and break the equality with the untouched picture.
    for (const char* name : {"chelsea.png", "motorcycle_left.png", "motorcycle_right.png", "coins.png"}) {
        const QImage photo = SamplePictures::photo(QString::fromUtf8(name));
        EXPECT_EQ(after(photo, {Step(Op::blurFaces)}), after(photo, {})) << name;
    }
}

TEST(BlurFaces, HidesALargeFaceInBlocksOfAnEighthOfIt)
{
    const QImage portrait = QImage(photo(u"astronaut")).scaledToWidth(1200, Qt::SmoothTransformation);
    const QRectF face = Sight::faces(Image(portrait)).value(0);
    // An eighth of more than 240 is more than 30 pixels, well above the 4 asked for below, so the
    // two block sizes can't be confused. If no face were found, the default box has height 0 and
    // the test stops here.
    ASSERT_GT(face.height(), 240);
    const QImage blurred = after(portrait, {{Op::blurFaces, 4}});
    // Walks along the middle row of the face and counts colour changes. Blocks an eighth of the
    // face wide give at most 8, plus one when the grid starts inside the face, while blocks of 4
    // pixels would give dozens. Neighbours of equal colour merge, so the count can only be an
    // upper limit.
    int blocks = 1;
    const int y = int(face.center().y());
    for (int x = int(face.left()) + 1; x < int(face.right()); ++x)
        blocks += blurred.pixel(x, y) != blurred.pixel(x - 1, y);
    EXPECT_LE(blocks, 9);
    EXPECT_GT(changedShare(portrait, blurred, face.toRect()), 0.9);
}

TEST(Frame, PadsEverySideAndRoundsCornersByTheShorterSide)
{
    const Image screenshot = Image::filled({1000, 800}, whitePixel);
    EXPECT_EQ(Sight::frame(screenshot, 0).size(), QSize(1000, 800));

    const QImage framed = Sight::frame(screenshot, 60).toQImage();
    ASSERT_EQ(framed.size(), QSize(1120, 920));
    // The picture starts at (60, 60). With radius 20 the corner's centre is (80, 80), and (63, 63)
    // lies 24 away, so it is cut off. With radius 6 the centre is (66, 66), and the point at
    // distance 4.2 would be inside. The next point is past the curve on the top edge, then come
    // the middle and both side borders.
    const std::pair<QPoint, bool> cases[] = {
        {{63, 63}, false}, // Outside a corner of radius 20, inside one of 6.
        {{60 + 25, 61}, true}, {{560, 460}, true}, {{30, 460}, false}, {{1090, 460}, false},
    };
    for (const auto& [point, isPicture] : cases)
        EXPECT_EQ(framed.pixelColor(point) == QColor(Qt::white), isPicture) << point.x() << "," << point.y();
}

TEST(Frame, RefusesAHugeCanvas)
{
    // The picture has 81 million pixels, and padding of 100 on each side would make it 9200 by
    // 9200, or 84.64 million.
    EXPECT_EQ(problemOf([] {
                  Sight::frame(Image::filled({9000, 9000}, whitePixel), 100);
              }),
              u"That would make the image too large."_s);
}

TEST(Find, CoversWholeWordsOrElseTheLine)
{
    // The number after each word is where it starts in the line's text, which is how a match is
    // traced to words. The last word has no box, as a recogniser may fail to place one.
    const QRectF whole(0, 0, 300, 10), first(0, 0, 20, 10), second(30, 0, 40, 10), third(80, 0, 20, 10);
    const QList<Vision::TextLine> lines{
        {u"ID aaa Id l’an"_s,
         whole,
         {{u"ID"_s, first, 0}, {u"aaa"_s, second, 3}, {u"Id"_s, third, 7}, {u"l’an"_s, {}, 10}}}};
    EXPECT_THAT(Sight::find(u"id"_s, lines), ElementsAre(first, third));
    // The query fits twice into "aaa", at 3 and at 4, yet the word is reported once.
    EXPECT_THAT(Sight::find(u"aa"_s, lines), ElementsAre(second));
    // A match over a space joins the boxes of the words it touches, here into x 30 to 100.
    EXPECT_THAT(Sight::find(u"a i"_s, lines), ElementsAre(second | third));
    // A straight apostrophe finds the curly one. The match touches the word without a box, so the
    // whole line is covered rather than leaving part of the match in view.
    EXPECT_THAT(Sight::find(u"d l'a"_s, lines), ElementsAre(whole));
    EXPECT_THAT(Sight::find(u"card"_s, lines), ElementsAre());
}

TEST(RedactImageText, LeavesTheWordUnreadableAndTheRestAlone)
{
    const QImage picture = pictureOfText({u"The secret plan is ready"_s, u"Keep it SECRET until Monday"_s});
    EXPECT_EQ(Sight::find(u"secret"_s, Image(picture)).size(), 2);

    const QString left = textIn(after(picture, {{Op::redactImage, u"Secret"_s}}));
    EXPECT_FALSE(left.contains(u"secret", Qt::CaseInsensitive)) << left;
    // Finding the neighbouring words proves that the picture was still readable; without this, a
    // picture blacked out altogether would pass the check above.
    EXPECT_TRUE(left.contains(u"plan is ready") && left.contains(u"Monday")) << left;
    EXPECT_EQ(after(picture, {{Op::redactImage, u"absent"_s}}), after(picture, {}));
}

TEST(RedactImageText, CoversAWordOnLinesLaidAslant)
{
    // Turned some degrees, the lines run into each other for the recogniser until they are turned level.
    const QImage picture = turned(pictureOfText({u"The secret plan for the new office is ready for you now"_s,
                                                 u"Keep it SECRET until the board meets next Monday"_s},
                                                {900, 260}),
                                  5);
    const QString left = textIn(after(picture, {{Op::redactImage, u"Secret"_s}}));
    EXPECT_FALSE(left.contains(u"secret", Qt::CaseInsensitive)) << left;
    EXPECT_TRUE(left.contains(u"new office") && left.contains(u"next Monday")) << left;
}

TEST(RedactImageText, FindsAWordThatADictionaryWouldCorrect)
{
    // The digit 1 stands in for a letter. A recogniser that corrects words by a dictionary would
    // return "hello", and the search for the text as drawn would find nothing.
    EXPECT_FALSE(Sight::find(u"he1lo"_s, Image(pictureOfText({u"Ask he1lo for the wor1d file"_s}))).isEmpty());
}

TEST(StraightenDocument, SquaresATiltedPageAndWhitensIt)
{
    const QStringList lines{u"Minutes of the meeting"_s, u"Everyone agreed on lunch"_s};
    QImage scene = QImage(photo(u"coffee")).scaled(1200, 900);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Turned by 14 degrees about this point, the page spans roughly x 290 to 916 and y 60 to 816,
    // so all four corners lie inside the scene.
    painter.translate(450, 60);
    painter.rotate(14);
    painter.drawImage(0, 0, pictureOfText(lines, {480, 660}));
    // The light has to fall across the scene from left to right, not along the turned page.
    painter.resetTransform();
    QLinearGradient lamplight(0, 0, 1200, 0);
    lamplight.setStops({{0, QColor(150, 140, 125)}, {1, QColor(250, 240, 220)}});
    // Multiplying dims white paper to the colour of the light, about 176 in red at the first bare
    // point checked below and 218 at the second. One brightness factor for the page could not
    // whiten both.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(scene.rect(), lamplight);
    painter.end();

    const QImage page = after(scene, {Step(Op::docScan)});
    EXPECT_NEAR(page.width(), 480, 6);
    EXPECT_NEAR(page.height(), 660, 6);
    EXPECT_EQ(textIn(page), lines.join(u'\n'));
    for (const QPoint bare : {QPoint(20, 630), QPoint(450, 300)})
        EXPECT_THAT(page.pixelColor(bare), IsColour(QColor(Qt::white), 3));
}

TEST(StraightenDocument, LeavesOtherPhotosUncut)
{
    // Rectangles inside a page, such as a photo, a ruled box or a grey panel, must not be taken
    // for the page itself, which would crop away everything around them.
    QImage scan = pictureOfText({u"A page that fills the picture"_s}, {600, 800});
    QPainter(&scan).drawImage(QRect(60, 200, 480, 320), QImage(photo(u"coffee")));
    QImage form = plainPicture({1240, 1754}, {242, 239, 230});
    QPainter(&form).drawRect(100, 1150, 600, 450);
    QPainter(&form).fillRect(100, 200, 900, 500, QColor(225, 225, 225));
    for (const QImage& picture : {QImage(photo(u"astronaut")), QImage(photo(u"grass")), scan, form})
        EXPECT_EQ(DocScan::straighten(Image(picture)).size(), picture.size());
}

TEST(Recognise, SamplesColoursRowByRow)
{
    const auto palette = [](const QImage& picture) { return Engine::recognise(Image(picture), Op::palette); };
    // The quarters are listed left to right, then top to bottom. The next picture has three pixels
    // of one colour and yields a single line, so equal samples are merged.
    EXPECT_EQ(palette(quarteredPicture({400, 200})), u"#FF0000\n#00FF00\n#0000FF\n#FFFF00"_s);
    EXPECT_EQ(palette(plainPicture({3, 1}, {171, 205, 239})), u"#ABCDEF"_s);
    EXPECT_EQ(palette(QImage(photo(u"coffee"))).count(u'#'), 16);
}

TEST(TextOfImage, ReadsThePreparedPictureAndRunsTheLaterSteps)
{
    const Scratch scratch;
    const auto read = [&](const QImage& picture, const QList<Step>& steps) {
        return Engine::textOfImage(savedPng(scratch, picture), workflow(Job::image, steps));
    };
    const QImage mirrored = pictureOfText({u"pears and plums"_s, u"apples and figs"_s}).mirrored(true, false);
    // The text is mirrored, so it reads properly only if the flip comes before the reading.
    // Sorting and capitals then work on the recognised lines, which puts the apples first.
    EXPECT_EQ(read(mirrored, {Step(Op::flip), Step(Op::read), Step(Op::sort), Step(Op::upper)}),
              u"APPLES AND FIGS\nPEARS AND PLUMS"_s);

    const QImage blank = plainPicture({200, 200}, Qt::white);
    EXPECT_EQ(problemOf([&] { read(blank, {Step(Op::read)}); }), u"No text recognised in this image."_s);
    EXPECT_EQ(problemOf([&] { read(blank, {Step(Op::barcode)}); }), u"No readable barcode found."_s);
}

QImage drawnCode(const QString& text, const QList<Step>& steps)
{
    const Scratch scratch;
    // The result is loaded strictly as PNG, so output in another format would leave a null image.
    return QImage::fromData(Engine::code(scratch.write(u"text.txt"_s, text.toUtf8()), workflow(Job::text, steps)),
                            "png");
}

TEST(Code, ReadsBack)
{
    // Two cases sit exactly on the limits: "é" takes two UTF-8 bytes, so 900 of them make 1800,
    // and "a1" forty times makes 80 characters.
    const std::pair<Op, QString> cases[] = {
        {Op::qr, u"https://example.com/?a=1"_s}, {Op::qr, u"two\nlines, 日本語 and 🙂"_s},
        {Op::qr, u"é"_s.repeated(900)},          {Op::code128, u"SKU 0042-a~"_s},
        {Op::code128, u"a1"_s.repeated(40)},
    };
    // The blank space and line breaks put around the text must be trimmed before encoding, while
    // the line break inside the second text has to survive.
    for (const auto& [op, text] : cases)
        EXPECT_EQ(Engine::recognise(Image(drawnCode(u" \n"_s + text + u'\n', {Step(op)})), Op::barcode), text);
    EXPECT_THAT(Vision::barcodes(Image(drawnCode(u"abc"_s, {Step(Op::upper), Step(Op::qr)}))), ElementsAre(u"ABC"_s));
}

TEST(Code, HasSharpModulesInAWhiteMargin)
{
    const auto isBlack = [](const QColor& colour) { return colour == Qt::black; };
    const QImage qr = drawnCode(u"hello"_s, {Step(Op::qr)});
    // This short text fits the smallest QR code, 21 modules wide. At 10 pixels each that makes
    // 210, and margins of 60 on both sides bring it to 330.
    EXPECT_EQ(qr.size(), QSize(330, 330));
    EXPECT_EQ(areaWhere(qr, isBlack), QRect(60, 60, 210, 210));
    // An empty area means that no pixel is grey, as it would be if the modules were smoothed while
    // scaling.
    EXPECT_EQ(areaWhere(qr, [&](const QColor& colour) { return !isBlack(colour) && colour != Qt::white; }), QRect());
    // One character in Code 128 takes 11 modules each for start, character and checksum and 13 for
    // the stop, 46 in all, drawn 3 pixels wide.
    EXPECT_EQ(areaWhere(drawnCode(u"A"_s, {Step(Op::code128)}), isBlack), QRect(45, 60, 46 * 3, 32 * 4));
}

TEST(Code, RefusesTextThatDoesNotFit)
{
    // In turn: nothing left after trimming, 1801 bytes, 81 characters, a control character, and a
    // letter outside ASCII.
    const std::pair<Op, QString> cases[] = {
        {Op::qr, u" \n"_s},
        {Op::qr, u"é"_s.repeated(900) + u'x'},
        {Op::code128, u"x"_s.repeated(81)},
        {Op::code128, u"a\tb"_s},
        {Op::code128, u"é"_s},
    };
    for (const auto& [op, text] : cases) {
        EXPECT_EQ(problemOf([&] { drawnCode(text, {Step(op)}); }),
                  u"Use up to 1800 UTF-8 bytes for QR or 80 printable ASCII characters for Code 128."_s);
    }
}

} // namespace
} // namespace parvalo
