/*
 * Reads and writes the system clipboard through Qt, for texts, images and local files.
 */
#include "ui/kit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace parvalo::Clipboard {

bool copy(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // setText() reports no failure, and the system may refuse it while another program holds the
    // clipboard, so the text is read back and compared.
    return Clipboard::text() == text;
}

void copy(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QString text()
{
    return QGuiApplication::clipboard()->text();
}

QImage image()
{
    return QGuiApplication::clipboard()->image();
}

QList<QUrl> files()
{
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    QList<QUrl> urls = content ? content->urls() : QList<QUrl>();
    urls.removeIf([](const QUrl& url) { return !url.isLocalFile(); });
    return urls;
}

} // namespace parvalo::Clipboard
