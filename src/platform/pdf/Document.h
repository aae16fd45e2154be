#pragma once

#include "platform/pdf/Page.h"

#include <QDateTime>

namespace parvalo::Pdf {

/// An opened PDF. Copies share it. It holds no file open, so there can be any number of documents.
/// Apart from counting and taking pages, it is for one thread at a time.
class Document {
public:
    struct Attributes {
        QString title;
        QString author;
        QString creator;
        QDateTime created; ///< Invalid when the file doesn't say.
    };

    /// Nothing when it can't be read as a PDF. One that the password doesn't open is locked and has no pages.
    static std::optional<Document> open(const QString& path, const QString& password = {});
    /// The same, but a file whose structure contradicts itself, or that memory can't hold, throws a Problem that
    /// says so rather than passing for one that isn't a PDF.
    static std::optional<Document> openSayingWhy(const QString& path);
    static std::optional<Document> fromData(const QByteArray& bytes);

    /// Empty when it lives in memory.
    QString path() const;
    bool isLocked() const;
    bool allowsCopying() const;
    Attributes attributes() const;

    int pageCount() const;
    /// From 0. Nothing when there is no such page, or it is damaged.
    std::optional<Page> page(int index) const;
    /// Those that can be read.
    QList<Page> pages() const;

    // For this layer itself.
    explicit Document(std::shared_ptr<Source> source);
    Source& source() const { return *m_source; }

private:
    std::shared_ptr<Source> m_source;
};

} // namespace parvalo::Pdf
