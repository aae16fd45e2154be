/*
 * Drives the utility panes and the screen that hosts them through real widgets, as a person would:
 * by clicks, keys, the clipboard and accessibility actions. Most tests build a Pane, which puts
 * one UtilityPane in a window, enter some input and then look for the answer among the texts on
 * show. comesToShow and eventually are used where an answer may take a while, while shows and
 * texts read the present state, so a negative check has to follow something that proves the pane
 * has caught up. The clipboard is shared by the whole program, so a test that reads it must first
 * make the copy it means to read.
 */
#include "platform/base/Settings.h"
#include "platform/desktop/ScreenColour.h"
#include "platform/vision/Barcodes.h"
#include "support/widgets/Widgets.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/kit/TextEditor.h"
#include "ui/shared/Favourites.h"
#include "ui/utilities/DeveloperScreen.h"
#include "ui/utilities/UtilityPane.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

namespace parvalo {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A utility as the launcher shows it.
class Pane {
public:
    // Both callbacks hold this, so a Pane must stay where it was built. Members are set up in the
    // order they are declared: calls exists before the view that may append to it, and view before
    // the window that lays it out.
    explicit Pane(Utility tool, const QString& seed = {})
        : view(new UtilityPane(
            tool, seed, [this] { calls.append(u"back"_s); }, [this] { calls.append(u"done"_s); }))
        , m_window(Column{view, Stretch{}})
    {
    }

    // Lets a Pane be handed straight to the helpers that take a widget, such as click, type and
    // comesToShow. A temporary Pane lives until the end of the full expression, so it may be built
    // inside the call.
    operator QWidget*() const { return view; }

    // Replaces the whole content of the named input through the real clipboard and shortcuts,
    // which takes the same path as a person's paste. Whatever the clipboard held before is lost.
    void paste(const QString& input, const QString& text) const
    {
        Clipboard::copy(text);
        // Qt's text inputs have a readOnly property and plain labels do not, so this tells a field
        // from a caption with the same name. It asks whether the property exists, not whether it
        // is true.
        const auto takesText = [](QWidget* widget) { return widget->property("readOnly").isValid(); };
        findWidget(view, input, takesText)->setFocus();
        press(view, u"⌘A"_s);
        press(view, u"⌘V"_s);
    }

    /// Whether or not the button still says "Copied": it is the same button, whose title may change back meanwhile.
    QString copied(const QString& button) const
    {
        QWidget* found = nullptr;
        // value(0) gives null for an empty list, so the search is tried again until a button turns
        // up under either title. The button's own title is looked for first and wins if both are
        // there.
        eventually([&] { return (found = (findAll(view, button) + findAll(view, u"Copied"_s)).value(0)); });
        click(found ? found : find(view, button));
        return Clipboard::text();
    }

    bool allows(const QString& button) const { return find(view, button)->isEnabled(); }

    // Records the order in which the pane asked to go back or to finish.
    QStringList calls;
    UtilityPane* view;

private:
    TestWindow m_window;
};

TEST(DeveloperScreen, SwitchesUtilitiesAndNotesThem)
{
    TestWindow window;
    auto* sheet = window.present(new DeveloperScreen(Utility::base64));
    // The text is typed before the tile already chosen is clicked, so the answer for "a" also
    // shows that this click does not empty the pane.
    type(sheet, u"Text"_s, u"a"_s);
    click(find<Tile>(sheet, u"Base64"_s));
    EXPECT_TRUE(comesToShow(sheet, u"YQ=="_s));
    for (const Utility tool : Utility::allCases()) {
        click(find<Tile>(sheet, tool.rawValue()));
        EXPECT_TRUE(comesToShow(sheet, tool.detail()));
        EXPECT_EQ(Settings::recents.value().first(), u"tool:"_s + tool.rawValue());
    }
    click(sheet, u"Base64"_s);
    // Twelve bytes make 12 / 3 × 4 = 16 in Base64, whereas the "a" typed earlier would read 1 → 4.
    // Going through the other utilities has therefore dropped the typed text and brought a fresh
    // pane.
    EXPECT_TRUE(comesToShow(sheet, u"12 → 16 bytes"_s));
    press(sheet, u"Escape"_s);
    EXPECT_FALSE(Sheet::topmost(&window));
}

TEST(DeveloperScreen, PressingTheChosenRowAgainNotesItWithoutStartingOver)
{
    TestWindow window;
    auto* sheet = window.present(new DeveloperScreen(Utility::unicode));
    EXPECT_TRUE(comesToShow(sheet, Utility(Utility::unicode).detail()));
    type(sheet, u"Text"_s, u"plain"_s);
    ASSERT_TRUE(comesToShow(sheet, u"Only plain ASCII characters."_s));
    // Puts another entry in front, so that the check of the first recent below can pass only if
    // the click notes the utility anew.
    Recents::note(u"Elsewhere"_s);
    click(find<Tile>(sheet, u"Unicode inspector"_s));
    EXPECT_EQ(Settings::recents.value().first(), u"tool:Unicode inspector"_s);
    EXPECT_TRUE(comesToShow(sheet, u"Only plain ASCII characters."_s));
}

TEST(UtilityPane, TakesItsSeedAndTellsTheLauncherWhereToGo)
{
    EXPECT_TRUE(comesToShow(Pane(Utility::units, u"12.5"_s), u"0.0125"_s));
    // A seed that is not a number is passed over: the answer is that of the value 1, not an error.
    // The seed 12.5 above gives 12.5 / 1000 = 0.0125.
    EXPECT_TRUE(comesToShow(Pane(Utility::units, u"abc"_s), u"0.001"_s));
    const Pane pane(Utility::colour, u"f80"_s);
    // The short form doubles its digits: f80 becomes ff8800, which is 255, 136, 0.
    EXPECT_TRUE(comesToShow(pane, u"rgb(255, 136, 0)"_s));
    click(pane, u"Back to launcher"_s);
    press(pane, u"Escape"_s);
    EXPECT_THAT(pane.calls, ElementsAre(u"back"_s, u"done"_s));
}

TEST(UtilityPane, OpensWhereThePersonTypesOrElseSaysItsName)
{
    // Utilities with an input start with the focus in it. The generators have nothing to type into
    // first, so the focus goes to the name of the utility, which tells a screen reader where it
    // is.
    const struct {
        Utility tool;
        QString focused;
    } cases[] = {{Utility::regex, u"Pattern"_s},
                 {Utility::units, u"Value"_s},
                 {Utility::password, u"Password generator"_s},
                 {Utility::uuid, u"UUID generator"_s}};
    for (const auto& [tool, focused] : cases)
        EXPECT_EQ(focusedName(Pane(tool)), focused) << tool.rawValue().toStdString();
}

TEST(Utilities, PasswordsFollowTheirOptions)
{
    const Pane pane(Utility::password);
    press(pane, u"Return"_s);
    const QString first = Clipboard::text();
    EXPECT_EQ(first.size(), 24);
    // The bits follow the length and the set of characters: 24 characters with symbols give 149,
    // about 6.2 each. Without symbols the 12 characters further down give 71, about 5.9 each.
    EXPECT_TRUE(comesToShow(pane, first) && shows(pane, u"Very strong · 149 bits"_s));
    press(pane, u"⌘R"_s);
    EXPECT_NE(pane.copied(u"Copy"_s), first);
    click(pane, u"Symbols"_s);
    // Starts one above the wanted length, as the Left key then takes 13 down to 12 and the pane
    // hears of it.
    find<Slider>(pane, u"Length"_s)->setValue(13)->setFocus();
    press(pane, u"Left"_s);
    EXPECT_TRUE(comesToShow(pane, u"Fair · 71 bits"_s));
}

TEST(Utilities, TheMeterJudgesTheEntropyShown)
{
    struct Case {
        Utility tool;
        int count;
        bool symbols;
        const char* verdict;
    };
    // The rows lie close to where the verdict changes: 49 bits is weak and 50 fair, 71 (tested
    // above) is fair and 74 strong, 99 is strong and 101 very strong. A password and a passphrase
    // with 101 bits get the same verdict, so the bits decide and not the count.
    const Case cases[] = {
        {Utility::password, 8, false, "Weak · 47 bits"},     {Utility::password, 8, true, "Weak · 49 bits"},
        {Utility::password, 9, true, "Fair · 55 bits"},      {Utility::password, 12, true, "Strong · 74 bits"},
        {Utility::password, 16, true, "Strong · 99 bits"},   {Utility::password, 17, false, "Very strong · 101 bits"},
        {Utility::passphrase, 5, false, "Weak · 42 bits"},   {Utility::passphrase, 6, false, "Fair · 50 bits"},
        {Utility::passphrase, 9, false, "Strong · 76 bits"}, {Utility::passphrase, 12, false, "Very strong · 101 bits"},
    };
    for (const auto& [tool, count, symbols, verdict] : cases) {
        const Pane pane(tool);
        // Symbols are on in a new pane, so one click turns them off.
        if (tool == Utility::password && !symbols)
            click(pane, u"Symbols"_s);
        // One step by the keyboard, since a value set in code tells nobody.
        const QString slider = tool == Utility::password ? u"Length"_s : u"Words"_s;
        find<Slider>(pane, slider)->setValue(count + 1)->setFocus();
        press(pane, u"Left"_s);
        EXPECT_TRUE(comesToShow(pane, QString::fromUtf8(verdict))) << verdict;
        const QString copied = pane.copied(u"Copy"_s);
        // The count has to hold for what is copied, not just for the meter. A passphrase is
        // counted by its hyphens, which works as long as no word in the list has one.
        EXPECT_EQ(tool == Utility::password ? copied.size() : copied.split(u'-').size(), count) << verdict;
    }
}

TEST(Utilities, ASeparatorKeepsThePassphrasesWords)
{
    const Pane pane(Utility::passphrase);
    const QStringList words = pane.copied(u"Copy"_s).split(u'-');
    EXPECT_EQ(words.size(), 10);
    pick(pane, u"Separator"_s, u"word.word"_s);
    EXPECT_EQ(pane.copied(u"Copy"_s), words.join(u'.'));
    // A marker that would be overwritten if choosing a separator by keys also set off the pane's
    // copy shortcut. The words themselves must survive both changes, with nothing but the joint
    // between them replaced.
    Clipboard::copy(u"elsewhere"_s);
    pickByKeys(pane, u"Separator"_s, u"word word"_s);
    EXPECT_EQ(Clipboard::text(), u"elsewhere"_s);
    EXPECT_EQ(pane.copied(u"Copy"_s), words.join(u' '));
}

TEST(Utilities, UuidsComeInBatches)
{
    const Pane pane(Utility::uuid);
    const QString batch = pane.copied(u"Copy all"_s);
    // Comparing with the first five lines checks two things at once: the batch is in lower case
    // and has no more than five lines.
    EXPECT_EQ(batch.toLower().split(u'\n'), batch.split(u'\n').first(5));
    click(pane, u"lowercase"_s);
    click(pane, u"1"_s);
    press(pane, u"Return"_s);
    // After the switch to capitals and to a single UUID, the text must equal its own first 36
    // characters in upper case. A second UUID or a trailing line break would make it longer and
    // fail.
    EXPECT_EQ(Clipboard::text().toUpper().left(36), Clipboard::text());
    EXPECT_TRUE(comesToShow(pane, Clipboard::text()));
}

TEST(Utilities, UuidListsGrowToSevenRowsAndThenScroll)
{
    const Pane pane(Utility::uuid);
    // A row is 38 high, so five take 5 × 38 = 190. From seven rows on the height stays at 7 × 38 =
    // 266, and 10 and 25 UUIDs scroll within it. The copy button is called "Copy" for one UUID and
    // "Copy all" for more.
    for (const auto& [count, height] : {std::pair(1, 38), std::pair(5, 190), std::pair(10, 266), std::pair(25, 266)}) {
        click(pane, QString::number(count));
        EXPECT_EQ(pane.copied(count == 1 ? u"Copy"_s : u"Copy all"_s).split(u'\n').size(), count);
        EXPECT_EQ(pane.view->findChild<ScrollView*>()->height(), height) << count;
    }
}

TEST(Utilities, RegexListsMatchesAndOutlivesARunaway)
{
    // The 60 x's followed by an exclamation mark are there for the pattern (x+)+$. It can never
    // reach the end, and the ways to split the run grow exponentially, so the engine has to give
    // up and the pane must still answer the next pattern.
    const Pane pane(Utility::regex, u"A1 a22 "_s + QString(60, u'x') + u'!');
    type(pane, u"Pattern"_s, u"(x+)+$"_s);
    EXPECT_TRUE(comesToShow(pane, u"This expression is too complex for this text."_s));
    type(pane, u"Pattern"_s, uR"(a(\d+)(-)?)"_s);
    EXPECT_TRUE(comesToShow(pane, u"1 match"_s));
    click(pane, u"Ignore case"_s);
    ASSERT_TRUE(comesToShow(pane, u"2 matches"_s));
    // The first match is A1, so group 1 is "1". Group 2 is optional and took no part, which is
    // shown as a dash and not as an empty text.
    EXPECT_TRUE(comesToShow(pane, u"Group 1: 1"_s) && shows(pane, u"Group 2: —"_s));
    EXPECT_EQ(pane.copied(u"Copy matches"_s), u"A1\na22"_s);
    // The sample text has no line break, so one match shows that the break at the end of the paste
    // did not become part of the pattern.
    pane.paste(u"Pattern"_s, u"x{60}\n"_s);
    EXPECT_TRUE(comesToShow(pane, u"1 match"_s));
}

TEST(Utilities, DnsShowsAddressesOrAProblemButNeverBoth)
{
    const Pane pane(Utility::dns);
    EXPECT_FALSE(pane.allows(u"Look up"_s));
    type(pane, u"Hostname"_s, u"127.0.0.1"_s);
    press(pane, u"Return"_s);
    ASSERT_TRUE(comesToShow(pane, u"IPv4"_s));
    EXPECT_EQ(pane.copied(u"Copy"_s), u"127.0.0.1"_s);
    // An underscore is refused in a hostname. The address found before must go at the same time,
    // or an old answer would stand beside the new problem.
    type(pane, u"Hostname"_s, u"a_b"_s);
    press(pane, u"Return"_s);
    EXPECT_TRUE(comesToShow(pane, u"Enter one hostname without a protocol, port or path."_s));
    EXPECT_FALSE(shows(pane, u"IPv4"_s));
}

TEST(Utilities, UnitsSwapAndStartAfreshInAnotherGroup)
{
    const Pane pane(Utility::units);
    EXPECT_GT(find(pane, u"Value"_s)->width(), 150);
    EXPECT_NEAR(find(pane, u"Value"_s)->width(), find(pane, u"0.001"_s)->width(), 1);
    click(pane, u"Swap units"_s);
    EXPECT_TRUE(comesToShow(pane, u"1,000"_s));
    // The result is shown with a thousands separator but copied without one, so that it can be
    // pasted as a plain number.
    EXPECT_EQ(pane.copied(u"Copy result"_s), u"1000"_s);
    // A unit of length is chosen first so that changing the group has something to discard.
    // Temperature then begins with its own units: 1 × 9 / 5 + 32 = 33.8.
    pick(pane, u"To"_s, u"centimeters  (cm)"_s);
    click(pane, u"Temperature"_s);
    EXPECT_TRUE(comesToShow(pane, u"33.8"_s));
    type(pane, u"Value"_s, u"1,5"_s);
    EXPECT_TRUE(comesToShow(pane, u"—"_s) && shows(pane, u"Enter a number."_s));
}

TEST(Utilities, TheSamplerEndsWithEscapeOrWithItsOwner)
{
    // The optional lets the test destroy the pane in the middle of a pick, further down.
    std::optional<Pane> pane(Utility::colour);
    click(*pane, u"Pick any pixel on screen"_s);
    ASSERT_TRUE(ScreenColour::isPicking());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
    // The picker has windows of its own outside the pane, found here by their title, so Escape is
    // sent to them directly and not through the pane.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->title() == u"Pick any pixel on screen")
            QCoreApplication::sendEvent(window, &escape);
    }
    EXPECT_FALSE(ScreenColour::isPicking());
    // Escape leaves the colour that the pane opened with.
    EXPECT_TRUE(comesToShow(*pane, u"rgb(57, 136, 237)"_s));

    click(*pane, u"Pick any pixel on screen"_s);
    pane.reset();
    EXPECT_FALSE(ScreenColour::isPicking());
}

TEST(Utilities, BasesRewriteTheOtherFieldsOnlyFromANumber)
{
    const Pane pane(Utility::bases);
    // Joins the fields in the order findChildren meets them: decimal, hex, binary, octal. One
    // comparison then covers both the field typed in and the three that follow it.
    const auto fields = [&] {
        QStringList values;
        for (const QLineEdit* field : pane.view->findChildren<QLineEdit*>())
            values.append(field->text());
        return values.join(u' ');
    };
    type(pane, u"Hex"_s, u"-0x1f"_s);
    EXPECT_EQ(fields(), u"-31 -0x1f -11111 -37"_s);
    type(pane, u"Binary"_s, u"2"_s);
    // 2 is not a binary digit, so the other fields keep the last good number, 31, while the typed
    // field keeps what was typed.
    EXPECT_EQ(fields(), u"-31 -0x1f 2 -37"_s);
    EXPECT_TRUE(comesToShow(pane, u"Not a whole number in that base."_s));
}

TEST(Utilities, AnswerAsThePersonTypes)
{
    // Some numbers behind the answers: 1765500000000 is read as milliseconds, since as seconds it
    // would lie far beyond 2025. The two hidden characters are a no-break space and a zero-width
    // space. 2e3 is 2000, and 2000 / 1000 = 2.
    const std::tuple<Utility, QString, QString, QString> cases[] = {
        {Utility::timestamp, u"Time"_s, u"1765500000000"_s, u"2025-12-12T00:40:00Z"_s},
        {Utility::timestamp, u"Time"_s, u"1e99"_s,
         u"Enter Unix seconds, milliseconds or a date such as 12 Dec 2026 9:00."_s},
        {Utility::colour, u"Colour"_s, u"255,255,255"_s, u"Contrast with white 1.0:1 · with black 21.0:1"_s},
        {Utility::colour, u"Colour"_s, u"sky"_s, u"Use HEX such as #3988ED or three RGB values from 0 to 255."_s},
        {Utility::jwt, u"Token"_s, u"e30.eyJzdWIiOiJhZGEifQ."_s, u"Subject ada"_s},
        {Utility::jwt, u"Token"_s, u" "_s, u"This is not a readable JWT."_s},
        {Utility::json, u"JSON"_s, u"[1,]"_s, u"Not valid JSON. Check commas, quotes and brackets."_s},
        {Utility::json, u"JSON"_s, u""_s, u"Paste JSON"_s},
        {Utility::unicode, u"Text"_s, u"a\u00A0b\u200B"_s, u"2 hidden"_s},
        {Utility::unicode, u"Text"_s, u"ab"_s, u"Only plain ASCII characters."_s},
        {Utility::cleanLinks, u"Text with links"_s, u"https://a.example/?utm_id=1"_s,
         u"1 tracking parameter removed"_s},
        {Utility::cleanLinks, u"Text with links"_s, u"none"_s, u"No tracking found"_s},
        {Utility::bases, u"Hex"_s, u"fg"_s, u"Not a whole number in that base."_s},
        {Utility::hash, u"Text to hash"_s, u"abc"_s, u"900150983cd24fb0d6963f7d28e17f72"_s},
        {Utility::units, u"Value"_s, u"2e3"_s, u"2"_s},
    };
    // A screen reader's change of the text counts as typing.
    for (const auto enter : {&type, &typeAccessibly}) {
        // A new pane for every row keeps one answer from being taken for the next. The texts are
        // read once, without comesToShow, so the answer must be there as soon as the input has
        // been entered.
        for (const auto& [tool, input, text, answer] : cases) {
            const Pane pane(tool);
            enter(pane, input, text);
            EXPECT_THAT(texts(pane), Contains(answer)) << text;
        }
    }
}

TEST(Utilities, AScreenReaderSwitchesAndLooksUpAsAClickWould)
{
    const Pane base64(Utility::base64);
    type(base64, u"Text"_s, u"a"_s);
    pressAccessibly(base64, u"URL-safe"_s);
    // The URL-safe form drops the padding, so YQ== becomes YQ.
    EXPECT_TRUE(comesToShow(base64, u"YQ"_s));
    const Pane uuid(Utility::uuid);
    pressAccessibly(uuid, u"lowercase"_s);
    const QString batch = uuid.copied(u"Copy all"_s);
    EXPECT_EQ(batch, batch.toUpper());
    const Pane password(Utility::password);
    pressAccessibly(password, u"Symbols"_s);
    EXPECT_TRUE(comesToShow(password, u"Very strong · 142 bits"_s));
    const Pane dns(Utility::dns);
    typeAccessibly(dns, u"Hostname"_s, u"127.0.0.1"_s);
    pressAccessibly(dns, u"Look up"_s);
    EXPECT_TRUE(comesToShow(dns, u"IPv4"_s));
}

TEST(Utilities, CopyTheResultsOfTheirSamples)
{
    EXPECT_EQ(Pane(Utility::unicode).copied(u"Copy without hidden"_s), u"p\u0430yvio.com — café"_s);
    EXPECT_EQ(Pane(Utility::cleanLinks).copied(u"Copy"_s), u"https://shop.example.com/item/42?colour=blue"_s);
    // The last line is two spaces and nothing else: the empty line after the final line break,
    // which both texts share. The minus is the typographic sign and not a hyphen.
    EXPECT_EQ(Pane(Utility::diff).copied(u"Copy diff"_s), u"  apples\n− pears\n+ peaches\n  plums\n+ figs\n  "_s);
    const Pane lorem(Utility::lorem);
    click(lorem, u"HTML"_s);
    EXPECT_TRUE(comesToShow(lorem, u"155 words"_s));
    click(lorem, u"Increase"_s);
    // A new pane has three paragraphs, so one step up makes four.
    EXPECT_EQ(lorem.copied(u"Copy"_s).count(u"<p>"), 4);
    Clipboard::copy(u"elsewhere"_s);
    press(lorem, u"Return"_s);
    EXPECT_TRUE(Clipboard::text().startsWith(u"<p>Lorem ipsum dolor sit amet consectetur adipiscing elit. Minim"_s));
}

TEST(Utilities, LoremOffersOneToTwentyParagraphs)
{
    const Pane lorem(Utility::lorem);
    for (const QString& count : {u"2 paragraphs"_s, u"1 paragraph"_s}) {
        click(lorem, u"Decrease"_s);
        EXPECT_TRUE(comesToShow(lorem, count));
    }
    EXPECT_FALSE(lorem.allows(u"Decrease"_s));
    // From 2 to 20 makes 19 clicks, which takes the count from 1 to the upper limit of 20.
    for (int each = 2; each <= 20; ++each)
        click(lorem, u"Increase"_s);
    EXPECT_TRUE(comesToShow(lorem, u"20 paragraphs"_s));
    EXPECT_FALSE(lorem.allows(u"Increase"_s));
    EXPECT_TRUE(lorem.allows(u"Decrease"_s));
}

TEST(Utilities, CopyingWithoutHiddenCharactersKeepsTheLineBreaksOfControls)
{
    const Pane pane(Utility::unicode);
    type(pane, u"Text"_s, u"one\u0085two\u200B"_s);
    EXPECT_TRUE(comesToShow(pane, u"2 hidden"_s));
    EXPECT_EQ(pane.copied(u"Copy without hidden"_s), u"one\u0085two"_s);
}

TEST(Utilities, PastedTextStaysExactlyAsItWas)
{
    const Pane pane(Utility::base64);
    for (const QString& text :
         {u"x\u00A0y\r\nz\u2029"_s, u"line\r\n"_s.repeated(9000), u"\u00A0wide"_s.repeated(50'000), u"short again"_s}) {
        pane.paste(u"Text"_s, text);
        // Compared within EXPECT_TRUE, so that a failure prints the first 20 characters and not
        // the whole text.
        EXPECT_TRUE(pane.copied(u"Copy"_s).toLatin1() == text.toUtf8().toBase64()) << text.left(20);
    }
    click(pane, u"Swap"_s);
    EXPECT_EQ(pane.copied(u"Copy"_s), u"short again"_s);
    type(pane, u"Text"_s, u"a,b"_s);
    // Swapping has turned the pane to decoding. A comma is not in the Base64 alphabet, so there is
    // no result to swap in.
    EXPECT_FALSE(pane.allows(u"Swap"_s));
}

TEST(Utilities, JsonBranchesOpenAndCloseAndALargeDocumentIsReadWhole)
{
    const Pane pane(Utility::json);
    // Reads the state a screen reader is given, not the look of the tile, and also expects the
    // branch to say that it can be opened.
    const auto opens = [&](const QString& name) {
        const QAccessible::State state = QAccessible::queryAccessibleInterface(find<Tile>(pane, name))->state();
        EXPECT_TRUE(state.expandable) << name.toStdString();
        return state.expanded;
    };
    EXPECT_FALSE(shows(pane, u"fast"_s));
    EXPECT_FALSE(opens(u"0"_s));
    click(find<Tile>(pane, u"0"_s));
    EXPECT_TRUE(comesToShow(pane, u"fast"_s));
    EXPECT_TRUE(opens(u"0"_s));
    click(find<Tile>(pane, u"tools"_s));
    // Closing a branch hides everything below it, even the inner branch that was left open.
    EXPECT_FALSE(shows(pane, u"fast"_s) || shows(pane, u"{ 2 }"_s));

    // 200,000 objects and the final 7 make 200,001 entries in about five million characters. The 7
    // at the end of the copy shows that nothing was cut off, and "a" before "b" that keys are
    // sorted.
    pane.paste(u"JSON"_s, u'[' + uR"({"b":1,"a":"some words"},)"_s.repeated(200'000) + u"7]"_s);
    ASSERT_TRUE(comesToShow(pane, u"[ 200001 ]"_s));
    const QString formatted = pane.copied(u"Copy formatted"_s);
    EXPECT_TRUE(formatted.startsWith(u"[\n  {\n    \"a\"") && formatted.endsWith(u"7\n]"));
    click(pane, u"Clear"_s);
    EXPECT_TRUE(comesToShow(pane, u"Paste JSON"_s));
}

TEST(Utilities, AJsonRootStaysClosedWhileEditedButOpensAgainAfterABreak)
{
    const Pane pane(Utility::json);
    click(find<Tile>(pane, u"root"_s));
    type(pane, u"JSON"_s, uR"({"name":"Quintora","owner":null})"_s);
    EXPECT_FALSE(shows(pane, u"owner"_s));
    // Text that cannot be parsed leaves no tree, and with it goes the memory that the root was
    // closed. A valid edit straight after another valid one keeps it closed.
    type(pane, u"JSON"_s, uR"({"name":"Quintora","owner":)"_s);
    type(pane, u"JSON"_s, uR"({"name":"Quintora","owner":null})"_s);
    EXPECT_TRUE(comesToShow(pane, u"owner"_s));
}

TEST(Utilities, TheDiffShownIsTheDiffCopiedAfterAnyEdit)
{
    const Pane pane(Utility::diff);
    for (const QString& text : {u"apples\npears\nplums\n"_s, u""_s, u"a\na\na\nplums"_s, u"a\na\nplums"_s,
                                u"line\n"_s.repeated(10'000), u"pears"_s}) {
        type(pane, u"Changed"_s, text);
        // The text of 10,000 lines is the one case longer than 10,000 characters, so "+10000" must
        // be on show for it and gone for the others. Without this wait, the short text after it
        // could be compared while the large diff is still there.
        const auto isCurrent = [&] { return (text.size() > 10'000) == shows(pane, u"+10000"_s); };
        ASSERT_TRUE(eventually(isCurrent));
        EXPECT_TRUE(find<TextEditor>(pane, u"Differences"_s)->toPlainText() == pane.copied(u"Copy diff"_s))
            << text.left(20);
    }
}

TEST(Utilities, ASavedQrCodeReadsBackAndAFailedSaveIsShown)
{
    const Scratch scratch;
    ScriptedDialogs dialogs;
    const Pane pane(Utility::qr);
    type(pane, u"Text or link"_s, u"café"_s);
    // The file already exists with other content, so reading the code back also proves that saving
    // replaces it.
    dialogs.willChoose({scratch.write(u"code.png"_s, "older")});
    click(pane, u"Save PNG…"_s);
    EXPECT_EQ(dialogs.panels.last().name, u"QR code.png"_s);
    EXPECT_THAT(Vision::barcodes(Image(QImage(scratch.file(u"code.png"_s)))), ElementsAre(u"café"_s));

    // The folder "gone" is never made, so the save has to fail.
    const QString nowhere = scratch.file(u"gone/code.png"_s);
    dialogs.willChoose({nowhere});
    click(pane, u"Save PNG…"_s);
    EXPECT_FALSE(texts(pane).filter(u"couldn’t"_s).isEmpty());
    type(pane, u"Text or link"_s, {});
    EXPECT_FALSE(pane.allows(u"Copy image"_s) || pane.allows(u"Save PNG…"_s));
}

TEST(Utilities, AnUnreadableFileNeverMatchesAnEarlierHash)
{
    const Scratch scratch;
    ScriptedDialogs dialogs;
    const Pane pane(Utility::hash);
    const QString md5 = u"900150983cd24fb0d6963f7d28e17f72"_s;
    // The expected hash has a leading space and capitals, and both must be ignored when comparing.
    // It is entered before there is anything that matches, hence "No match" first.
    type(pane, u"Paste an expected hash to compare"_s, u' ' + md5.toUpper());
    EXPECT_TRUE(comesToShow(pane, u"No match"_s));
    dialogs.willChoose({scratch.write(u"abc.txt"_s, "abc")});
    click(pane, u"Choose file…"_s);
    EXPECT_TRUE(comesToShow(pane, u"Matches MD5"_s));

    click(pane, u"Use text instead"_s);
    // Gives the pane a matching text hash before the file fails. If the failed file left old
    // results in place, the two checks for absence below would catch it.
    type(pane, u"Text to hash"_s, u"abc"_s);
    dialogs.willChoose({scratch.file(u"missing"_s)});
    click(pane, u"Choose file…"_s);
    ASSERT_TRUE(eventually([&] { return !texts(pane).filter(u"“missing” couldn’t"_s).isEmpty(); }));
    EXPECT_FALSE(shows(pane, u"Matches MD5"_s) || shows(pane, md5));
    // The typed text outlasts the failed file, so its hash and its verdict come back.
    click(pane, u"Use text instead"_s);
    EXPECT_TRUE(comesToShow(pane, u"Matches MD5"_s));
}

TEST(Utilities, AVerdictIsHeardAsItChangesAndEachCopySaysWhatItCopies)
{
    // Made before the panes, so that it is listening when the verdicts change.
    const Announcements announcements;
    const Pane hash(Utility::hash);
    type(hash, u"Text to hash"_s, u"abc"_s);
    type(hash, u"Paste an expected hash to compare"_s, u"900150983cd24fb0d6963f7d28e17f72"_s);
    EXPECT_TRUE(comesToShow(hash, u"Matches MD5"_s));
    EXPECT_TRUE(comesToShow(hash, u"Copy SHA-256"_s));
    const Pane json(Utility::json);
    type(json, u"JSON"_s, u"{"_s);
    EXPECT_TRUE(comesToShow(json, u"Not valid JSON. Check commas, quotes and brackets."_s));
    EXPECT_THAT(announcements.heard, Contains(u"Matches MD5"_s));
    EXPECT_THAT(announcements.heard, Contains(u"Not valid JSON. Check commas, quotes and brackets."_s));
}

} // namespace
} // namespace parvalo
