/*
 * Checks ToolState without a window: a test builds a state from a screen and files, changes its
 * options and reads back its files, issue, plan line, message or outcome. Runs go through the
 * shared JobCenter, so a test waits for that queue to empty before it reads an outcome. Files,
 * options and finished jobs pass between states of one screen through shared memory, which several
 * tests use by building a second state. The base class clears the remembered files and jobs before
 * each test.
 */
#include "ToolTest.h"

#include "engine/ExportRecord.h"
#include "model/OpCases.h"
#include "planning/AITools.h"
#include "platform/base/Numbers.h"
#include "processors/text/TextExtras.h"
#include "support/Paperwork.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/ScriptedProvider.h"
#include "ui/tools/SignaturePad.h"
#include "ui/tools/ToolTexts.h"

#include <QThread>

namespace parvalo {
namespace {

using S = ToolScreen;
using testing::ElementsAre;
using testing::IsEmpty;

class ToolStates : public ToolTest {
protected:
    // A failed assertion returns from this helper alone, so the calling test goes on and has to
    // look at the outcome itself.
    void run(ToolState& state)
    {
        ASSERT_TRUE(state.canRun()) << state.issue().value_or(QString());
        state.run(results);
        ASSERT_TRUE(queueEmpties());
    }

    /// Keeps later jobs waiting until it is cancelled.
    static QUuid blockQueue()
    {
        // The loop has no exit but checkCancellation, so the caller must cancel the returned id or
        // the queue never empties. The return type is spelled out because there is no return
        // statement to deduce it from.
        return JobCenter::shared().add(u"Other"_s, {}, 1, {}, [](const Engine::Progress&) -> QStringList {
            for (;; QThread::msleep(1))
                checkCancellation();
        });
    }

    // The page counts matter to the expected texts: 4 and 1 make “5 pages → 1 PDF”.
    const QString first = scratch.write(u"first.pdf"_s, reportPdf(4));
    const QString second = scratch.write(u"second.pdf"_s, reportPdf(1));
};

bool comesToPlan(const ToolState& state, const QString& line)
{
    return eventually([&] { return ToolTexts::planLine(state) == line; });
}

void choose(ToolState& state, const ToolOptions& chosen)
{
    // Replaces the options as a whole, so whatever a caller leaves out goes back to its default.
    state.change([&](ToolOptions& options) { options = chosen; });
}

} // namespace

TEST_F(ToolStates, TakesOnlyItsOwnKindsAndEachFileOnce)
{
    ToolState state(S::mergePDFs, {photo(u"grass"), first});
    state.add(QStringList{second});
    EXPECT_THAT(state.files, ElementsAre(first, second));
    EXPECT_EQ(state.message, QString());
    // A folder, a file of the wrong kind and files already in the list are refused alike, with one
    // message for all three.
    const QStringList refusals[] = {{results}, {photo(u"grass")}, {first, second}};
    for (const QStringList& refused : refusals) {
        state.add(refused);
        EXPECT_EQ(state.message, u"Only PDFs can go here."_s) << refused.join(u' ');
    }
    EXPECT_THAT(state.files, ElementsAre(first, second));

    ToolState twice(S::organisePDF, {});
    twice.add(QStringList{second, second});
    EXPECT_THAT(twice.files, ElementsAre(second));
    EXPECT_EQ(twice.message, u"Only PDFs can go here."_s);
    twice.add(QStringList{results, first});
    EXPECT_THAT(twice.files, ElementsAre(second, first));
    EXPECT_EQ(twice.message, u"Only PDFs can go here."_s);

    // The next state is given nothing it can take, so it falls back on the files remembered for
    // merging, less the one that is now gone from disk.
    Files::remove(second);
    EXPECT_THAT(ToolState(S::mergePDFs, {photo(u"grass")}).files, ElementsAre(first));
    EXPECT_EQ(ToolState(S::batchRename, {photo(u"grass"), first}).groups.size(), 1);
    EXPECT_EQ(ToolState(S::extractText, {photo(u"grass"), first}).recipe().job, Job::pdf);
}

TEST_F(ToolStates, SaysWhyItCannotRun)
{
    // An empty text means that no issue is reported. A space counts as text to find, and “=” is
    // refused there but not in the replacement. Trimming from 3 to 3.9 leaves 0.9 seconds, under
    // the one second required. Page 0 is refused, except when reversing, which doesn't use the
    // pages.
    const std::tuple<ToolScreen, ToolOptions, QString> cases[] = {
        {S::batchRename, {}, u"Type the text to find."_s},
        {S::batchRename, {.find = u"a=b"_s}, u"The text to find can't contain “=”."_s},
        {S::batchRename, {.find = u" "_s, .replace = u"="_s}, {}},
        {S::batchRename, {.naming = ToolOptions::Naming::suffix}, u"Type the text to add."_s},
        {S::mergePDFs, {.protect = true}, u"Enter a password of at least 4 characters."_s},
        {S::mergePDFs, {}, u"Add at least two PDFs."_s},
        {S::redactPDF, {.terms = u" , "_s}, u"Type the words to black out."_s},
        {S::trimAudio, {.trimStart = 3, .trimEnd = 3.9}, u"Keep at least one second."_s},
        {S::organisePDF, {.pages = u"0"_s}, u"Enter pages such as 1-3 or 2, 5-7."_s},
        {S::organisePDF, {.pageAction = ToolOptions::PageAction::reverse, .pages = u"0"_s}, {}},
        {S::signPDF, {}, u"Draw or type your signature."_s},
        {S::fillForm, {}, {}},
        {S::transcribe, {}, {}},
    };
    for (const auto& [screen, options, issue] : cases) {
        ToolState state(screen, {});
        choose(state, options);
        EXPECT_EQ(state.issue().value_or(QString()), issue);
        // No files were given, so even the cases without an issue can't run.
        EXPECT_FALSE(state.canRun());
    }
    EXPECT_TRUE(ToolState(S::summarise, {}).issue());

    const ToolState form(S::fillForm, {first});
    // Holds from the start, before the search for fields has ended and the issue can name the
    // reason.
    EXPECT_FALSE(form.canRun());
    EXPECT_TRUE(eventually([&] { return form.issue() == u"This PDF has no fillable fields."_s; }));
}

TEST_F(ToolStates, SaysWhatARunWillDo)
{
    const std::tuple<ToolScreen, ToolOptions, QString> cases[] = {
        {S::compressVideo, {}, u"1 video · Balanced"_s},
        {S::convertImages, {.format = Op::webp}, u"1 → WEBP"_s},
        {S::batchRename, {.find = u"st"_s}, u"1 of 4 names"_s},
        {S::mergePDFs, {}, u"5 pages → 1 PDF"_s},
        {S::resizeImages, {.fit = ToolOptions::Fit::percent}, u"1 at 50%"_s},
        {S::organisePDF, {}, u"4 → 3 pages"_s},
        {S::organisePDF, {.pageAction = ToolOptions::PageAction::blank}, u"Remove blank pages"_s},
        {S::redactPDF, {.terms = u"confidential, page 2"_s}, u"7 matches to cover"_s},
        {S::trimVideo, {.trimEnd = 2.5}, u"Keep 3 sec"_s},
        {S::trimAudio, {}, u"Add recordings to begin"_s},
        {S::transcribe, {.transcript = ToolOptions::Transcript::burn}, u"1 → on the video"_s},
        {S::scanDocument, {}, u"1 page → 1 PDF"_s},
    };
    // Every case gets all four files and counts those its screen takes: “st” is only in the name
    // of first.pdf, so 1 of 4 names changes, and trimming finds no recording. An end of 2.5
    // seconds is shown rounded, as 3.
    const QStringList files{first, second, photo(u"grass"), scratch.write(u"clip.mp4"_s)};
    for (const auto& [screen, options, line] : cases) {
        ToolState state(screen, files);
        choose(state, options);
        EXPECT_TRUE(comesToPlan(state, line)) << ToolTexts::planLine(state);
    }
}

TEST_F(ToolStates, RedactsEveryTermOrRefuses)
{
    ToolState state(S::redactPDF, {second});
    // Repeats count as terms: 31 and the last word make 32, and that last one is still searched
    // for. With 32 repeats there are 33, and the run is refused instead of dropping a term.
    choose(state, {.terms = u"absent,"_s.repeated(31) + u"Confidential"_s});
    EXPECT_TRUE(comesToPlan(state, u"2 matches to cover"_s));
    run(state);
    EXPECT_TRUE(state.outcome) << state.message;

    choose(state, {.terms = u"absent,"_s.repeated(32) + u"Confidential"_s});
    EXPECT_FALSE(state.canRun());
}

TEST_F(ToolStates, JobOutlivesItsScreenAndIsShownOnlyWithItsOwnFiles)
{
    const QUuid blocker = blockQueue();
    // This state is destroyed at the end of the statement, while its job still waits behind the
    // blocker.
    ToolState(S::mergePDFs, {first, second}).run(results);
    {
        ToolState reopened(S::mergePDFs, {});
        EXPECT_TRUE(ToolTexts::statusLine(reopened).endsWith(u" · keeps going if you close this"));
        // Neither call has an effect while the job is pending: the two active jobs are the blocker
        // and the first merge, and both files stay.
        reopened.run(results);
        reopened.clear();
        EXPECT_EQ(JobCenter::shared().active().size(), 2);
        EXPECT_EQ(reopened.files.size(), 2);
    }
    JobCenter::shared().cancel(blocker);
    ASSERT_TRUE(queueEmpties());
    EXPECT_EQ(ExportRecord::stored().first().title, u"Merge PDFs"_s);

    // Without files the state takes up the remembered ones and so their outcome. A different list
    // has none, and clearing forgets the outcome even for the same two files.
    EXPECT_TRUE(ToolState(S::mergePDFs, {}).outcome);
    EXPECT_FALSE(ToolState(S::mergePDFs, {first, scratch.write(u"third.pdf"_s)}).outcome);
    ToolState(S::mergePDFs, {first, second}).clear();
    EXPECT_FALSE(ToolState(S::mergePDFs, {first, second}).outcome);
}

TEST_F(ToolStates, FilesAddedDuringAJobDoNotReadAsDone)
{
    const QUuid blocker = blockQueue();
    ToolState state(S::extractText, {first});
    state.run(results);
    state.cancel();
    EXPECT_EQ(state.message, u"Cancelled before it started."_s);

    state.run(results);
    // The waiting job covers only the first file, so when it finishes the longer list must not
    // count as done.
    state.add(QStringList{second});
    JobCenter::shared().cancel(blocker);
    ASSERT_TRUE(queueEmpties());
    EXPECT_FALSE(state.outcome);
    EXPECT_TRUE(state.canRun());
}

TEST_F(ToolStates, CountsEveryResultAndGuessesNoneWhereNamesClash)
{
    const QImage picture = quarteredPicture({64, 64});
    // As BMP, a.jpg and a.png both want a.bmp, and a numbered name for one of them collides with
    // “a (2).png”. Only b.png can be matched to its result with certainty.
    const QStringList files{scratch.write(u"a.jpg"_s, Files::read(photo(u"coffee"))),
                            savedPng(scratch, picture, u"a.png"_s), savedPng(scratch, picture, u"a (2).png"_s),
                            savedPng(scratch, picture, u"b.png"_s)};
    ToolState state(S::convertImages, files);
    choose(state, {.format = Op::bmp});
    run(state);
    // The outcome still describes the run of four files, so the count and the size comparison
    // below include the removed one.
    state.remove(files.first());

    ASSERT_TRUE(state.outcome);
    EXPECT_EQ(ToolTexts::doneDetail(state), u"4 files in a new folder. Originals unchanged."_s);
    const qint64 growth = ExportRecord::size(results) - ExportRecord::sizeOf(files);
    EXPECT_EQ(ToolTexts::savedLine(state), QString(Numbers::byteCount(growth) + u" larger"_s));
    for (const QString& file : files)
        EXPECT_EQ(state.outcome->result(file).has_value(), file == files.last()) << file;
    // Half a percent is rounded away from zero in both directions, so a small change doesn't read
    // as none.
    EXPECT_EQ(ToolTexts::percentChange(1000, 1005), 1);
    EXPECT_EQ(ToolTexts::percentChange(1000, 995), -1);
}

TEST_F(ToolStates, ExtractsEachKindIntoAFolderOfItsOwn)
{
    ToolState state(S::extractText, {scratch.write(u"letter.rtf"_s, R"({\rtf1 Dear Ada})"), second});
    run(state);
    ASSERT_TRUE(state.outcome) << state.message;
    // Two entries for two kinds of input, each a folder, while the outcome counts the files made
    // in both.
    EXPECT_EQ(Files::list(results).size(), 2);
    EXPECT_EQ(state.outcome->made.size(), 2);
    EXPECT_EQ(Files::readText(Files::list(state.outcome->output).first()).trimmed(), u"Dear Ada"_s);
}

TEST_F(ToolStates, PasswordLocksOnlyWhenAskedAndIsNeverStored)
{
    ToolState state(S::mergePDFs, {second, scratch.write(u"z.pdf"_s, pdfSaying({"Z"}))});
    state.setPassword(u"open sesame"_s);
    // Puts z.pdf first, which the text of the first page then proves. That text is read without a
    // password, as protection is off.
    state.swap(0, 1);
    run(state);
    EXPECT_EQ(pdfPageTexts(state.outcome->made.first()).first(), u"Z"_s);

    // The password is held apart from the options, so it survives their replacement.
    choose(state, {.protect = true});
    run(state);
    expectSoundPdf(state.outcome->made.first(), u"open sesame"_s);
    // Checking without the password has to fail, or the file wouldn't be locked.
    EXPECT_NE(runProgram(u"qpdf"_s, {u"--check"_s, state.outcome->made.first()}).status, 0);
    EXPECT_FALSE(Settings::toolOptions(u"mergePDFs"_s).value().contains("sesame"));
}

TEST_F(ToolStates, SignatureIsStoredOnlyWhileItIsToBeRemembered)
{
    {
        ToolState state(S::signPDF, {});
        state.setSignature(SignaturePad::render(u"Ada"_s));
        EXPECT_FALSE(Settings::signature.stored());
        // Only this choice causes storing. The state then goes out of scope, so the next one can
        // get the signature from settings alone.
        state.adjust([](ToolOptions& options) { options.rememberSignature = true; });
    }
    ToolState state(S::signPDF, {});
    EXPECT_TRUE(state.options.rememberSignature);
    EXPECT_EQ(state.signature.size(), SignaturePad::render(u"Ada"_s).size());
    // The default options don't remember the signature: the stored copy is deleted, but the one in
    // use stays.
    choose(state, {});
    EXPECT_FALSE(Settings::signature.stored());
    EXPECT_FALSE(state.signature.isNull());
}

TEST_F(ToolStates, SendsNothingToAProviderWithoutConsent)
{
    // The hook is shared by the whole program, so the former one is kept here and put back at the
    // end.
    const auto formerHook = std::exchange(TextExtras::ai, AITools::text);
    ScriptedProvider provider;
    ToolState state(S::summarise, {second});
    run(state);
    // Missing consent doesn't stop the run from starting. It ends with this message before any
    // request is made.
    EXPECT_TRUE(state.message.contains(u"Allow AI steps to send content")) << state.message;
    EXPECT_THAT(provider.requests(), IsEmpty());

    provider.consent();
    provider.say(u"Boats."_s);
    run(state);
    EXPECT_EQ(Files::readText(state.outcome.value().made.first()).trimmed(), u"Boats."_s);
    TextExtras::ai = formerHook;
}

} // namespace parvalo
