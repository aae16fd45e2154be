#pragma once

#include "platform/pdf/Geometry.h"
#include "platform/pdf/Objects.h"

#include <mutex>
#include <stdexcept>

namespace parvalo::Pdf {

class FileInput;

/// An opened file, shared by its Document and by all its Pages.
class Source {
public:
    /// The file is a PDF, but its own structure contradicts itself.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct PageEntry {
        Object dictionary;
        Object resources;
        QRectF mediaBox;
        Geometry geometry;
        bool isReadable;
        bool hasOddRotation; ///< Not a multiple of 90, which readers take in different ways.
    };

    /// Reads the file at the path or, without a path, the bytes. Throws when they aren't a PDF.
    Source(QString path, QByteArray data, const QString& password = {});
    ~Source();

    Object catalogue() const { return file->getRoot(); }
    /// A link's destination as a page and a place, also where the link only names it.
    Object destination(Object target);
    /// Throws a Problem when the file on the disk is no longer the one that was opened.
    void checkIntact() const;

    const QString path;
    const QByteArray data;
    const std::shared_ptr<QPDF> file = quietFile();
    std::vector<PageEntry> pages;
    bool isLocked = false;
    /// Its form leaves the drawing of its fields to the reader.
    bool hasUndrawnFields = false;
    /// Its objects differ from its bytes.
    bool isEdited = false;
    /// Held while a page is copied for Poppler, which may happen on any thread.
    std::mutex mutex;

private:
    void listPages();
    void listDestinations();

    std::shared_ptr<FileInput> m_input;
    std::optional<std::map<std::string, Object>> m_destinations;
};

} // namespace parvalo::Pdf
