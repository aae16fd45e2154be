/*
 * Makes thumbnails on background workers and paints them. A Thumb asks for its picture while
 * painting; if the cache lacks it, the request is queued and a free worker renders it. The result
 * goes into the cache before the waiting widgets are told to repaint, so that their next paint
 * finds it. Each finished render also starts the next requests, which keeps the queue moving
 * without a timer.
 */
#include "ui/tools/Thumbnails.h"

#include "platform/imaging/ImageSource.h"
#include "platform/pdf/Document.h"
#include "ui/kit/Painter.h"

#include <QPainterPath>

#include <mutex>

namespace parvalo {
namespace {

constexpr int imageEdge = 260;
// In bytes, 67,108,864, because each picture's cost in the cache is its size in memory.
constexpr qsizetype keptBytes = 64 << 20;
constexpr qsizetype keptDocuments = 6;
constexpr double boardRadius = 8;

void paintCheckerBoard(Painter& painter, const QRect& bounds)
{
    constexpr int side = 10;
    QPainterPath outline;
    outline.addRoundedRect(bounds, boardRadius, boardRadius);
    painter.save();
    painter.setClipPath(outline);
    for (int y = 0; y < bounds.height(); y += side) {
        // Odd rows start one square further in: x begins at 0 for y = 0, at 10 for y = 10 and at 0
        // again for y = 20. Squares are placed from 0, so the bounds must start at the origin.
        for (int x = y % (2 * side); x < bounds.width(); x += 2 * side)
            painter.fillRect(x, y, side, side, Ink(Ink::primary, 0.12).color());
    }
    painter.restore();
}

} // namespace

/// The PDFs last used, so that a long one isn't opened again for each of its pages.
class Thumbnails::Documents {
public:
    std::optional<Pdf::Page> page(const QString& file, int index)
    {
        // Workers share the cache from several threads. Even a lookup reorders a QCache, and an
        // insertion may delete the least recently used document, so the lock is held until the
        // page has been fetched.
        const std::lock_guard lock(m_mutex);
        if (!m_opened.contains(file))
            m_opened.insert(file, new std::optional(Pdf::Document::open(file)));
        // A PDF that couldn't be opened is kept as an empty optional, so its other pages don't
        // each try to open it again.
        const std::optional<Pdf::Document>& document = *m_opened[file];
        return document ? document->page(index) : std::nullopt;
    }

private:
    std::mutex m_mutex;
    QCache<QString, std::optional<Pdf::Document>> m_opened{keptDocuments};
};

Thumbnails::Thumbnails(QObject* parent)
    : QObject(parent)
    , m_pictures(keptBytes)
    , m_documents(std::make_shared<Documents>())
{
}

QImage Thumbnails::picture(const Key& key, QWidget* widget)
{
    if (const QImage* known = m_pictures[key])
        return *known;
    // A widget waits for one picture at a time. Its newer request replaces the older one, which
    // may be for a page or size it no longer shows.
    m_requests.removeIf([widget](const Request& request) { return request.widget == widget; });
    m_requests.append({key, widget});
    startWorkers();
    return {};
}

QImage Thumbnails::picture(const Key& key, QWidget* widget, QImage& shown)
{
    // A null picture can mean that none is made yet or that none can be made. Only the second is
    // in the cache, and only then is the old picture replaced by a blank.
    if (const QImage made = picture(key, widget); !made.isNull() || m_pictures.contains(key))
        shown = made;
    return shown;
}

void Thumbnails::forget()
{
    for (Worker& worker : m_workers)
        worker.task.cancel();
    m_pictures.clear();
    // A render under way shares ownership of the old documents, so they live until it lets go,
    // while later renders open the files again.
    m_documents = std::make_shared<Documents>();
}

void Thumbnails::startWorkers()
{
    // What has been scrolled away asks again when it is next painted.
    m_requests.removeIf(
        [](const Request& request) { return !request.widget || request.widget->visibleRegion().isEmpty(); });
    // Requests stay queued while they are rendered, and store() removes them. That is why a key
    // already being worked on has to be skipped below. When no worker is idle the rest wait for
    // the next call.
    for (const Request& request : std::as_const(m_requests)) {
        const Key key = request.key;
        const auto isOnIt = [&](const Worker& worker) { return worker.task.isRunning() && worker.key == key; };
        const auto idle = std::ranges::find_if(m_workers, [](const Worker& each) { return !each.task.isRunning(); });
        if (idle == m_workers.end())
            return;
        // Two widgets may want the same key. One render serves both, as store() repaints every
        // widget that waits for it.
        if (std::ranges::any_of(m_workers, isOnIt))
            continue;
        // This runs off the main thread, so it takes copies of the key and the shared pointer
        // rather than reaching into this object.
        const auto render = [key, documents = m_documents] {
            if (key.page) {
                const auto page = documents->page(key.file, *key.page);
                return page ? page->thumbnail(key.size) : QImage();
            }
            const auto source = ImageSource::open(key.file);
            return source ? source->thumbnail(key.size.width()) : QImage();
        };
        idle->key = key;
        idle->task.start(
            render, [this, key](const QImage& made) { store(key, made); },
            [this, key](const Problem&) { store(key, {}); });
    }
}

void Thumbnails::store(const Key& key, const QImage& picture)
{
    // A failure is stored as a null picture at cost 1, so it isn't tried again at every paint. The
    // upper limit matters because QCache drops at once an object that costs more than its whole
    // capacity.
    m_pictures.insert(key, new QImage(picture), std::clamp<qsizetype>(picture.sizeInBytes(), 1, keptBytes));
    m_requests.removeIf([&](const Request& request) {
        if (request.key == key && request.widget)
            request.widget->update();
        return request.key == key;
    });
    startWorkers();
}

Thumb::Thumb(Thumbnails& thumbnails)
    : m_thumbnails(thumbnails)
{
    wide()->tall();
}

Thumb* Thumb::setImage(const QString& file)
{
    return setKey({.file = file, .size = {imageEdge, imageEdge}});
}

Thumb* Thumb::setPage(const QString& file, int index, QSize size)
{
    return setKey({file, index, size});
}

Thumb* Thumb::setKey(const Thumbnails::Key& key)
{
    // Repaints only on a real change, so setting the same key again costs nothing.
    if (std::exchange(m_key, key) != key)
        update();
    return this;
}

Thumb* Thumb::checkered(bool on)
{
    if (std::exchange(m_checkered, on) != on)
        update();
    return this;
}

Thumb* Thumb::turned(int degrees)
{
    m_turn = degrees;
    return this;
}

Thumb* Thumb::numbered(int number)
{
    m_number = number;
    return this;
}

void Thumb::paintEvent(QPaintEvent*)
{
    Painter painter(this, Painter::WhenDisabled::stay);
    if (m_checkered)
        paintCheckerBoard(painter, rect());
    // The size of a page is in points until here. At a pixel ratio of 2, 150 × 200 is requested as
    // 300 × 400. Scaling a copy leaves m_key unscaled, so a later paint at another ratio starts
    // from the right size.
    Thumbnails::Key key = m_key;
    if (key.page)
        key.size *= devicePixelRatioF();
    if (const QImage picture = m_thumbnails.picture(key, this, m_shown); !picture.isNull()) {
        // Turning happens after the lookup, so one cached picture serves every rotation.
        paintPicture(painter, m_turn == 0 ? picture : picture.transformed(QTransform().rotate(m_turn)));
    } else if (key.page) {
        // Stands in for a page that has no picture, in the proportions asked for: 150 × 200 in a
        // 90 × 90 widget gives a sheet of 67.5 × 90.
        QRectF sheet({}, QSizeF(key.size).scaled(size(), Qt::KeepAspectRatio));
        sheet.moveCenter(QRectF(rect()).center());
        painter.surface(sheet, {{Ink::primary, 0.1}});
    }
}

void Thumb::paintPicture(Painter& painter, const QImage& picture) const
{
    // A very flat picture could round down to nothing. 260 × 1 fitted into 100 × 100 comes to 100
    // × 0, which is raised to 100 × 1.
    const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QRect frame(QPoint(width() - fitted.width(), height() - fitted.height()) / 2, fitted);
    // Scaled to device pixels but drawn into a frame in points, so it stays sharp on dense
    // screens.
    painter.drawImage(frame,
                      picture.scaled(fitted * devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A white page would have no edge on a light panel.
    if (m_key.page)
        painter.surface(frame, Surface{}.outlined({Ink::black, 0.16}));
    if (m_number) {
        painter.text(frame.adjusted(3, 3, -3, -3), QString::number(*m_number), Font(9).bold(), Ink::black,
                     Qt::AlignHCenter | Qt::AlignBottom);
    }
}

} // namespace parvalo
