/*
 * Draws symbols as one-coloured pixmaps. The SVG file for a name is read, its fill and view box
 * are rewritten as text, and the rendered shape serves as a mask that is flooded with the wanted
 * colour. Painting beside text and the icon engine both end in rendered(), which shares its
 * results through QPixmapCache. An ink is turned into a colour at each request, so a changed
 * colour leads to another cache entry.
 */
#include "ui/kit/Symbols.h"

#include "platform/base/Literals.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace parvalo::Symbols {
namespace {

/// The icons are hairlines on a grid of 16. An outline gives them the weight of the text beside them.
double outlineFor(const QString& name, QFont::Weight weight)
{
    if (fileName(name).contains(u"fill"))
        return 0; // It would close up the lines that are cut out of a solid shape.
    // Medium text gets 0.25 and bold 0.55, while anything lighter than Normal keeps the bare
    // hairline.
    return weight >= QFont::DemiBold ? 0.55 : weight >= QFont::Normal ? 0.25 : 0;
}

// An unknown name is logged and drawn as a question mark. A file that can't be opened gives empty
// bytes, so nothing is drawn.
QByteArray drawing(const QString& name, double outline)
{
    if (!has(name))
        qWarning("There is no icon for the symbol %s.", qUtf8Printable(name));
    QFile file(QStringLiteral(PARVALO_ICONS "/%1.svg").arg(fileName(has(name) ? name : u"questionmark"_s)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stroke =
        R"(fill="black" stroke="black" stroke-linejoin="round" stroke-width=")" + QByteArray::number(outline) + '"';
    // The replacements match the attributes letter for letter. Half of an outline lies outside the
    // shape, at most 0.55 / 2 = 0.275, so the view box grows by 0.3 on each side or the edges
    // would be cut off.
    return file.readAll()
        .replace(R"(fill="currentColor")", outline > 0 ? stroke : QByteArray(R"(fill="black")"))
        .replace(R"(viewBox="0 0 16 16")", R"(viewBox="-0.3 -0.3 16.6 16.6")");
}

QPixmap rendered(const QString& name, int pixels, QFont::Weight weight, const QColor& color)
{
    // Whatever changes the picture has to be part of the key, or one symbol would be shown in
    // place of another.
    const QString key = u"symbol %1 %2 %3 %4"_s.arg(name).arg(pixels).arg(int(weight)).arg(color.rgba());
    QPixmap pixmap;
    // Without a positive size there is no image to paint on, so the pixmap stays null.
    if (pixels <= 0 || QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(drawing(name, outlineFor(name, weight))).render(&painter);
    // SourceIn keeps the alpha that was drawn and replaces its colour. The black of the SVG
    // therefore never shows.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

class Engine : public QIconEngine {
public:
    Engine(QString name, Ink ink)
        : m_name(std::move(name))
        , m_ink(ink)
    {
    }

    QIconEngine* clone() const override { return new Engine(m_name, m_ink); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const Ink ink = mode == QIcon::Disabled ? m_ink.opacity(0.4) : mode == QIcon::Selected ? Ink::white : m_ink;
        // An icon is square, so a request for 20 by 16 yields 16 by 16.
        return rendered(m_name, std::min(size.width(), size.height()), QFont::Normal, ink.color());
    }

    void paint(QPainter* painter, const QRect& bounds, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = std::min(bounds.width(), bounds.height());
        QRect square(0, 0, side, side);
        square.moveCenter(bounds.center());
        // The pixmap is made in device pixels and drawn into the logical square: a side of 16 at a
        // ratio of 1.5 asks for 24 pixels.
        painter->drawPixmap(square, pixmap(square.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

private:
    QString m_name;
    Ink m_ink;
};

} // namespace

int side(Font font)
{
    return qRound(font.size * 1.1);
}

void paint(QPainter& painter, const QRectF& bounds, const QString& name, Font font, Ink ink)
{
    const double scale = painter.device()->devicePixelRatioF();
    const int pixels = qRound(side(font) * scale);
    const QPixmap pixmap = rendered(name, pixels, font.weight, ink.color());
    // On whole device pixels, or the edges would blur.
    const QPointF corner = bounds.center() * scale - QPointF(pixels, pixels) / 2;
    // Rounded in device pixels, then taken back to logical ones. At scale 2 with 28 pixels, a
    // centre at 10.25 puts the corner at 20.5 - 14 = 6.5, which becomes 7 and so 3.5.
    const QRectF target(QPointF(corner.toPoint()) / scale, QSizeF(pixels, pixels) / scale);
    painter.drawPixmap(target, pixmap, pixmap.rect());
}

QIcon icon(const QString& name, Ink ink)
{
    // The QIcon owns the engine and deletes it.
    return QIcon(new Engine(name, ink));
}

} // namespace parvalo::Symbols
