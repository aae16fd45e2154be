/*
 * Writes minimal PDF files byte by byte and reads PDFs back through qpdf and pdftotext. Page
 * content from pdfText goes into testPdf, which wraps it in streams, numbers the objects and then
 * writes them out while it notes their offsets for the cross-reference table. The font and page
 * tree it adds are what make the /F in pdfText's content resolve.
 */
#include "support/PdfFixtures.h"

#include "support/Support.h"

namespace parvalo {

QByteArray pdfText(const QByteArray& text, double x, double y, double size)
{
    // The text is joined on after the numbers are filled in, so a percent sign in it is no
    // placeholder. It lands unescaped in a PDF string: a backslash or an unpaired parenthesis must
    // come already escaped.
    return u"BT /F %1 Tf %2 %3 Td ("_s.arg(size).arg(x).arg(y).toLatin1() + text + ") Tj ET\n";
}

QByteArray pdfStream(const QByteArray& entries, const QByteArray& data)
{
    // The length counts the data alone, without the line break before endstream.
    return "<< " + entries + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

QByteArray testPdf(const QList<TestPage>& pages, const QByteArray& catalogue, QMap<int, QByteArray> objects)
{
    QByteArray kids;
    int number = 100;
    for (const auto& [content, entries] : pages) {
        kids += QByteArray::number(number) + " 0 R ";
        // Pages take the even numbers from 100 and their contents the odd ones after them: the
        // second page is 102 and its content 103.
        objects[number] =
            "<< /Type /Page /Parent 2 0 R /Contents " + QByteArray::number(number + 1) + " 0 R " + entries + " >>";
        objects[number + 1] = pdfStream({}, content);
        number += 2;
    }
    objects[1] = "<< /Type /Catalog /Pages 2 0 R " + catalogue + " >>";
    // A caller's own object 2 replaces this page tree, whereas 1, 3 and 4 are overwritten.
    objects[2] =
        objects.value(2, "<< /Type /Pages /MediaBox [0 0 400 300] /Resources << /Font << /F 3 0 R >> >> /Kids [" + kids
                             + "] /Count " + QByteArray::number(pages.size()) + " >>");
    // Differences picks the glyph that is drawn and ToUnicode the text that is read, so byte 2
    // looks like "a" but is extracted as a Hebrew letter.
    objects[3] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding << /BaseEncoding /WinAnsiEncoding "
                 "/Differences [1 /fi /a /b /c /d /m /i] >> /ToUnicode 4 0 R >>";
    objects[4] = pdfStream(
        {},
        "begincmap 3 beginbfchar <01> <FB01> <06> <06440627> <07> <0633> endbfchar 1 beginbfrange <02> <05> <05D0> endbfrange");

    QByteArray file = "%PDF-1.5\n";
    QByteArray table = "xref\n0 1\n0000000000 65535 f \n";
    for (const auto& [object, body] : objects.asKeyValueRange()) {
        // The offset has to be taken before the object is appended; the first is 9, the length of
        // the header line. Since the numbers have gaps, each object gets a section of its own,
        // with an entry of exactly 20 bytes.
        table += u"%1 1\n%2 00000 n \n"_s.arg(object).arg(file.size(), 10, 10, QChar(u'0')).toLatin1();
        file += QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n";
    }
    return file + table + "trailer << /Root 1 0 R /Info 10 0 R /Size " + QByteArray::number(objects.lastKey() + 1)
           + " >>\nstartxref\n" + QByteArray::number(file.size()) + "\n%%EOF\n";
}

QByteArray pdfSaying(const QByteArrayList& texts)
{
    QList<TestPage> pages;
    for (const QByteArray& text : texts)
        pages.append({pdfText(text)});
    return testPdf(pages);
}

void expectSoundPdf(const QString& path, const QString& password)
{
    // qpdf exits with 3 for mere warnings, so these fail the expectation too.
    const ProgramResult check = runProgram(u"qpdf"_s, {u"--check"_s, u"--password="_s + password, path});
    EXPECT_EQ(check.status, 0) << path << '\n' << check.errors.toStdString();
}

QStringList pdfPageTexts(const QString& path, const QString& password)
{
    const QByteArray output = runProgram(u"pdftotext"_s, {u"-upw"_s, password, path, u"-"_s}).output;
    QStringList texts = QString::fromUtf8(output).split(u'\f');
    // pdftotext ends every page with a form feed, which leaves an empty piece after the last one:
    // two pages split into three.
    texts.removeLast();
    for (QString& text : texts)
        text = text.simplified();
    return texts;
}

QByteArray expandedPdf(const QString& path)
{
    // Without the second option qpdf would drop objects that nothing refers to, and a search of
    // the result would miss them.
    return runProgram(u"qpdf"_s, {u"--qdf"_s, u"--preserve-unreferenced"_s, path, u"-"_s}).output;
}

} // namespace parvalo
