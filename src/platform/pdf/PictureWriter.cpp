/*
 * Writes a PDF front to back through a sink, without going back over bytes already sent. Objects
 * get their numbers from reserve() and note their offsets when they start, so one can be referred
 * to before it is written, as the page tree and the font are. addPage() sends a page's picture,
 * content and dictionary. finish(), called once after the last page, adds the font, the page tree,
 * the catalogue and the cross-reference table made from the offsets.
 */
#include "platform/pdf/PictureWriter.h"

#include "platform/pdf/Syntax.h"

namespace parvalo::Pdf {
namespace {

using Syntax::numbers;
using Syntax::reference;

// As parts of a word's height.
constexpr double hiddenFontSize = 0.85;
constexpr double hiddenBaseline = 0.15;

} // namespace

// reserve() appends to m_offsets, which therefore has to be declared before m_pageTree.
PictureWriter::PictureWriter(Sink sink)
    : m_sink(std::move(sink))
    , m_pageTree(reserve())
{
    write("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
}

void PictureWriter::addPage(const Picture& picture, QSizeF size, const QList<HiddenWord>& words)
{
    QByteArray resources = "/XObject << /Picture " + reference(putPicture(picture)) + " >>";
    // A PDF picture fills the unit square, so the matrix scales it to the page; Q undoes that
    // before the words are placed in points.
    QByteArray content = "q " + numbers({size.width(), 0, 0, size.height(), 0, 0}) + " cm /Picture Do Q\n";
    if (!words.isEmpty()) {
        // Zero means that no page has had words yet, and then finish() writes no font.
        if (m_fontObject == 0)
            m_fontObject = reserve();
        resources += " /Font << /Hidden " + reference(m_fontObject) + " >>";
        content += hiddenText(words, size.height());
    }
    const int contents = putDeflated(content);
    m_pages.append(put(reserve(), "/Type /Page /Parent " + reference(m_pageTree) + " /MediaBox ["
                                      + numbers({0, 0, size.width(), size.height()}) + "] /Resources << " + resources
                                      + " >> /Contents " + reference(contents)));
}

void PictureWriter::finish()
{
    if (m_fontObject != 0)
        putFont();
    QByteArray kids;
    for (const int page : m_pages)
        kids += reference(page) + '\n';
    put(m_pageTree, "/Type /Pages /Count " + QByteArray::number(m_pages.size()) + " /Kids [" + kids + ']');
    const int catalogue = put(reserve(), "/Type /Catalog /Pages " + reference(m_pageTree));

    // The table also counts object 0, the head of the free list, so two objects make a size of 3.
    const QByteArray size = QByteArray::number(m_offsets.size() + 1);
    QByteArray end = "xref\n0 " + size + "\n0000000000 65535 f \n";
    // An entry has to be exactly 20 bytes with its line end; offset 15 becomes 0000000015.
    for (const qint64 offset : m_offsets)
        end += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    end += "trailer\n<< /Size " + size + " /Root " + reference(catalogue) + " >>\n";
    // m_written doesn't include this last piece yet, so it is the offset at which xref begins.
    write(end + "startxref\n" + QByteArray::number(m_written) + "\n%%EOF\n");
}

void PictureWriter::write(QByteArrayView bytes)
{
    m_sink(bytes);
    m_written += bytes.size();
}

int PictureWriter::reserve()
{
    // The zero holds the place until startObject() sets the offset. Numbers run from 1, so object
    // n has index n - 1.
    m_offsets.append(0);
    return int(m_offsets.size());
}

void PictureWriter::startObject(int object)
{
    m_offsets[object - 1] = m_written;
    write(QByteArray::number(object) + " 0 obj\n");
}

int PictureWriter::put(int object, const QByteArray& entries)
{
    startObject(object);
    write("<< " + entries + " >>\nendobj\n");
    return object;
}

int PictureWriter::putStream(const QByteArray& entries, const QByteArray& data)
{
    const int object = reserve();
    startObject(object);
    write("<< " + entries + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n");
    write(data);
    write("\nendstream\nendobj\n");
    return object;
}

int PictureWriter::putDeflated(const QByteArray& data, const QByteArray& entries)
{
    return putStream(entries + " /Filter /FlateDecode", Syntax::deflated(data));
}

int PictureWriter::putPicture(const Picture& picture)
{
    QByteArray entries = picture.entries();
    // The mask has to be complete before the picture's own object starts, as objects can't nest.
    // It has no alpha itself, which ends the recursion.
    if (const auto mask = picture.mask())
        entries += " /SMask " + reference(putPicture(*mask));
    return putStream(entries, picture.data);
}

QByteArray PictureWriter::hiddenText(const QList<HiddenWord>& words, double pageHeight)
{
    QByteArray content = "BT 3 Tr\n";
    for (const auto& [text, box] : words) {
        const double fontSize = std::max(box.height() * hiddenFontSize, 1.0);
        const double width = m_font.width(text) * fontSize;
        // Squeezes or widens the text to the width of the box; text without a width isn't
        // stretched.
        const double stretch = width > 0 ? box.width() / width : 1;
        // PDF's y runs upwards: on a page 800 high, a box 20 high with its bottom at 100 gets its
        // baseline at 800 - 100 + 3 = 703.
        const double baseline = pageHeight - box.bottom() + hiddenBaseline * box.height();
        // Without the space, readers join words that stand close together.
        content += "/Hidden " + numbers({fontSize}) + " Tf " + numbers({stretch, 0, 0, 1, box.left(), baseline})
                   + " Tm " + m_font.encode(text + u' ') + " Tj\n";
    }
    return content + "ET\n";
}

void PictureWriter::putFont()
{
    const QByteArray program = HiddenFont::program();
    // /Length1 is the size before deflating, whereas /Length counts the deflated bytes.
    const int file = putDeflated(program, "/Length1 " + QByteArray::number(program.size()));
    const int glyphMap = putDeflated(m_font.glyphMap());
    const int toUnicode = putDeflated(m_font.toUnicode());

    // The ascent and the descent make a selection as high as the word's box.
    const double ascent = HiddenFont::unitsPerEm;
    // In a box 20 high the font size is 17 and the baseline lies 3 above the bottom, so the
    // descent is 3/17 of the ascent.
    const double descent = -ascent * hiddenBaseline / hiddenFontSize;
    const int descriptor = put(
        reserve(), "/Type /FontDescriptor /FontName /Hidden /Flags 4 /ItalicAngle 0 /StemV 80 /CapHeight 720 /Ascent "
                       + numbers({ascent}) + " /Descent " + numbers({descent}) + " /FontBBox ["
                       + numbers({0, descent, ascent, ascent}) + "] /FontFile2 " + reference(file));
    const int glyphs =
        put(reserve(), "/Type /Font /Subtype /CIDFontType2 /BaseFont /Hidden /CIDSystemInfo "
                       "<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
                           + reference(descriptor) + " /CIDToGIDMap " + reference(glyphMap) + " /W " + m_font.widths());
    put(m_fontObject, "/Type /Font /Subtype /Type0 /BaseFont /Hidden /Encoding /Identity-H /DescendantFonts ["
                          + reference(glyphs) + "] /ToUnicode " + reference(toUnicode));
}

QByteArray fileOfPictures(const QList<Picture>& pictures)
{
    QByteArray file;
    PictureWriter writer([&](QByteArrayView bytes) { file.append(bytes); });
    for (const Picture& picture : pictures)
        writer.addPage(picture, picture.size);
    writer.finish();
    return file;
}

} // namespace parvalo::Pdf
