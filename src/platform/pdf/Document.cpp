/*
 * Opens a PDF from a path or from memory and answers questions about it as a whole. All ways of
 * opening go through load(), which turns failures into an empty result or, on request, into a
 * Problem. A Document is only a handle on a shared Source, and the pages it gives out hold that
 * same Source.
 */
#include "platform/pdf/Document.h"

#include "platform/base/Regex.h"
#include "platform/pdf/Source.h"

namespace parvalo::Pdf {
namespace {

std::optional<Document> load(const QString& path, const QByteArray& bytes, const QString& password,
                             bool saysWhy = false)
{
    try {
        return Document(std::make_shared<Source>(path, bytes, password));
    } catch (const Source::Damaged&) {
        // Thrown from inside a handler, this isn't caught by the handlers that follow.
        if (saysWhy)
            throw Problem(u"Cannot read PDF. The file is damaged."_s);
        return {};
    } catch (const std::bad_alloc&) {
        if (saysWhy)
            throw;
        return {};
    } catch (const std::exception&) {
        // Must stay last, since it would also catch bad_alloc. Even with saysWhy, other failures
        // give an empty result.
        return {};
    }
}

/// "D:20240131233000+01'00'", where everything after the year may be missing.
QDateTime dateOf(const QString& text)
{
    static const Regex pattern(uR"(^(?:D:)?(\d{4})(\d\d)?(\d\d)?(\d\d)?(\d\d)?(\d\d)?(?:([+-])(\d\d)'?(\d\d)?)?)"_s);
    const auto match = pattern.first(text);
    if (!match)
        return {};
    const auto part = [&](int group, int fallback = 0) {
        return match->has(group) ? match->text(group).toInt() : fallback;
    };
    // In seconds: "-05'30'" gives -60 * (5 * 60 + 30) = -19800. Without a zone the offset is 0, so
    // the time counts as UTC.
    const int offset = (match->text(7) == u"-" ? -60 : 60) * (part(8) * 60 + part(9));
    // Months and days count from 1, hence their fallback: "D:2024" is midnight on 1 January 2024.
    return {QDate(part(1), part(2, 1), part(3, 1)), QTime(part(4), part(5), part(6)), Qt::OffsetFromUTC, offset};
}

} // namespace

Document::Document(std::shared_ptr<Source> source)
    : m_source(std::move(source))
{
}

std::optional<Document> Document::open(const QString& path, const QString& password)
{
    return load(path, {}, password);
}

std::optional<Document> Document::openSayingWhy(const QString& path)
{
    return load(path, {}, {}, true);
}

std::optional<Document> Document::fromData(const QByteArray& bytes)
{
    return load({}, bytes, {});
}

QString Document::path() const
{
    return m_source->path;
}

bool Document::isLocked() const
{
    return m_source->isLocked;
}

bool Document::allowsCopying() const
{
    return !isLocked() && m_source->file->allowExtractAll();
}

Document::Attributes Document::attributes() const
{
    if (isLocked())
        return {};
    const Object info = entry(m_source->file->getTrailer(), "/Info");
    const auto text = [&](const char* key) { return textOf(entry(info, key)); };
    return {text("/Title"), text("/Author"), text("/Creator"), dateOf(text("/CreationDate"))};
}

int Document::pageCount() const
{
    return int(m_source->pages.size());
}

std::optional<Page> Document::page(int index) const
{
    // Damaged pages still count in pageCount(), so the other pages keep their numbers.
    if (index < 0 || index >= pageCount() || !m_source->pages[index].isReadable)
        return {};
    return Page(m_source, index);
}

QList<Page> Document::pages() const
{
    // Can be shorter than pageCount(), so a position in this list isn't a page's index.
    QList<Page> readable;
    for (int index = 0; index < pageCount(); ++index) {
        if (const auto found = page(index))
            readable.append(*found);
    }
    return readable;
}

} // namespace parvalo::Pdf
