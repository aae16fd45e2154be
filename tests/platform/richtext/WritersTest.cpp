#include "Samples.h"

#include "platform/richtext/Writers.h"

namespace parvalo::RichText {
namespace {

using testing::HasSubstr;

/// The text of each page.
QStringList pagesOf(const QByteArray& pdf)
{
    QStringList pages = QString::fromUtf8(runProgram(u"pdftotext"_s, {u"-"_s, u"-"_s}, pdf).output).split(u'\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

TEST(RichTextWriters, WriteWhatPandocReads)
{
    const Document document = read(sample(u"docx"_s));
    const std::pair<QString, QByteArray> files[] = {{u"a.docx"_s, writeDocx(document)},
                                                    {u"a.odt"_s, writeOdt(document)},
                                                    {u"a.rtf"_s, writeRtf(document)},
                                                    {u"a.html"_s, writeHtml(document)}};
    const Scratch scratch;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray html = runProgram(u"pandoc"_s, {u"--wrap=none"_s, scratch.write(name, bytes)}).output;
        for (const char* part : {"<h1", "<strong>bold</strong>", "<em>italic</em>", "{a\\b} &lt;&amp;&gt;", "<table",
                                 "Привет Ελλάδα 日本語", "https://example.org/a?b=1&amp;c=2", "<img"}) {
            EXPECT_THAT(html.toStdString(), HasSubstr(part));
        }
        EXPECT_THAT(html.simplified().toStdString(),
                    testing::ContainsRegex("<ol.*One.*<ul.*Inner.*<ol.*Deep.*</ol>.*</ul>.*Two.*</ol>.*<table"));
    }
}

TEST(RichTextWriters, LetNoTextBecomeMarkup)
{
    const Document document = Document::plain(u"<script>%1\x01"_s, {u"x'}</style><script>\""_s});
    const QByteArray html = writeHtml(document);
    EXPECT_TRUE(html.startsWith("<html>"));
    EXPECT_FALSE(html.contains("<script"));
    for (const auto write : {writeDocx, writeOdt, writeRtf})
        EXPECT_EQ(read(write(document)).text(), u"<script>%1\n"_s);
}

TEST(RichTextPdf, SetsADocumentOnA4Pages)
{
    const QByteArray pdf = writePdf(read(sample(u"odt"_s)), 2).value();
    const Scratch scratch;
    const QString path = scratch.write(u"a.pdf"_s, pdf);
    EXPECT_EQ(runProgram(u"qpdf"_s, {u"--check"_s, path}).status, 0);
    EXPECT_THAT(runProgram(u"pdfinfo"_s, {path}).output.toStdString(), HasSubstr("595.28 x 841.89"));
    EXPECT_THAT(runProgram(u"pdfimages"_s, {u"-list"_s, path}).output.toStdString(),
                testing::ContainsRegex("image +16 +8 .*image +8 +8 "));
    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const char* text : {"Harbour report", "Привет", "日本語", "c) Deep", "Nested"})
        EXPECT_THAT(pages[0].toStdString(), HasSubstr(text));
    EXPECT_TRUE(pages[1].startsWith(u"Last page"));
}

TEST(RichTextPdf, LosesNoWordBetweenPages)
{
    QStringList words;
    for (int number = 0; number < 4000; ++number)
        words.append(u"office%1"_s.arg(number));
    const Document paragraph = Document::plain(words.join(u' '), {});
    const Document table{{Table{{textWidth}, {{Cell{paragraph.paragraphs(), 1, textWidth}}}}}};
    for (const Document& document : {paragraph, table}) {
        const QStringList pages = pagesOf(writePdf(document, 100).value());
        EXPECT_TRUE(pages.join(u' ') == words.join(u' '));
        EXPECT_TRUE(writePdf(document, int(pages.size())));
        EXPECT_FALSE(writePdf(document, int(pages.size()) - 1));
    }
}

TEST(RichTextPdf, GivesNothingABlankPageAndGivesUpOnAGiantLine)
{
    EXPECT_EQ(pagesOf(writePdf({}, 1).value()), QStringList{QString()});
    EXPECT_FALSE(writePdf(Document::plain(u"A"_s, {.size = 1000}), 10));
}

} // namespace
} // namespace parvalo::RichText
