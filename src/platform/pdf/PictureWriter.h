#pragma once

#include "platform/pdf/HiddenFont.h"
#include "platform/pdf/Picture.h"

#include <QRectF>

#include <functional>

namespace parvalo::Pdf {

/// A word that can be selected and found but isn't seen. The box is in points from the page's top-left corner.
struct HiddenWord {
    QString text;
    QRectF box;
};

/// Writes a PDF whose pages are pictures. Each page leaves for the sink at once, so any number fit in memory.
class PictureWriter {
public:
    using Sink = std::function<void(QByteArrayView)>;

    explicit PictureWriter(Sink sink);

    /// The picture is stretched over a page of that size in points.
    void addPage(const Picture& picture, QSizeF size, const QList<HiddenWord>& words = {});
    void finish();

private:
    void write(QByteArrayView bytes);
    int reserve();
    void startObject(int object);
    int put(int object, const QByteArray& entries);
    int putStream(const QByteArray& entries, const QByteArray& data);
    int putDeflated(const QByteArray& data, const QByteArray& entries = {});
    int putPicture(const Picture& picture);
    QByteArray hiddenText(const QList<HiddenWord>& words, double pageHeight);
    void putFont();

    Sink m_sink;
    qint64 m_written = 0;
    QList<qint64> m_offsets;
    QList<int> m_pages;
    int m_pageTree;
    int m_fontObject = 0;
    HiddenFont m_font;
};

/// A whole PDF file with a page for each picture, one point to a pixel.
QByteArray fileOfPictures(const QList<Picture>& pictures);

} // namespace parvalo::Pdf
