/*
 * Loads installed sample pictures and arranges faces from a NumPy file in a grid. The faces are
 * decoded once, on first use, and kept for the rest of the program; group draws them at the
 * squares that placeInGroup computes, so a test can ask the same function where to expect each
 * one. A missing file is recorded as a test failure but doesn't stop the caller.
 */
#include "support/SamplePictures.h"

#include "platform/base/Literals.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

namespace parvalo::SamplePictures {
namespace {

constexpr int columns = 4;
constexpr int faceEdge = 25;
constexpr int faceCount = 100;

QString pathOf(QStringView fileName)
{
    const QString path = u"%1/%2"_s.arg(QString::fromUtf8(SAMPLE_PICTURES), fileName);
    if (!QFile::exists(path))
        ADD_FAILURE() << "Install python3-skimage, which has " << fileName.toString().toStdString();
    return path;
}

/// The set is a NumPy file of 200 pictures of 25 × 25 shades from 0 to 1, as little-endian doubles: the faces, then
/// as many pieces of their backgrounds.
const QList<QImage>& faces()
{
    // A failed read is kept as well: the list then stays empty and the file isn't tried again.
    static const QList<QImage> all = [] {
        QFile file(pathOf(u"lfw_subset.npy"));
        QList<QImage> pictures;
        if (!file.open(QIODevice::ReadOnly))
            return pictures;
        const QByteArray bytes = file.readAll();
        // The data follows 10 fixed bytes and a header whose length is in bytes 8 and 9, low byte
        // first. With 118 and 0 there, the shades start at 10 + 118 = 128.
        const qsizetype headerLength = 10 + quint8(bytes[8]) + (quint8(bytes[9]) << 8);
        const auto* shades = reinterpret_cast<const double*>(bytes.constData() + headerLength);
        for (int index = 0; index < faceCount; ++index) {
            QImage picture(faceEdge, faceEdge, QImage::Format_Grayscale8);
            for (int y = 0; y < faceEdge; ++y) {
                // Shades lie row by row, 625 to a face, so face 1 starts at shade 625. A shade of
                // 0.5 becomes 127.5 and rounds to 128.
                for (int x = 0; x < faceEdge; ++x)
                    picture.scanLine(y)[x] = uchar(std::lround(shades[(index * faceEdge + y) * faceEdge + x] * 255));
            }
            pictures.append(picture);
        }
        return pictures;
    }();
    return all;
}

} // namespace

QImage photo(QStringView fileName)
{
    return QImage(pathOf(fileName));
}

QImage face(int index)
{
    // An index outside the set still gives a picture of the usual size, but its pixels are unset.
    return faces().value(index, QImage(faceEdge, faceEdge, QImage::Format_Grayscale8));
}

QImage group(const QList<int>& faces, int edge)
{
    // Rounds up, so 5 faces need (5 + 3) / 4 = 2 rows, and the places left over stay grey. No
    // faces give a null picture.
    const int rows = int(faces.size() + columns - 1) / columns;
    QImage picture(columns * edge, rows * edge, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int place = 0; place < faces.size(); ++place)
        painter.drawImage(placeInGroup(place, edge), face(faces[place]));
    return picture;
}

QRect placeInGroup(int place, int edge)
{
    // Place 5 with an edge of 100 is column 1 of row 1, at (100, 100).
    return {place % columns * edge, place / columns * edge, edge, edge};
}

} // namespace parvalo::SamplePictures
