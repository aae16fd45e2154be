/*
 * Pictures the utilities with sample input, with extreme input and with input they can't answer.
 * One scene clicks through them all in a single developer screen; the others put each utility in a
 * pane and window of its own. The later scenes run from tables whose rows give the utility, the
 * field and the text, and in two of them the message to wait for, which must match the app's
 * wording. File names are built from the utility alone, so a utility may appear once per table.
 */
#include "screenshots/Scene.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Controls.h"
#include "ui/utilities/DeveloperScreen.h"
#include "ui/utilities/UtilityPane.h"

namespace parvalo {
namespace {

/// Fills the utilities that open empty.
void tryOut(QWidget* view, Utility tool)
{
    switch (tool) {
    case Utility::regex:
        // Types the pattern alone, so the three matches come from text the utility already holds.
        type(view, u"Pattern"_s, uR"((\d+)(-\d+)?)"_s);
        EXPECT_TRUE(eventually([&] { return shows(view, u"3 matches"_s); }));
        break;
    case Utility::dns:
        // This name normally resolves on the machine itself, so the lookup needs no outside
        // network.
        type(view, u"Hostname"_s, u"localhost"_s);
        click(view, u"Look up"_s);
        EXPECT_TRUE(eventually([&] { return shows(view, u"IPv4"_s); }));
        break;
    case Utility::jwt:
        type(view, u"Token"_s,
             u"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
             "eyJzdWIiOiJhZGEiLCJpYXQiOjE3NjU1MDAwMDAsImV4cCI6NDEwMjQ0NDgwMCwicm9sZXMiOlsiZWRpdG9yIl19.c2lnbmF0dXJl"_s);
        break;
    case Utility::hash:
        type(view, u"Paste an expected hash to compare"_s, u"d41d8cd98f00b204e9800998ecf8427e"_s);
        break;
    default: break;
    }
}

QString fileName(Utility tool)
{
    // A raw value of "JSON viewer" would give json-viewer.
    return tool.rawValue().toLower().replace(u' ', u'-');
}

SCENE(Utilities, Sheet)
{
    TestWindow window;
    auto* sheet = window.present(new DeveloperScreen(Utility::password));
    for (const Utility tool : Utility::allCases()) {
        // The raw value also has to be the label shown in the sheet, since the click finds the
        // utility by it.
        click(sheet, tool.rawValue());
        tryOut(sheet, tool);
        takePicture(&window, u"developer-"_s + fileName(tool));
    }
}

SCENE(Utilities, Pane)
{
    for (const Utility tool : Utility::allCases()) {
        auto* pane = new UtilityPane(tool, {}, {}, {});
        // The stretch takes up the spare height, so the pane keeps its natural size. The picture
        // is taken of the pane and leaves the stretch out.
        const TestWindow window(Column{pane, Stretch{}});
        tryOut(pane, tool);
        takePicture(pane, u"pane-"_s + fileName(tool));
    }
}

SCENE(Utilities, Extremes)
{
    // The JSON row repeats a 26-character element 200,000 times, about 5.2 million characters;
    // each copy ends in a comma, so the closing null keeps the array valid. The QR row is 401
    // times 5, or 2,005 bytes, just over the 2,000 that the utility shows as its limit.
    const std::tuple<Utility, QString, QString> cases[] = {
        {Utility::json, u"JSON"_s, u'[' + uR"({"id":1,"tags":["a","b"]},)"_s.repeated(200'000) + u"null]"_s},
        {Utility::colour, u"Colour"_s, u"sky"_s},
        {Utility::units, u"Value"_s, u"123456789012345678"_s},
        {Utility::qr, u"Text or link"_s, u"word "_s.repeated(401)},
        {Utility::base64, u"Text"_s, u"All work and no play. "_s.repeated(40)},
        {Utility::diff, u"Changed"_s, u"apples\n"_s + u"A long line. "_s.repeated(12) + u"\nplums\nfigs"_s.repeated(9)},
    };
    for (const auto& [tool, input, text] : cases) {
        auto* pane = new UtilityPane(tool, {}, {}, {});
        TestWindow window(Column{pane, Stretch{}});
        type(pane, input, {});
        // The text goes in as one paste, which spares typing millions of characters. The empty
        // type() before it clears the field that is to receive the paste.
        Clipboard::copy(text);
        press(pane, u"⌘V"_s);
        EXPECT_TRUE(eventually([&] { return !shows(pane, u"Paste JSON"_s); }));
        takePicture(pane, u"extreme-"_s + fileName(tool));
    }
}

/// What the utilities say when they can't answer, and their longest results.
SCENE(Utilities, Refusals)
{
    const std::tuple<Utility, QString, QString, QString> cases[] = {
        {Utility::regex, u"Pattern"_s, u"(\\d+"_s, u"This expression isn’t valid."_s},
        {Utility::dns, u"Hostname"_s, u"https://example.com/"_s,
         u"Enter one hostname without a protocol, port or path."_s},
        {Utility::units, u"Value"_s, u"12 m"_s, u"Enter a number."_s},
        {Utility::diff, u"Changed"_s, u"apples\npears\nplums\n"_s, u"Identical"_s},
    };
    for (const auto& [tool, input, text, answer] : cases) {
        auto* pane = new UtilityPane(tool, {}, {}, {});
        const TestWindow window(Column{pane, Stretch{}});
        type(pane, input, text);
        // The lookup is started by its button, whereas the other rows are answered from the typing
        // alone.
        if (tool == Utility::dns)
            click(pane, u"Look up"_s);
        EXPECT_TRUE(eventually([&] { return shows(pane, answer); })) << answer;
        takePicture(pane, u"refusal-"_s + fileName(tool));
    }

    auto* password = new UtilityPane(Utility::password, {}, {}, {});
    const TestWindow passwordWindow(Column{password, Stretch{}});
    // Stops at 63 and lets a key press make the last move, so the final change passes through the
    // slider's keyboard handling.
    find<Slider>(password, u"Length"_s)->setValue(63)->setFocus();
    press(password, u"Right"_s);
    takePicture(password, u"longest-password-generator"_s);

    auto* uuids = new UtilityPane(Utility::uuid, {}, {}, {});
    const TestWindow uuidWindow(Column{uuids, Stretch{}});
    click(uuids, u"25"_s);
    takePicture(uuids, u"longest-uuid-generator"_s);

    auto* lorem = new UtilityPane(Utility::lorem, {}, {}, {});
    const TestWindow loremWindow(Column{lorem, Stretch{}});
    // Clicks until the button disables itself, so the upper limit isn't written here. The button
    // is looked up afresh each time, and the loop relies on it being disabled in the end.
    while (find(lorem, u"Increase"_s)->isEnabled())
        click(lorem, u"Increase"_s);
    takePicture(lorem, u"longest-lorem-ipsum"_s);
}

/// The converters and readers when their input doesn't read, and the inspectors when there is nothing to find.
SCENE(Utilities, Unreadable)
{
    // In the Base64 row the second value is a button to click and not a field, and its text goes
    // unused: "Decode" is tried on what the pane already holds. The JSON row fails on its trailing
    // comma, and the "Hex" row because G is no hex digit.
    const std::tuple<Utility, QString, QString, QString> cases[] = {
        {Utility::base64, u"Decode"_s, {}, u"That isn't valid Base64 text."_s},
        {Utility::unicode, u"Text"_s, u"plain text"_s, u"Only plain ASCII characters."_s},
        {Utility::cleanLinks, u"Text with links"_s, u"https://example.com/?page=2"_s, u"No tracking found"_s},
        {Utility::json, u"JSON"_s, u"{\"a\": 1,}"_s, u"Not valid JSON. Check commas, quotes and brackets."_s},
        {Utility::timestamp, u"Time"_s, u"soon"_s,
         u"Enter Unix seconds, milliseconds or a date such as 12 Dec 2026 9:00."_s},
        {Utility::bases, u"Hex"_s, u"0xG"_s, u"Not a whole number in that base."_s},
        {Utility::jwt, u"Token"_s, u"e30.e30"_s, u"This is not a readable JWT."_s},
        {Utility::qr, u"Text or link"_s, {}, u"0 of 2,000 bytes · medium error correction"_s},
    };
    for (const auto& [tool, input, text, answer] : cases) {
        auto* pane = new UtilityPane(tool, {}, {}, {});
        const TestWindow window(Column{pane, Stretch{}});
        if (tool == Utility::base64)
            click(pane, input);
        else
            type(pane, input, text);
        EXPECT_TRUE(eventually([&] { return shows(pane, answer); })) << answer;
        takePicture(pane, u"unreadable-"_s + fileName(tool));
    }
}

/// The hash checker with a chosen file, and with one that can't be read.
SCENE(Utilities, HashedFile)
{
    const Scratch scratch;
    ScriptedDialogs dialogs;
    auto* pane = new UtilityPane(Utility::hash, {}, {}, {});
    const TestWindow window(Column{pane, Stretch{}});
    // The MD5 of "abc", which is what the chosen file contains. It is given in capitals with a
    // trailing space, so the comparison has to cope with both.
    type(pane, u"Paste an expected hash to compare"_s, u"900150983CD24FB0D6963F7D28E17F72 "_s);
    // The scripted answer must be in place before the click that asks for a file.
    dialogs.willChoose({scratch.write(u"A downloaded installer with a long name.dmg"_s, "abc")});
    click(pane, u"Choose file…"_s);
    EXPECT_TRUE(eventually([&] { return shows(pane, u"Matches MD5"_s); }));
    takePicture(pane, u"hash-checker-file"_s);

    click(pane, u"Use text instead"_s);
    // file() just names a path where write() creates the file, so the chosen file doesn't exist.
    dialogs.willChoose({scratch.file(u"gone.zip"_s)});
    click(pane, u"Choose file…"_s);
    EXPECT_TRUE(eventually([&] { return !texts(pane).filter(u"couldn’t"_s).isEmpty(); }));
    takePicture(pane, u"hash-checker-unreadable-file"_s);
}

} // namespace
} // namespace parvalo
