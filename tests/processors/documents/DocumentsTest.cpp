#include "processors/documents/Documents.h"

#include "engine/Engine.h"
#include "model/OpCases.h"
#include "platform/richtext/Reader.h"
#include "platform/richtext/ZipWriter.h"
#include "support/Support.h"

namespace parvalo {
namespace {

QByteArray rtf(const QByteArray& body)
{
    return "{\\rtf1 " + body + '}';
}

/// What converting comes to: the file's text, or the message.
QString converted(const QByteArray& bytes, Op output)
{
    const Scratch scratch;
    const QString result = scratch.write(u"in"_s, bytes) + u".out"_s;
    const QString problem =
        problemOf([&] { Documents::convert(result.chopped(4), Recipe(u"Test"_s, Job::document, {output}), result); });
    return Files::exists(result) ? QString::fromUtf8(Files::read(result)) : problem;
}

TEST(Documents, InfersMarkdownFromFontsAndLists)
{
    const std::pair<QByteArray, QStringView> cases[] = {
        {R"({\fs40\b A\par}{\fs32 B\par}{\fs26 C\par}{\fs25 D\par}body text)",
         u"# A\n\n## B\n\n### C\n\nD\n\nbody text"},
        {R"(a{\b  b }{\i c} {\b\i d{\ul e}}{\b  }f)", u"a **b** *c* ***de*** f"},
        {R"(p\par{\pntext 1.}a\par{\pntext 2.}b\par{\ilvl1{\pntext -}c\par}{\pntext a.}d)",
         u"p\n1. a\n1. b\n\n  - c\n- d"},
        {R"({\pntext -}\bullet  a\par{\pntext -}2) b\par{\pntext -}{\b c} d)", u"- a\n- b\n- **c d**"},
        {R"({\pntext -}-5 degrees\par{\pntext -}1.5 kg)", u"- -5 degrees\n- 1.5 kg"},
        {R"(\par\par a\par\par\tab\par - b\par\par)", u"a\n\n- b"},
        {R"( \par\tab)", u""},
    };
    for (const auto& [body, markdown] : cases)
        EXPECT_EQ(converted(rtf(body), Op::markdownText), markdown.toString() + u'\n');
}

QByteArray docx(const QString& body)
{
    RichText::ZipWriter zip;
    zip.addCompressed(u"_rels/.rels"_s,
                      uR"(<r><Relationship Id="a" Type="x/officeDocument" Target="main.xml"/></r>)"_s);
    zip.addCompressed(u"main.xml"_s, u"<document><body>%1</body></document>"_s.arg(body));
    return zip.finish();
}

QByteArray odt(const QString& body)
{
    RichText::ZipWriter zip;
    zip.addCompressed(u"content.xml"_s, u"<d><body><text>%1</text></body></d>"_s.arg(body));
    return zip.finish();
}

TEST(Documents, KeepsALineBreakInAParagraphAsAHardBreak)
{
    const std::pair<QByteArray, QStringView> cases[] = {
        {docx(u"<p><r><t>Ann Smith</t><br/><t>1 High Street</t></r></p><p><r><t>Dear Ann</t></r></p>"_s),
         u"Ann Smith\\\n1 High Street\n\nDear Ann"},
        {odt(u"<p>Ann Smith<line-break/>1 High Street<line-break/></p>"_s), u"Ann Smith\\\n1 High Street"},
        {rtf(R"({\b Ann\line }Smith \line\line  Town)"), u"**Ann**\\\nSmith\\\n\\\nTown"},
        {rtf(R"({\pntext -}one\line two\par{\pntext 1.}three\line four)"), u"- one\\\n  two\n1. three\\\n   four"},
        {rtf(R"(C:\\\line D:\\ \line end)"), u"C:\\  \nD:\\  \nend"},
        // A heading is one line.
        {rtf(R"({\fs40 Big\line  Title\line\par}the body text of it)"), u"# Big Title\n\nthe body text of it"},
    };
    for (const auto& [bytes, markdown] : cases)
        EXPECT_EQ(converted(bytes, Op::markdownText), markdown.toString() + u'\n');
}

TEST(Documents, PutsASizeOnAThresholdOnTheRightSide)
{
    RichText::Document document = RichText::Document::plain(u"body text"_s, {});
    for (const double size : {19.2, 15.6, 12.6})
        document.blocks += RichText::Document::plain(u"A"_s, {.size = size}).blocks;
    EXPECT_EQ(Documents::markdown(document), u"body text\n\n# A\n\n## A\n\nA\n"_s);
}

TEST(Documents, SaysWhatIsWrong)
{
    const QByteArray largest = rtf("a").leftJustified(64 * 1024 * 1024, ' ');
    EXPECT_EQ(converted(largest, Op::extract), u"a\n"_s);
    EXPECT_EQ(converted(largest + ' ', Op::extract), u"Documents up to 64 MB are supported."_s);
    EXPECT_EQ(converted("PK", Op::word),
              u"Cannot read this document. Word (.docx, .doc), RTF and OpenDocument text work."_s);
    EXPECT_EQ(converted(rtf(QByteArray("a\\par ").repeated(300'000)), Op::word),
              u"This document is too large to read."_s);
    EXPECT_EQ(converted(rtf(R"( \line\tab\par)"), Op::extract), u"This document has no text."_s);
    EXPECT_EQ(converted(rtf("a"), Op::png), u"Choose a document format."_s);

    const QByteArray pages = QByteArray(R"(\pagebb a\par )").repeated(2000);
    EXPECT_TRUE(converted(rtf(pages), Op::docPDF).startsWith(u"%PDF"));
    EXPECT_EQ(converted(rtf(pages + 'a'), Op::docPDF), u"This document is too long to lay out."_s);
    const Scratch scratch;
    EXPECT_EQ(problemOf([&] { Documents::pdf({}, scratch.write(u"taken"_s)); }), u"Cannot write PDF."_s);
}

TEST(Documents, RunsTheReadyMadeWorkflows)
{
    const Scratch scratch;
    const QString file = scratch.write(u"Letter.rtf"_s, rtf(R"(  Dear\line Ann\par\par\par\par Yours\par)"));
    const auto result = [&](QStringView title, const QString& extension) {
        return Files::read(Engine::run(readyMade(title), {file}, scratch.path()) + u"/Letter."_s + extension);
    };
    EXPECT_EQ(result(u"Document text", u"txt"_s), "Dear\nAnn\n\nYours\n");
    EXPECT_TRUE(result(u"Document to Markdown", u"md"_s).endsWith("Ann\n\nYours\n"));
    EXPECT_TRUE(result(u"Document to HTML", u"html"_s).contains("Dear<br>Ann"));
    EXPECT_TRUE(result(u"Word to PDF", u"pdf"_s).startsWith("%PDF"));
    const std::tuple<QStringView, QString, const char*> formats[] = {
        {u"Document to Word", u"docx"_s, "word/document.xml"},
        {u"Document to RTF", u"rtf"_s, "{\\rtf1"},
        {u"Document to OpenDocument", u"odt"_s, "mimetypeapplication/vnd.oasis.opendocument.text"}};
    for (const auto& [title, extension, sign] : formats) {
        const QByteArray bytes = result(title, extension);
        EXPECT_TRUE(bytes.contains(sign));
        EXPECT_EQ(RichText::read(bytes).text(), Documents::read(file).text());
    }
}

} // namespace
} // namespace parvalo
