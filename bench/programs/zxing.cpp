// bench_zxing PICTURE prints the text of every code that the ZXing library alone reads in the picture, one a line,
// trying every kind of code it knows, as a program that uses it as it comes would.

#include <ZXing/ReadBarcode.h>

#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_Grayscale8);
    if (picture.isNull())
        return 1;
    const ZXing::ImageView view(picture.constBits(), picture.width(), picture.height(), ZXing::ImageFormat::Lum,
                                int(picture.bytesPerLine()));
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, ZXing::DecodeHints()))
        std::printf("%s\n", QString::fromStdWString(result.text()).toUtf8().constData());
}
