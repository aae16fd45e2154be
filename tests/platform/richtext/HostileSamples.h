#pragma once

#include "Samples.h"

/// Small files that ask a reader for far more work than their size suggests.
namespace parvalo::RichText {

inline QByteArray littleEndian(quint32 value, int size = 4)
{
    QByteArray bytes;
    for (int index = 0; index < size; ++index)
        bytes += char(value >> (8 * index));
    return bytes;
}

/// A compound file with the streams at its top level. Each must fill more than the sectors of small streams.
inline QByteArray compoundFileOf(const QList<std::pair<QString, QByteArray>>& streams)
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
inline QByteArray docOfRestyledRuns()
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
inline QByteArray docxOfRestyledRuns()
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

/// The same in OpenDocument text.
inline QByteArray odtOfRestyledSpans()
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

/// A diagram in which no text is found, however often it is looked through.
inline QByteArray docxOfEmptyDiagrams()
{
    const QString diagram =
        u"<dataModel><ptLst>%1<pt><t>%1</t></pt></ptLst></dataModel>"_s.arg(u"<x/>"_s.repeated(50'000));
    return docxOf(
        uR"(<p>%1</p>)"_s.arg(uR"(<relIds dm="d"/>)"_s.repeated(10'000)),
        {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="d" Target="d.xml"/></r>)"_s}, {u"d.xml"_s, diagram}});
}

/// A header whose one paragraph has many properties, and a body that names it again and again.
inline QByteArray docxOfCrowdedHeaders()
{
    const QString header = u"<hdr><p><pPr>%1</pPr></p></hdr>"_s.arg(u"<x/>"_s.repeated(50'000));
    return docxOf(
        uR"(<p><pPr><sectPr>%1</sectPr></pPr></p>)"_s.arg(uR"(<headerReference id="h"/>)"_s.repeated(10'000)),
        {{u"_rels/main.xml.rels"_s, uR"(<r><Relationship Id="h" Target="h.xml"/></r>)"_s}, {u"h.xml"_s, header}});
}

/// A formula that lies behind many other elements, and frames that all show it.
inline QByteArray odtOfCrowdedFormulas()
{
    const QString formula = u"<math>%1<semantics><annotation>x</annotation></semantics></math>"_s;
    return zipOf({{u"content.xml"_s, u"<d><body><text><p>%1</p></text></body></d>"_s.arg(
                                         uR"(<frame><object href="./F"/></frame>)"_s.repeated(10'000))},
                  {u"F/content.xml"_s, formula.arg(u"<x/>"_s.repeated(50'000))}});
}

} // namespace parvalo::RichText
