#include "Samples.h"

#include "platform/richtext/CompoundFile.h"
#include "platform/richtext/DocFile.h"
#include "platform/richtext/Writers.h"

#include <QRandomGenerator>

namespace parvalo::RichText {
namespace {

const QString refusal = u"The document is damaged, locked or of an unknown kind."_s;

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

QByteArray littleEndian(quint32 value, int size = 4)
{
    QByteArray bytes;
    for (int index = 0; index < size; ++index)
        bytes += char(value >> (8 * index));
    return bytes;
}

/// A compound file with the streams at its top level. Each must fill more than the sectors of small streams.
QByteArray compoundFileOf(const QList<std::pair<QString, QByteArray>>& streams)
{
    constexpr qsizetype sectorSize = 512;
    constexpr quint32 endOfChain = 0xFFFFFFFE;
    constexpr quint32 noEntry = 0xFFFFFFFF;
    constexpr qsizetype entrySize = 128;
    QByteArray sectors;
    QList<quint32> next;
    QByteArray directory(sectorSize, '\0');
    directory.replace(0x4C, 4, littleEndian(1));
    for (qsizetype index = 0; index < streams.size(); ++index) {
        const auto& [name, bytes] = streams[index];
        const qsizetype start = sectors.size() / sectorSize;
        sectors += bytes.leftJustified((bytes.size() + sectorSize - 1) / sectorSize * sectorSize, '\0');
        for (qsizetype sector = start + 1; sector < sectors.size() / sectorSize; ++sector)
            next.append(quint32(sector));
        next.append(endOfChain);
        QByteArray entry(entrySize, '\0');
        for (qsizetype unit = 0; unit < name.size(); ++unit)
            entry.replace(2 * unit, 2, littleEndian(name[unit].unicode(), 2));
        entry.replace(0x40, 2, littleEndian(quint32(2 * (name.size() + 1)), 2));
        entry.replace(0x44, 4, littleEndian(noEntry));
        entry.replace(0x48, 4, littleEndian(index + 1 < streams.size() ? quint32(index + 2) : noEntry));
        entry.replace(0x4C, 4, littleEndian(noEntry));
        entry.replace(0x74, 4, littleEndian(quint32(start)));
        entry.replace(0x78, 4, littleEndian(quint32(bytes.size())));
        directory.replace((index + 1) * entrySize, entrySize, entry);
    }
    const quint32 directoryStart = quint32(sectors.size() / sectorSize);
    sectors += directory;
    next.append(endOfChain);
    const qsizetype tableSectors = (next.size() + sectorSize / 4) / (sectorSize / 4);
    QByteArray header = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1").leftJustified(sectorSize, '\0');
    header.replace(0x1E, 2, littleEndian(9, 2));
    header.replace(0x2C, 4, littleEndian(quint32(tableSectors)));
    header.replace(0x30, 4, littleEndian(directoryStart));
    header.replace(0x3C, 4, littleEndian(endOfChain));
    header.replace(0x44, 4, littleEndian(endOfChain));
    QByteArray table;
    for (qsizetype sector = 0; sector < tableSectors; ++sector)
        header.replace(0x4C + 4 * sector, 4, littleEndian(quint32(sectors.size() / sectorSize + sector)));
    for (const quint32 link : next)
        table += littleEndian(link);
    return header + sectors + table.leftJustified(tableSectors * sectorSize, '\xFF');
}

/// A .doc file of short paragraphs, each of whose runs names a chain of 32 character styles again and again, while
/// every style makes tens of thousands of changes. Each paragraph would take a second.
QByteArray docOfRestyledRuns()
{
    constexpr int paragraphs = 1000;
    constexpr qsizetype textAt = 1024;
    constexpr qsizetype textLength = 2 * paragraphs;
    constexpr qsizetype pageAt = 3 * 512;
    constexpr int styleCount = 32;
    QByteArray main(4096, '\0');
    main.replace(0, 4, littleEndian(0x00C1A5EC));
    main.replace(0x4C, 4, littleEndian(textLength));
    main.replace(textAt, textLength, QByteArray("x\r").repeated(paragraphs));
    // One page of run formats: a single range, whose changes start at the page's word 128.
    const QByteArray changes = (littleEndian(0x4A30, 2) + littleEndian(styleCount - 1, 2)).repeated(63);
    main.replace(pageAt, 9, littleEndian(textAt) + littleEndian(textAt + textLength) + char(128));
    main.replace(pageAt + 256, changes.size() + 1, char(changes.size()) + changes);
    main[pageAt + 511] = 1;

    QByteArray table;
    const auto addStructure = [&](int which, const QByteArray& bytes) {
        main.replace(0x9A + 8 * which, 8, littleEndian(quint32(table.size())) + littleEndian(quint32(bytes.size())));
        table += bytes;
    };
    QByteArray styles = littleEndian(18, 2) + littleEndian(styleCount, 2) + littleEndian(10, 2) + QByteArray(14, '\0');
    const QByteArray bold = (littleEndian(0x0835, 2) + '\1').repeated(21'838);
    for (int style = 0; style < styleCount; ++style) {
        const quint32 ofRunsBasedOnTheLast = 2 | quint32(style - 1) << 4;
        const QByteArray entry = littleEndian(0, 2) + littleEndian(ofRunsBasedOnTheLast, 2) + QByteArray(10, '\0')
                                 + littleEndian(quint32(bold.size()), 2) + bold;
        styles += littleEndian(quint32(entry.size()), 2) + entry;
    }
    addStructure(1, styles);
    addStructure(12, littleEndian(textAt) + littleEndian(textAt + textLength) + littleEndian(pageAt / 512));
    addStructure(33, '\2' + littleEndian(16) + littleEndian(0) + littleEndian(textLength) + littleEndian(0, 2)
                         + littleEndian(2 * textAt | 0x40000000) + littleEndian(0, 2));
    return compoundFileOf({{u"WordDocument"_s, main}, {u"0Table"_s, table}});
}

/// Thirty-two styles, each based on the one before and each with many properties, and runs that name the last one.
QByteArray docxOfRestyledRuns()
{
    QString styles;
    for (int style = 0; style < 32; ++style) {
        styles += uR"(<style type="character" styleId="s%1"><basedOn val="s%2"/><rPr>%3</rPr></style>)"_s.arg(style)
                      .arg(style - 1)
                      .arg(u"<b/>"_s.repeated(10'000));
    }
    const QString run = uR"(<r><rPr><rStyle val="s31"/></rPr><t>a</t></r>)"_s;
    return docxOf(u"<p>%1</p>"_s.arg(run.repeated(1000)),
                  {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="s" Type="x/styles" Target="s.xml"/></r>)"_s},
                   {u"s.xml"_s, u"<styles>%1</styles>"_s.arg(styles)}});
}

/// A diagram in which no text is found, however often it is looked through.
QByteArray docxOfEmptyDiagrams()
{
    const QString diagram =
        u"<dataModel><ptLst>%1<pt><t>%1</t></pt></ptLst></dataModel>"_s.arg(u"<x/>"_s.repeated(50'000));
    return docxOf(
        uR"(<p>%1</p>)"_s.arg(uR"(<relIds dm="d"/>)"_s.repeated(10'000)),
        {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="d" Target="d.xml"/></r>)"_s}, {u"d.xml"_s, diagram}});
}

/// A header whose one paragraph has many properties, and a body that names it again and again.
QByteArray docxOfCrowdedHeaders()
{
    const QString header = u"<hdr><p><pPr>%1</pPr></p></hdr>"_s.arg(u"<x/>"_s.repeated(50'000));
    return docxOf(
        uR"(<p><pPr><sectPr>%1</sectPr></pPr></p>)"_s.arg(uR"(<headerReference id="h"/>)"_s.repeated(10'000)),
        {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="h" Target="h.xml"/></r>)"_s}, {u"h.xml"_s, header}});
}

/// A formula that lies behind many other elements, and frames that all show it.
QByteArray odtOfCrowdedFormulas()
{
    const QString formula = u"<math>%1<semantics><annotation>x</annotation></semantics></math>"_s;
    return zipOf({{u"content.xml"_s, u"<d><body><text><p>%1</p></text></body></d>"_s.arg(
                                         uR"(<frame><object href="./F"/></frame>)"_s.repeated(10'000))},
                  {u"F/content.xml"_s, formula.arg(u"<x/>"_s.repeated(50'000))}});
}

/// The same in OpenDocument text.
QByteArray odtOfRestyledSpans()
{
    QString properties;
    for (int index = 0; index < 255; ++index)
        properties += u" a%1=''"_s.arg(index);
    QString styles;
    for (int style = 0; style < 32; ++style) {
        styles +=
            uR"(<style name="s%1" family="text" parent-style-name="s%2"><text-properties%3/></style>)"_s.arg(style)
                .arg(style - 1)
                .arg(properties);
    }
    const QString spans = uR"(<span style-name="s31">a</span>)"_s.repeated(100'000);
    return zipOf(
        {{u"content.xml"_s,
          u"<d><automatic-styles>%1</automatic-styles><body><text><p>%2</p></text></body></d>"_s.arg(styles, spans)}});
}

TEST(RichTextReader, RefusesHostileAndDamagedFiles)
{
    const QByteArray doc = sample(u"doc"_s);
    const QByteArray pieces = DocFile(doc).structure(DocFile::Structure::pieces).view().toByteArray();
    const QByteArray header = CompoundFile(doc).stream(u"WordDocument"_s).first(16);
    const qsizetype directory = Bytes(doc).u32(0x30);
    const qsizetype linkOfDirectory = 512 * (Bytes(doc).u32(0x4C) + 1) + 4 * directory;
    QByteArray bomb = odtOf(u"<p/>"_s);
    for (const qsizetype sizeAt : {qsizetype(22), bomb.indexOf("PK\1\2") + 24})
        bomb.replace(sizeAt, 4, "\xFF\xFF\xFF\x7F");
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
        {"bomb", bomb},
        {"repeats", odtOf(uR"(<table><table-row number-rows-repeated="999"><table-cell number-columns-repeated="999">
                              <p><s c="99999999"/></p></table-cell></table-row></table>)"_s)},
        {"entity", odtOf(u"<p>&e;</p>"_s, uR"(<!DOCTYPE d [<!ENTITY e SYSTEM "file:///etc/passwd">]>)"_s)},
        {"deep XML", odtOf(u"<span>"_s.repeated(50'000) + u"</span>"_s.repeated(50'000))},
        {"crowded tag", odtOf(u"<p%1/>"_s.arg(attributes))},
        {"deep RTF", "{\\rtf1" + QByteArray(50'000, '{') + QByteArray(50'001, '}')},
        {"long binary", R"({\rtf1\bin99999999999 a})"},
        {"restyled runs", docOfRestyledRuns()},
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
