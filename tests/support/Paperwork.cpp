/*
 * Builds small PDFs as bytes and pictures of paper as if photographed or scanned. The PDFs are
 * assembled from text operators and page entries that testPdf numbers and joins into a file. The
 * pictures start from a plain background, on which a painter draws the page through a transform.
 * Nothing is shared between calls, so the results can be fed into one another, such as a
 * photographed page into lamplit.
 */
#include "support/Paperwork.h"

#include "support/PdfFixtures.h"
#include "support/Pictures.h"

#include <QPainter>

namespace parvalo {
namespace {
const QByteArray letterSize = "/MediaBox [0 0 612 792]";
}

QByteArray reportPdf(int pages)
{
    QList<TestPage> all;
    for (int page = 1; page <= pages; ++page) {
        QByteArray content = pdfText("Report, page " + QByteArray::number(page), 60, 700, 40);
        for (int line = 0; line < 16; ++line) {
            const bool isSecret = page % 3 == 1 && line % 8 == 2;
            content += pdfText(isSecret ? "Confidential: the figures of the third quarter follow."
                                        : "The harbour was quiet that morning, and the boats lay still.",
                               60, 640 - line * 26, 17);
        }
        all.append({content, letterSize});
    }
    return testPdf(all);
}

QByteArray formPdf()
{
    const auto widget = [](const QByteArray& rect, const QByteArray& entries) -> QByteArray {
        return "<< /Type /Annot /Subtype /Widget /F 4 /Rect [" + rect + "] " + entries + " >>";
    };
    // The same three objects are the page's annotations and the form's fields, so this list has to
    // agree with the numbers given below, which stay within the 10 to 99 that testPdf leaves free.
    const QByteArray fields = "[11 0 R 12 0 R 13 0 R]";
    return testPdf({{pdfText("Membership", 60, 700, 30), letterSize + " /Annots " + fields}},
                   "/AcroForm << /DA (/Helv 0 Tf 0 g) /Fields " + fields + " >>",
                   {{11, widget("60 640 400 664", "/FT /Tx /T (name) /TU (Full name)")},
                    {12, widget("60 600 78 618", "/FT /Btn /T (news) /TU (Newsletter)")},
                    {13, widget("60 550 400 574", "/FT /Ch /Ff 131072 /T (land) /TU (Country) /V (France) "
                                                  "/Opt [(France) (Germany)]")}});
}

QImage photoOfSheet()
{
    const QImage sheet = pictureOfText({u"Invoice number 42"_s, u"Paid with thanks"_s}, {700, 900});
    QImage photo = plainPicture({1200, 1400}, QColor(70, 50, 40));
    QTransform askew;
    // A polygon made from a rectangle repeats its first point to close itself, and quadToQuad
    // takes exactly four. Both quads run clockwise from the top left; another order would mirror
    // or twist the sheet.
    QTransform::quadToQuad(QPolygonF(QRectF(sheet.rect())).first(4),
                           QPolygonF({{300, 180}, {1020, 260}, {950, 1250}, {140, 1130}}), askew);
    QPainter painter(&photo);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setTransform(askew);
    painter.drawImage(0, 0, sheet);
    return photo;
}

QImage photographed(const QImage& page, QSize size, const QPolygonF& corners)
{
    // The width follows from the page's proportions. Corners between y = 180 and y = 1250 give a
    // page 1070 pixels high, so the transform below has little shrinking left to do.
    const QImage small = page.scaledToHeight(qRound(corners.boundingRect().height()), Qt::SmoothTransformation);
    QImage scene = plainPicture(size, QColor(48, 43, 40));
    QTransform perspective;
    QTransform::quadToQuad(QPolygonF(QRectF(small.rect())).first(4), corners, perspective);
    QPainter painter(&scene);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setTransform(perspective);
    painter.drawImage(0, 0, small);
    return scene;
}

QTransform turning(QSize size, double degrees)
{
    const QPointF middle = QRectF(QPointF(), QSizeF(size)).center();
    // Qt applies the leftmost factor first: the middle goes to the origin, the page turns there,
    // and the middle goes back. For a size of 100 × 200 and 90 degrees, (0, 0) becomes (-50,
    // -100), then (100, -50), and lands at (150, 50).
    return QTransform::fromTranslate(-middle.x(), -middle.y()) * QTransform().rotate(degrees)
           * QTransform::fromTranslate(middle.x(), middle.y());
}

QImage turned(const QImage& page, double degrees)
{
    QImage picture = plainPicture(page.size(), Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setTransform(turning(page.size(), degrees));
    painter.drawImage(0, 0, page);
    return picture;
}

QImage lamplit(QImage scene, const QColor& farthest)
{
    QPainter painter(&scene);
    QLinearGradient lamplight(0, 0, scene.width(), scene.height());
    lamplight.setStops({{0, QColor(250, 245, 235)}, {1, farthest}});
    // Multiplying scales each channel by the light's share of 255, so white paper takes on the
    // lamp's colour while black print stays black.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(scene.rect(), lamplight);
    return scene;
}

} // namespace parvalo
