#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

class QImage;

namespace parvalo::Pdf {

/// A picture in the form that a PDF file stores.
struct Picture {
    /// Keeps the bytes as they are. Nothing unless they are a grey or three-colour JPEG.
    static std::optional<Picture> fromJpeg(const QByteArray& bytes);
    /// Without loss, and with its transparency.
    static Picture fromImage(const QImage& image);

    /// The entries of its stream's dictionary, apart from the length and the mask.
    QByteArray entries() const;
    /// The transparency as a grey picture. Nothing when it is opaque.
    std::optional<Picture> mask() const;

    QSize size;
    bool isGrey = false;
    bool isJpeg = false;
    QByteArray data;
    QByteArray alpha;
};

} // namespace parvalo::Pdf
