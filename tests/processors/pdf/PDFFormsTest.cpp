/*
 * Builds small PDFs in memory and checks how their form fields are listed, labelled, filled and
 * flattened. One form with every kind of field serves most of the tests: it is listed, filled with
 * a fixed set of answers, then listed again or drawn to see where the answers went. An answer
 * finds its field by an id made of the page, the place among the page's annotations and the name,
 * so the order of annotations in the form and the keys of the answers have to change together.
 */
#include "processors/pdf/PDFForms.h"

#include "support/PdfFixtures.h"
#include "support/Support.h"

#include <QImage>

using namespace parvalo;

namespace {

QByteArray widget(const QByteArray& rect, const QByteArray& entries)
{
    return "<< /Type /Annot /Subtype /Widget /F 4 /Rect [" + rect + "] " + entries + " >>";
}

/// Black all over when it is on.
QByteArray toggle(const QByteArray& rect, const QByteArray& onState, const QByteArray& entries)
{
    // The appearance is a unit square filled with black, which a reader stretches to the
    // rectangle. Only the on state has one, so a button that is off draws nothing.
    return widget(rect, "/AP << /N << " + onState + " 30 0 R >> >> " + entries);
}

// The link comes first among the annotations and takes place 0, so the field called name is at 1.
// The push button at 2 is skipped in listings but keeps its place. Objects 16 and 17 are two
// buttons of one radio group, whose name and value are held by their parent, 15.
QByteArray form(const QByteArray& pageEntries = {})
{
    return testPdf(
        {{{},
          pageEntries
              + " /Annots [<< /Subtype /Link /Rect [0 0 1 1] >> 11 0 R 12 0 R 13 0 R 14 0 R 16 0 R 17 0 R "
                "18 0 R 19 0 R]"}},
        "/AcroForm << /NeedAppearances true /DA (/Helv 0 Tf 0 g) /Fields [11 0 R 12 0 R 13 0 R 14 0 R 15 0 R 18 0 R "
        "19 0 R] >>",
        {{11, widget("200 260 390 280", "/FT /Tx /T (name) /V (Old)")},
         {12, widget("20 260 40 280", "/FT /Btn /Ff 65536 /T (send)")},
         {13, widget("20 220 40 240", "/FT /Btn /T (agree)")},
         {14, widget("200 160 390 200", "/FT /Tx /Ff 4096")},
         {15, "<< /FT /Btn /Ff 32768 /T (size) /V /Large /Kids [16 0 R 17 0 R] >>"},
         {16, toggle("20 120 40 140", "/Small", "/Parent 15 0 R /AS /Off")},
         {17, toggle("60 120 80 140", "/Large", "/Parent 15 0 R /AS /Large")},
         {18, widget("200 80 390 100", "/FT /Ch /Ff 131072 /T (land) /V (fr) /Opt [[(fr) (France)] [(de) (Germany)]]")},
         {19, widget("200 40 390 60", "/FT /Tx /T (kept) /V (Untouched)")},
         {30, pdfStream("/BBox [0 0 1 1]", "0 0 1 1 re f")}});
}

// The multiline field has no name and is called Field 3 because it is the third one listed. The
// field called kept gets no answer, to show that its value survives.
const QHash<QString, QString> answers{{u"0#1#name"_s, u"Ελένη 長田"_s},
                                      {u"0#3#agree"_s, u"Yes"_s},
                                      {u"0#4#Field 3"_s, u"Первая\nвторая"_s},
                                      {u"0#5#size"_s, u"Yes"_s},
                                      {u"0#7#land"_s, u"Germany"_s}};

QStringList listingOf(const QString& path)
{
    QStringList lines;
    // Shows values as a reader sees them: France rather than fr, and Yes or nothing for a button.
    for (const PDFForms::Field& field : PDFForms::fields(PDFForms::open(path)))
        lines.append(field.id + u'=' + field.value);
    return lines;
}

} // namespace

TEST(PDFForms, ListsAndFillsEveryKindOfField)
{
    const Scratch scratch;
    const QString source = scratch.write(u"form.pdf"_s, form());
    EXPECT_EQ(listingOf(source).join(u'|'),
              u"0#1#name=Old|0#3#agree=|0#4#Field 3=|0#5#size=|0#6#size=Yes|0#7#land=France|0#8#kept=Untouched"_s);
    // The rectangle is given by corner and size: 390 - 200 = 190 wide and 100 - 80 = 20 high.
    const PDFForms::Field land{u"0#7#land"_s,
                               1,
                               u"land"_s,
                               u"land"_s,
                               PDFForms::Field::Kind::choice,
                               u"France"_s,
                               {u"France"_s, u"Germany"_s},
                               {200, 80, 190, 20}};
    EXPECT_TRUE(PDFForms::fields(PDFForms::open(source)).contains(land));

    const QString filled = scratch.file(u"filled.pdf"_s);
    PDFForms::fill(source, answers, false, filled);
    expectSoundPdf(filled);
    // Turning on the button at 5 turns off its partner at 6, since a radio group has one value.
    EXPECT_EQ(listingOf(filled).join(u'|'), u"0#1#name=Ελένη 長田|0#3#agree=Yes|0#4#Field 3=Первая\nвторая|"
                                            "0#5#size=Yes|0#6#size=|0#7#land=Germany|0#8#kept=Untouched"_s);
    // The file stores the state's name and the export value, not the Yes and Germany of the
    // answers.
    EXPECT_TRUE(expandedPdf(filled).contains("/V /Small") && expandedPdf(filled).contains("/V (de)"));
    EXPECT_EQ(pdfPageTexts(filled).value(0), u"Ελένη 長田 Первая вторая Germany Untouched"_s);

    const QString cleared = scratch.file(u"cleared.pdf"_s);
    // The button at 6 is already off, so clearing it must not take the group's value away from the
    // one at 5.
    PDFForms::fill(filled, {{u"0#3#agree"_s, {}}, {u"0#6#size"_s, {}}}, false, cleared);
    EXPECT_THAT(listingOf(cleared), testing::IsSupersetOf({u"0#3#agree="_s, u"0#5#size=Yes"_s}));
}

TEST(PDFForms, FlatteningKeepsAllOfATurnedPage)
{
    const Scratch scratch;
    const QString flat = scratch.file(u"flat.pdf"_s);
    PDFForms::fill(scratch.write(u"form.pdf"_s, form("/Rotate 90 /CropBox [10 10 400 300]")), answers, true, flat);

    expectSoundPdf(flat);
    // Flattened answers are part of the page, so no fields are left to list.
    EXPECT_EQ(listingOf(flat), QStringList());
    const Pdf::Page page = PDFForms::open(flat).page(0).value();
    for (const QString& answer : {u"Ελένη 長田"_s, u"вторая"_s, u"Germany"_s, u"Untouched"_s})
        EXPECT_TRUE(page.text().contains(answer)) << answer << " in " << page.text();
    const QImage image = page.render(1);
    // The crop box is 390 by 290, and the quarter turn swaps the sides.
    EXPECT_EQ(image.size(), QSize(290, 390));
    // After the turn, a point of the page lies at (y - 10, x - 10) in the image. This one is (30,
    // 130), inside the chosen button, and the next is (70, 130), inside the other.
    EXPECT_EQ(image.pixelColor(120, 20), Qt::black);
    EXPECT_EQ(image.pixelColor(120, 60), Qt::white);
    // Compares the check box with an empty patch of the same size, from x 20 and y 180 on the
    // page.
    EXPECT_FALSE(image.copy(210, 10, 20, 20) == image.copy(170, 10, 20, 20)) << "The check box shows no tick.";
}

TEST(PDFForms, AnswersLeftToTheReaderAreDrawnInAnyScript)
{
    // The value is UTF-16 with its byte order mark. The field has no appearance of its own, so the
    // text can only come from one made while reading.
    const QByteArray field = widget("20 20 200 40", "/FT /Tx /T (name) /V <FEFF042F043D>");
    const auto document = Pdf::Document::fromData(
        testPdf({{{}, "/Annots [11 0 R]"}}, "/AcroForm << /NeedAppearances true /Fields [11 0 R] >>", {{11, field}}));
    EXPECT_EQ(document->page(0)->text(), u"Ян"_s);
}

TEST(PDFForms, LabelsComeFromTheTooltipThePageOrTheName)
{
    const QByteArray text = "/FT /Tx /T (form1[0].first_name[0]) ";
    const QByteArray checkbox = "/FT /Btn /T (box) ";
    const auto at = [](const QByteArray& words, double x, double y) { return pdfText(words, x, y, 10); };
    const QByteArray above = at("3a Date of birth", 200, 118);
    const QByteArray left = at("Surname:", 140, 102);
    // The tooltip comes first, unless it is blank. A text field then looks above and to the left,
    // a check box to the right and then above, and the name is the last resort. A number such as
    // 3a is dropped, a lone letter is no label, and form1[0].first_name[0] is cut down to its last
    // part. Long text ends after a whole word: 7 words of the 11 make 62 characters before the
    // ellipsis.
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {text + "/TU ( Your name )", above, u"Your name"_s},
        {text + "/TU (  )", above + left, u"Date of birth"_s},
        {text, at("Too far above", 200, 135) + left, u"Surname:"_s},
        {text, at("X", 200, 118) + at("On the right", 216, 102), u"first name"_s},
        {text, pdfText(QByteArray("abcdefgh ").repeated(11), 20, 116, 7), u"abcdefgh "_s.repeated(7).trimmed() + u'…'},
        {checkbox, above + at("Married", 216, 102), u"Married"_s},
        {checkbox, at("I agree to the accompanying terms", 216, 102), u"I agree to the accompanying"_s},
        {checkbox, above, u"Date of birth"_s},
    };
    for (const auto& [entries, content, expected] : cases) {
        const auto document =
            Pdf::Document::fromData(testPdf({{content, "/Annots [" + widget("200 100 212 112", entries) + "]"}}));
        EXPECT_EQ(PDFForms::fields(*document).value(0).label, expected);
    }

    // The first box must stop at its own word and not run on past the second box to No.
    const QByteArray pair = widget("20 100 32 112", checkbox) + widget("60 100 72 112", checkbox);
    const auto yesOrNo = testPdf({{at("Yes", 36, 102) + at("No", 76, 102), "/Annots [" + pair + "]"}});
    EXPECT_EQ(PDFForms::fields(*Pdf::Document::fromData(yesOrNo)).value(0).label, u"Yes"_s);
}

TEST(PDFForms, SaysWhyItCannotFill)
{
    const Scratch scratch;
    const QString plain = scratch.write(u"form.pdf"_s, form());
    const QString locked = scratch.file(u"locked.pdf"_s);
    runProgram(u"qpdf"_s, {u"--encrypt"_s, u"user"_s, u"owner"_s, u"256"_s, u"--"_s, plain, locked});
    // Always writes to the path of the plain form, which exists, so filling that form would
    // overwrite its own source. Each way of saving has its own message for this.
    const auto failure = [&](const QString& source, bool flatten) {
        return problemOf([&] { PDFForms::fill(source, answers, flatten, plain); });
    };
    EXPECT_EQ(failure(scratch.write(u"text.pdf"_s, "text"), false), u"Can't open text.pdf."_s);
    EXPECT_EQ(failure(locked, false), u"locked.pdf is locked with a password."_s);
    EXPECT_EQ(failure(plain, false), u"Can't save the filled PDF."_s);
    EXPECT_EQ(failure(plain, true), u"Can't write the PDF."_s);
    // None of the failures may have touched the file that was in the way.
    EXPECT_EQ(Files::read(plain), form());
}
