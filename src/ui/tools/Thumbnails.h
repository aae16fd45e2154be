#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Chain.h"

#include <QCache>
#include <QImage>
#include <QPointer>

#include <array>

namespace parvalo {

class Painter;

/// Makes the small pictures of one screen in the background, a few at a time and only for widgets that are in view.
class Thumbnails : public QObject {
public:
    struct Key {
        QString file;
        std::optional<int> page; ///< From 0, when the file is a PDF.
        QSize size;              ///< At most, in pixels.

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.file, key.page.value_or(-1)); }
    };

    explicit Thumbnails(QObject* parent);

    /// For a paint event. Null when there is none, or none yet: the widget is then painted again once there is.
    QImage picture(const Key& key, QWidget* widget);
    /// The same, but until there is one, what `shown` holds, which then becomes this one. A picture that is made anew
    /// for another size or page so doesn't leave a blank in between.
    QImage picture(const Key& key, QWidget* widget, QImage& shown);
    /// After this, files are read anew.
    void forget();

private:
    class Documents;
    struct Request {
        Key key;
        QPointer<QWidget> widget;
    };
    struct Worker {
        Background task;
        Key key;
    };

    void startWorkers();
    void store(const Key& key, const QImage& picture);

    QCache<Key, QImage> m_pictures;
    QList<Request> m_requests;
    std::array<Worker, 3> m_workers;
    std::shared_ptr<Documents> m_documents;
};

/// An image file or a page of a PDF, fitted into its frame.
class Thumb : public Chain<Thumb> {
public:
    explicit Thumb(Thumbnails& thumbnails);

    Thumb* setImage(const QString& file);
    /// Rendered to fit in that many points.
    Thumb* setPage(const QString& file, int index, QSize size = {150, 200});
    /// On a checkerboard, so that what is transparent shows as such.
    Thumb* checkered(bool on);
    /// Clockwise, by a multiple of 90 degrees.
    Thumb* turned(int degrees);
    /// Written at the foot of the page.
    Thumb* numbered(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Thumb* setKey(const Thumbnails::Key& key);
    void paintPicture(Painter& painter, const QImage& picture) const;

    Thumbnails& m_thumbnails;
    Thumbnails::Key m_key;
    bool m_checkered = false;
    int m_turn = 0;
    std::optional<int> m_number;
    QImage m_shown;
};

} // namespace parvalo
