/*
 * Supplies the inputs for a recipe and the checks for its outputs. The recipe's job picks the kind
 * of file, and its steps then pick the content, so that each step finds something to act on.
 * Results are checked by extension, mostly by handing them to an outside program whose exit status
 * must be 0.
 */
#include "program/Samples.h"

#include "model/OpCases.h"
#include "support/Clips.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/SampleTexts.h"

#include "platform/base/Json.h"
#include "processors/image/Code.h"

namespace parvalo {
namespace {

// A recipe with a notation of its own gets that; the rest share one text with stray spaces,
// markup, an accent, an address, a tracking link and a line without digits.
QByteArray textFor(const Recipe& recipe)
{
    return notationFor(recipe).value_or(
        " The <b>café</b> opens at 9, ask ada@example.org \n\nhttps://example.org/?utm_source=x\nNo digits\n");
}

QString pictureFor(const Recipe& recipe, const Scratch& folder)
{
    if (recipe.hasAny({Op::read, Op::redactImage}))
        return savedPng(folder, pictureOfText({"Confidential report", "for the board"}));
    // Reading a barcode needs a picture that has one, so "hello" is first turned into a QR code.
    // The unnamed Scratch lives until the end of the full expression, long enough for its text
    // file to be read.
    if (recipe.has(Op::barcode))
        return folder.write("code.png",
                            Engine::code(Scratch().write("text.txt", "hello"), Recipe("Code", Job::text, {Op::qr})));
    return folder.write("photo.jpg", Files::read(photo(u"astronaut")));
}

QStringList mediaFor(const Recipe& recipe, const Scratch& folder)
{
    const bool isVideo = recipe.job == Job::video;
    const QString path = folder.file(isVideo ? "clip.mp4" : "clip.wav");
    if (recipe.hasAny({Op::transcribe, Op::srtFile}))
        return {makeSpeech(path)};
    // The subtitles lie beside the clip under the same base name and are not among the returned
    // inputs.
    folder.write("clip.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    makeClip(path, {.size = isVideo ? QSize(160, 120) : QSize()});
    if (!recipe.hasAny({Op::joinAudio, Op::joinVideo}))
        return {path};
    // Joining needs two inputs, so the clip is copied byte for byte, for example to second.mp4.
    return {path, folder.write("second." + Path::extension(path), Files::read(path))};
}

QStringList filesFor(const Recipe& recipe, const Scratch& folder)
{
    const QStringList files{folder.write("My draft copy.txt", "words"),
                            folder.write("IMG 1.jpg", Files::read(photo(u"grass")))};
    if (!recipe.has(Op::unzip))
        return files;
    // With -j the archive stores bare names without their folders. Only the archive is returned,
    // though the loose files stay beside it.
    runProgram("zip", QStringList{"-j", folder.file("both.zip")} + files);
    return {folder.file("both.zip")};
}

QString documentIn(const Scratch& folder)
{
    const QString path = folder.file("letter.docx");
    runProgram("pandoc", {"-o", path}, "# A letter\n\nSome **bold** words.\n\n- one\n- two\n");
    return path;
}

void expectSuccess(const QString& program, const QStringList& arguments)
{
    const ProgramResult result = runProgram(program, arguments);
    EXPECT_EQ(result.status, 0) << result.errors.data();
}

} // namespace

QStringList samplesFor(const Recipe& recipe, const Scratch& folder)
{
    // Holds a space before a number, a repeated row and a row without a city, so that cleaning,
    // deduplicating and filtering have work to do.
    const QByteArray table = "City Name,Count\nParis, 2\nLyon,10\n,3\nParis, 2\n";
    const QByteArrayList pages{"Confidential report", "Second page", "Third page", "Last page"};
    switch (recipe.job) {
    case Job::image: return {pictureFor(recipe, folder)};
    case Job::pdf: return {folder.write("a.pdf", pdfSaying(pages)), folder.write("b.pdf", pdfSaying(pages.first(3)))};
    case Job::text: return {folder.write("notes.txt", textFor(recipe))};
    case Job::csv: return {folder.write("a.csv", table), folder.write("b.csv", table)};
    case Job::files:
    case Job::hash: return filesFor(recipe, folder);
    case Job::audio:
    case Job::video: return mediaFor(recipe, folder);
    case Job::document: return {documentIn(folder)};
    }
    return {};
}

// The size is checked first, since an empty text file could still be read without an error. An
// extension that no branch lists fails the test, so a new output format needs a branch here.
void expectOpens(const QString& file)
{
    SCOPED_TRACE(file);
    const auto isOneOf = [&](const QString& extensions) {
        return extensions.split(' ').contains(Path::extension(file));
    };
    EXPECT_GT(Files::size(file), 0);
    if (isOneOf("jpg png webp heic avif tiff bmp gif ico"))
        expectSuccess("convert", {file, "null:"});
    else if (isOneOf("mp4 mov webm mp3 m4a wav flac opus aiff"))
        expectSuccess("ffmpeg", {"-xerror", "-i", file, "-f", "null", "-"});
    else if (isOneOf("docx odt rtf html md"))
        expectSuccess("pandoc", {"--to", "plain", file});
    else if (isOneOf("pdf"))
        expectSoundPdf(file, "secret");
    else if (isOneOf("zip"))
        expectSuccess("unzip", {"-t", file});
    else if (isOneOf("sqlite"))
        expectSuccess("sqlite3", {file, "SELECT * FROM data"});
    else if (isOneOf("icns"))
        expectSuccess("icns2png", {"--list", file});
    else if (isOneOf("json"))
        EXPECT_NO_THROW(Json::parse(Files::read(file)));
    else if (isOneOf("txt csv tsv yaml srt"))
        EXPECT_NO_THROW(Files::readText(file));
    else
        ADD_FAILURE() << "Nothing is known to open this.";
}

} // namespace parvalo
