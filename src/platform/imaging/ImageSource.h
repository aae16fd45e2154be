#pragma once

#include "platform/imaging/Image.h"
#include "platform/imaging/ImageFormat.h"

#include <optional>

namespace parvalo {

/// A picture file of which only the header has been read. Its format is told by its content, not its name.
class ImageSource {
public:
    /// Nothing when the file can't be read, isn't a picture or has no size.
    static std::optional<ImageSource> open(const QString& path);
    static std::optional<ImageSource> fromData(const QByteArray& data);
    /// EXIF's DateTimeOriginal as it is written; empty when the file has none. Quick on files of other kinds.
    static QString captureDate(const QString& path);

    ImageFormat format() const { return m_format; }
    /// In pixels, as it is shown: with the orientation applied.
    QSize size() const;
    /// False for an animation, and for a file of several pages or pictures.
    bool isSingleFrame() const { return m_isSingleFrame; }

    /// The first picture, upright, in sRGB and shrunk until no side is longer than the edge. A large file is shrunk as
    /// it is read. Throws "Cannot decode image." unless all of it could be read, or Cancelled.
    Image decode(int edge) const;
    /// The same for showing; a null bitmap when it can't be read.
    QImage thumbnail(int edge) const;

private:
    ImageSource() = default;

    bool readHeader();
    bool readBitmapHeader();
    bool readLibraryHeader();
    std::unique_ptr<QIODevice> device() const;
    vips::VImage load(int reduction, bool isStrict) const;
    Image decodeBitmap(QSize size) const;
    Image decodeWithLibrary(QSize size, bool isStrict) const;

    // One of the two.
    QString m_path;
    QByteArray m_data;

    ImageFormat m_format = ImageFormat::png;
    QSize m_storedSize;
    int m_orientation = 1;
    bool m_isSingleFrame = true;
    bool m_canStream = false; ///< It can be read a strip at a time.
};

} // namespace parvalo
