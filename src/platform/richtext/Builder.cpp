/*
 * Collects pictures, notes, headers and footers while a document is read, and puts them around the
 * body at the end. Two running sums guard against small files that unfold into huge ones: one
 * counts bytes handled, the other the room that text and pieces will take in the writers. The file
 * is refused once either passes its limit.
 */
#include "platform/richtext/Builder.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Unicode.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/imaging/ImageSource.h"
#include "platform/richtext/Reading.h"

namespace parvalo::RichText {
namespace {

constexpr qsizetype chargeLimit = 512 * 1024 * 1024;
// At 256 letters each, this allows 76,800,000 letters' worth in all.
constexpr qsizetype mostPieces = 300'000;
/// A piece takes about as much room in the writers as this many letters of text.
constexpr qsizetype lettersPerPiece = 256;
constexpr qsizetype longestPageNumber = 7;
constexpr int longestConvertedEdge = 4096;

/// How many letters' worth a writer makes of it: a tab or a line break becomes an element of its own, a character
/// that marks up an entity, and one beyond ASCII a number in RTF.
qsizetype writtenLength(QChar unit)
{
    if (unit == u'\t' || unit == QChar::LineSeparator)
        return 64;
    if (unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"' || unit > u'~')
        return 6;
    return 1;
}

// PNG and JPEG data is kept as it is. Other formats are decoded, with a limit on their size, and
// stored as PNG.
std::shared_ptr<const Picture> pictureOf(const QByteArray& bytes)
{
    const auto source = ImageSource::fromData(bytes);
    if (!source)
        return {};
    if (source->format() == ImageFormat::png || source->format() == ImageFormat::jpeg)
        return std::make_shared<Picture>(Picture{bytes, source->format() == ImageFormat::jpeg, source->size()});
    const QImage bitmap = source->thumbnail(longestConvertedEdge);
    if (bitmap.isNull())
        return {};
    return std::make_shared<Picture>(Picture{ImageEncoder::png(bitmap), false, bitmap.size()});
}

} // namespace

void Builder::charge(qsizetype bytes)
{
    checkCancellation();
    m_charged += bytes;
    if (m_charged > chargeLimit)
        refuse();
}

void Builder::countPiece()
{
    countBulk(lettersPerPiece);
}

void Builder::countText(QStringView text)
{
    qsizetype letters = 0;
    for (const QChar unit : text)
        letters += writtenLength(unit);
    countBulk(letters);
}

void Builder::countBulk(qsizetype letters)
{
    m_bulk += letters;
    if (m_bulk > mostPieces * lettersPerPiece)
        refuseAsTooLarge();
}

std::shared_ptr<const Picture> Builder::picture(const QByteArray& bytes)
{
    charge(bytes.size());
    // A failure is remembered too, as a null picture, so the same bad bytes aren't decoded twice.
    if (!bytes.isEmpty() && !m_pictures.contains(bytes))
        m_pictures.insert(bytes, pictureOf(bytes));
    const auto picture = m_pictures.value(bytes);
    // Charged at each use, even of a picture that is already known, so a file that repeats one
    // still reaches the limit.
    if (picture)
        charge(picture->bytes.size());
    return picture;
}

QString Builder::addNote(Blocks note)
{
    const QString mark = u"[%1]"_s.arg(++m_noteCount);
    // The mark needs a paragraph to stand in, so a note that is empty or starts with something
    // else gets one.
    if (note.isEmpty() || !std::holds_alternative<Paragraph>(note.first()))
        note.prepend(Paragraph{});
    Paragraph& first = std::get<Paragraph>(note.first());
    Look look;
    if (!first.spans.isEmpty()) {
        Span& start = first.spans.first();
        // The mark takes the family and size of the text it precedes, and nothing else of its
        // look.
        look.font = {start.look.font.family, start.look.font.size};
        start.text.remove(0, std::ranges::find_if_not(start.text, [](QChar unit) { return unit.isSpace(); })
                                 - start.text.begin());
    }
    first.spans.prepend({mark + u' ', look});
    first.style.indent = first.style.firstLineIndent = 0;
    m_notes.append(note);
    return mark;
}

void Builder::addMargin(Margin margin, const Blocks& blocks)
{
    for (const Paragraph& paragraph : Document{blocks}.paragraphs()) {
        const QString text = paragraph.text();
        // "- 12 -" counts as a page number, with six characters and no letter. So does an empty
        // paragraph.
        const bool isPageNumber =
            text.trimmed().size() <= longestPageNumber && !Unicode::containsCodePoint(text, Unicode::isLetter);
        // Headers and footers share one set, so a text found in both stays only where it came
        // first.
        if (isPageNumber || m_marginTexts.contains(text))
            continue;
        m_marginTexts.insert(text);
        (margin == Margin::header ? m_header : m_footer).append(paragraph);
    }
}

Document Builder::finish(const Blocks& body) const
{
    return {m_header + body + m_notes + m_footer};
}

} // namespace parvalo::RichText
