#include "HostileSamples.h"
#include "Samples.h"

#include "platform/richtext/CompoundFile.h"
#include "platform/richtext/DocFile.h"
#include "platform/richtext/Writers.h"

#include <QRandomGenerator>

namespace parvalo::RichText {
namespace {

const QString refusal = u"The document is damaged, locked or of an unknown kind."_s;
const QString tooLarge = u"This document is too large to read."_s;

const QString sampleText = u"Running head\nHarbour report\n"
                           u"Plain bold and italic and marked {a\\b} <&>\ttab   wide\u2028“café” €5\n"
                           u"Привет Ελλάδα 日本語 한국어 हिन्दी 😀\nשלום مرحبا\n"
                           u"Lists\n1.\tOne\n◦\tInner\nc)\tDeep\n2.\tTwo\n"
                           u"Wide\nRight\nFirst\nSecond\n\nNested\nAfter\n"
                           u"See the site by Ann[1] today[2]\nKept inserted end\nInline  picture\nFloating\n"
                           u"Anchor\nBoxed\nLast page\n[1] A footnote\n[2] An endnote\nSmall print\n"_s;

/// The paragraph and the span that hold a text.
std::pair<Paragraph, Span> find(const Document& document, QStringView text)
{
    for (const Paragraph& paragraph : document.paragraphs()) {
        for (const Span& span : paragraph.spans) {
            if (span.text.contains(text))
                return {paragraph, span};
        }
    }
    throw Problem(u"%1 is missing."_s.arg(text));
}

void expectSampleLooks(const Document& document)
{
    const auto look = [&](QStringView text) { return find(document, text).second.look; };
    EXPECT_EQ(look(u"Harbour").font, (Font{u"Arial"_s, 20, true}));
    EXPECT_EQ(look(u"Lists").font.size, 16);
    EXPECT_EQ(look(u"Plain").font.size, 11);
    EXPECT_TRUE(look(u"bold").font.isBold && !look(u"bold").font.isItalic);
    EXPECT_TRUE(look(u"italic").font.isItalic && !look(u"italic").font.isBold);
    EXPECT_TRUE(look(u"marked").isUnderlined);
    EXPECT_EQ(look(u"marked").colour, 0xC00000u);
    EXPECT_EQ(look(u"marked").background, 0xFFFF00u);
    EXPECT_EQ(look(u"the site").link, u"https://example.org/a?b=1&c=2"_s);
    EXPECT_EQ(look(u"today").link, QString());
}

void expectSampleStructure(const Document& document)
{
    const auto style = [&](QStringView text) { return find(document, text).first.style; };
    EXPECT_EQ(style(u"Lists").heading, 2);
    EXPECT_EQ(style(u"Deep").item.value().level, 2);
    EXPECT_EQ(style(u"Last page").alignment, Alignment::centre);
    EXPECT_TRUE(style(u"Last page").startsPage);

    const Span picture = find(document, u"Inline").first.spans.value(1);
    ASSERT_TRUE(picture.picture);
    EXPECT_EQ(picture.picture->pixels, QSize(16, 8));
    EXPECT_EQ(picture.pictureSize.toSize(), QSize(72, 36));
    EXPECT_TRUE(find(document, u"Floating").first.spans.first().picture);

    QList<int> spans;
    for (const Block& block : document.blocks) {
        for (const auto& row : std::holds_alternative<Table>(block) ? std::get<Table>(block).rows : Table().rows)
            std::ranges::transform(row, std::back_inserter(spans), &Cell::columns);
    }
    EXPECT_THAT(spans, testing::ElementsAre(2, 1, 1, 1, 1));
}

TEST(RichTextReader, ReadsAllOfWhatLibreOfficeWrites)
{
    for (const QString& extension : {u"odt"_s, u"docx"_s, u"doc"_s, u"rtf"_s}) {
        SCOPED_TRACE(extension.toStdString());
        const Document document = read(sample(extension));
        // The formats differ in the order of shapes.
        EXPECT_TRUE(document.text().contains(u"Shaped\n"));
        EXPECT_EQ(document.text().remove(u"Shaped\n"_s), sampleText);
        expectSampleLooks(document);
        expectSampleStructure(document);
    }
}

TEST(RichTextReader, ReadsBackWhatTheWritersWrite)
{
    const Document original = read(sample(u"doc"_s));
    for (const auto write : {writeDocx, writeOdt, writeRtf}) {
        const Document document = read(write(original));
        EXPECT_EQ(document.text().replace(u"\n \n"_s, u"\n"_s), original.text());
        expectSampleLooks(document);
        expectSampleStructure(document);
    }
}

TEST(RichTextReader, ReadsTheDialectsOfRtf)
{
    const std::pair<QByteArray, QStringView> cases[] = {
        {R"(\ansicpg1251 \'cf\'f0\'e8)", u"При"},
        {R"({\fonttbl{\f1\fcharset128 A;}{\f2\fcharset161 B;}}\f1\'93\'fa\'95\\{\f2\'e1}\'96\'7b)", u"日表α本"},
        {R"({\fonttbl\f1\fcharset2 Symbol;}\f1 a\'b1)", u"α±"},
        {R"(\mac\'8e)", u"é"},
        {R"(\uc2\u26085\'93\'faa{\uc0\u-10179\u-8704}\u233 ??b)", u"日a😀éb"},
        {R"({\upr{?}{\*\ud{\u1046?}}}{\*\unknown no{\b no}\bin2 }}}yes)", u"Жyes"},
        {R"({\pntext 3)\tab}a\par{\pntext\'b7\tab}b)", u"3)\ta\n•\tb"},
        {"a\\\nb{\\field{\\*\\fldinst PAGE}}c", u"a\nbc"},
    };
    for (const auto& [body, text] : cases)
        EXPECT_EQ(read("{\\rtf1" + body + '}').text(), text.toString() + u'\n');
}

TEST(RichTextReader, NumbersWordListsAcrossInterruptionsAndRestarts)
{
    const auto item = [](int list, int level, const QString& more = {}) {
        return uR"(<p><pPr><numPr><ilvl val="%1"/><numId val="%2"/></numPr>%3</pPr><r><t>x</t></r></p>)"_s.arg(level)
            .arg(list)
            .arg(more);
    };
    const QString numbering = uR"(<n><abstractNum abstractNumId="0">
        <lvl ilvl="0"><numFmt val="upperRoman"/><lvlText val="%1."/></lvl><lvl ilvl="1"><lvlText val="%1.%2"/></lvl>
        </abstractNum><num numId="1"><abstractNumId val="0"/></num>
        <num numId="2"><abstractNumId val="0"/><lvlOverride ilvl="0"><startOverride val="9"/></lvlOverride></num></n>)"_s;
    const QByteArray file =
        docxOf(item(1, 0) + item(1, 1) + item(0, 0) + item(1, 1) + item(1, 0) + item(1, 1) + item(2, 0)
                   + item(2, 0, uR"(<outlineLvl val="0"/>)"_s),
               {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="n" Type="x/numbering" Target="n.xml"/></r>)"_s},
                {u"n.xml"_s, numbering}});
    EXPECT_EQ(read(file).text(), u"I.\tx\nI.1\tx\nx\nI.2\tx\nII.\tx\nII.1\tx\nIX.\tx\nX. x\n"_s);
}

TEST(RichTextReader, NumbersANestedListWhoseStyleHasOnlyOneLevel)
{
    const QString content = uR"xml(<d><automatic-styles><list-style name="N">
        <list-level-style-number level="1" num-format="a" num-suffix=")"/>
        </list-style></automatic-styles><body><text><list><list-item><p>x</p>
        <list style-name="N"><list-item><p>y</p></list-item><list-item><p>z</p></list-item></list>
        </list-item></list></text></body></d>)xml"_s;
    EXPECT_EQ(read(zipOf({{u"content.xml"_s, content}})).text(), u"•\tx\na)\ty\nb)\tz\n"_s);
}

TEST(RichTextReader, KeepsTheLabelOfAHostileListShort)
{
    // Each paragraph would repeat a level's number, spelled in letters, in a label of kilobytes.
    const QString manyLevels = u"\\'01"_s.repeated(79);
    const QByteArray rtf = R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'50\'00)"
                           + manyLevels.toLatin1() + R"(;}}{\listlevel\levelnfc4\levelstartat3999}\listid1}}
        {\*\listoverridetable{\listoverride\listid1\ls1}}\pard\ls1 x\par})";
    const QString docxNumbering = uR"(<n><abstractNum abstractNumId="0"><lvl ilvl="0"><lvlText val="%1"/></lvl>
        <lvl ilvl="1"><numFmt val="lowerLetter"/><start val="3999"/></lvl></abstractNum>
        <num numId="1"><abstractNumId val="0"/></num></n>)"_s.arg(u"%1"_s + u"%2"_s.repeated(79));
    const QByteArray docx =
        docxOf(uR"(<p><pPr><numPr><numId val="1"/></numPr></pPr><r><t>x</t></r></p>)"_s,
               {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="n" Type="x/numbering" Target="n.xml"/></r>)"_s},
                {u"n.xml"_s, docxNumbering}});
    for (const QByteArray& file : {rtf, docx}) {
        const std::optional<ListItem> item = read(file).paragraphs().value(0).style.item;
        ASSERT_TRUE(item);
        EXPECT_LE(item->label().size(), 200);
    }
}

TEST(RichTextReader, FollowsNoLinkToAFile)
{
    const Scratch scratch;
    const QString picture =
        scratch.write(u"a.png"_s, find(read(sample(u"odt"_s)), u"Inline").first.spans[1].picture->bytes);
    const QString link = uR"(<r><Relationship Id="x" Target="file://%1" TargetMode="External"/>
                             <Relationship Id="y" Target="%1"/></r>)"_s.arg(picture);
    const QByteArray files[] = {
        odtOf(uR"(<p><frame><image href="%1"/></frame><a href="javascript:x">a</a></p>)"_s.arg(picture)),
        docxOf(uR"(<p><blip link="x"/><blip embed="y"/><hyperlink id="x"><r><t>a</t></r></hyperlink></p>)"_s,
               {{u"_rels/main.xml.rels"_s, link}}),
        R"({\rtf1{\field{\*\fldinst INCLUDEPICTURE )" + picture.toUtf8() + R"(}{\fldrslt a}}})",
    };
    for (const QByteArray& file : files) {
        const QList<Span> spans = read(file).paragraphs().first().spans;
        ASSERT_EQ(spans.size(), 1);
        EXPECT_EQ(spans.first().text, u"a"_s);
        EXPECT_EQ(spans.first().look.link, QString());
    }
}

/// The sample .doc file with some bytes changed, at an offset from where others are found.
QByteArray patchedDoc(QByteArrayView found, qsizetype offset, QByteArrayView bytes)
{
    QByteArray file = sample(u"doc"_s);
    return file.replace(file.indexOf(found) + offset, bytes.size(), bytes);
}

TEST(RichTextReader, RefusesHostileAndDamagedFiles)
{
    const QByteArray doc = sample(u"doc"_s);
    const QByteArray pieces = DocFile(doc).structure(DocFile::Structure::pieces).view().toByteArray();
    const QByteArray header = CompoundFile(doc).stream(u"WordDocument"_s).first(16);
    const qsizetype directory = Bytes(doc).u32(0x30);
    const qsizetype linkOfDirectory = 512 * (Bytes(doc).u32(0x4C) + 1) + 4 * directory;
    QString attributes;
    for (int index = 0; index < 1000; ++index)
        attributes += u" a%1=''"_s.arg(index);

    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"plain text", "Hello"},
        {"other ZIP file", zipOf({{u"a.txt"_s, u"a"_s}})},
        {"cut-off docx", sample(u"docx"_s).chopped(100)},
        {"cut-off doc", doc.first(doc.size() / 2)},
        {"cut-off rtf", sample(u"rtf"_s).chopped(100)},
        {"encrypted odt", zipOf({{u"content.xml"_s, u"\x01\x02ÿ"_s}})},
        {"encrypted doc", patchedDoc(header, 0x0B, "\x13")},
        {"endless piece", patchedDoc(pieces, 9, "\xFF\xFF\xFF\x7F")},
        {"circular sectors", patchedDoc("", linkOfDirectory, doc.sliced(0x30, 4))},
        {"entity", odtOf(u"<p>&e;</p>"_s, uR"(<!DOCTYPE d [<!ENTITY e SYSTEM "file:///etc/passwd">]>)"_s)},
        {"deep XML", odtOf(u"<span>"_s.repeated(50'000) + u"</span>"_s.repeated(50'000))},
        {"crowded tag", odtOf(u"<p%1/>"_s.arg(attributes))},
        {"deep RTF", "{\\rtf1" + QByteArray(50'000, '{') + QByteArray(50'001, '}')},
        {"long binary", R"({\rtf1\bin99999999999 a})"},
        {"restyled doc runs", docOfRestyledRuns()},
        {"restyled docx runs", docxOfRestyledRuns()},
        {"empty diagrams", docxOfEmptyDiagrams()},
        {"crowded headers", docxOfCrowdedHeaders()},
        {"restyled odt spans", odtOfRestyledSpans()},
        {"crowded formulas", odtOfCrowdedFormulas()},
        {"header in itself",
         docxOf(uR"(<headerReference id="h"/>)"_s,
                {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="h" Target="main.xml"/></r>)"_s}})},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(problemOf([&] { read(bytes); }), refusal) << name;
}

TEST(RichTextReader, RefusesFilesThatUnpackToTooMuch)
{
    QByteArray bomb = odtOf(u"<p/>"_s);
    for (const qsizetype sizeAt : {qsizetype(22), bomb.indexOf("PK\1\2") + 24})
        bomb.replace(sizeAt, 4, "\xFF\xFF\xFF\x7F");

    const std::pair<const char*, QByteArray> cases[] = {
        {"bomb", bomb},
        {"repeats", odtOf(uR"(<table><table-row number-rows-repeated="999"><table-cell number-columns-repeated="999">
                              <p><s c="99999999"/></p></table-cell></table-row></table>)"_s)},
        {"tiny elements", docxOf(u"<p/>"_s.repeated(4'000'000))},
        {"long part", docxOf(u"<p><r><t>%1</t></r></p>"_s.arg(QString(64 * 1024 * 1024, u'a')))},
        {"many paragraphs", "{\\rtf1 " + QByteArray("a\\par ").repeated(300'000) + '}'},
        // A tab becomes an element of its own, and a quotation mark an entity, in what is written.
        {"many tabs", docxOf(uR"(<p><r><t xml:space="preserve">%1</t></r></p>)"_s.arg(QString(1'300'000, u'\t')))},
        {"many quotation marks", docxOf(u"<p><r><t>%1</t></r></p>"_s.arg(QString(13'000'000, u'"')))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(problemOf([&] { read(bytes); }), tooLarge) << name;
}

TEST(RichTextReader, SurvivesRandomDamage)
{
    QRandomGenerator random(1);
    for (const QByteArray& whole : {sample(u"doc"_s), sample(u"rtf"_s)}) {
        for (int round = 0; round < 500; ++round) {
            QByteArray file = whole;
            for (int count = 0; count < 12; ++count)
                file[random.bounded(file.size())] = char(random.bounded(256));
            EXPECT_THAT(problemOf([&] { writeDocx(read(file)); }), testing::AnyOf(refusal, u"(no problem)"_s));
        }
    }
}

} // namespace
} // namespace parvalo::RichText
