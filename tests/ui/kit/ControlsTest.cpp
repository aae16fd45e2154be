/*
 * Drives the kit's controls as a person or a screen reader would, through simulated clicks, keys,
 * drops and accessibility calls on a window built for the test. The tests give a control a
 * callback that records what it reports, then compare the record with the exact values expected.
 * Values set from code come first where silence matters, so a control that reports them spoils the
 * record. Clipboard contents are shared state, so a paste takes whatever the latest copy left
 * there.
 */
#include "support/Pictures.h"
#include "support/widgets/Widgets.h"

#include "ui/kit/Clipboard.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Kit.h"
#include "ui/kit/TextEditor.h"

#include <QAccessible>

namespace parvalo {
namespace {

TEST(Controls, ReportWhatThePersonDoesAndNothingThatIsSet)
{
    // One list serves six controls of different value types, so the joined text checks both the
    // values and their order.
    QStringList heard;
    const auto hear = [&](auto value) { heard.append(QVariant(value).toString()); };
    Toggle* toggle = Ui::toggle(u"Cap"_s, false, hear);
    Segmented* quality = Ui::segmented({u"High"_s, u"Small"_s, u"Tiny"_s}, 0, hear);
    Picker* size = Ui::picker({u"Keep"_s, u"800"_s}, 0, hear)->named(u"Size"_s);
    Slider* slider = Ui::slider(5, 100, 50, hear)->step(5);
    Stepper* stepper = Ui::stepper(1, 27, 1, hear)->step(5);
    NumberField* number = Ui::numberField(u"Width"_s, 1, hear);
    TestWindow window(Column{toggle, quality, size, slider, stepper, number});

    // These values also prepare the steps below: the toggle goes on so that a click reports false,
    // and the stepper goes to 25 so that its next step meets the limit.
    toggle->setOn(true);
    quality->setCurrent(2);
    size->setCurrent(1);
    slider->setValue(60);
    stepper->setValue(25);
    number->setValue(7);
    EXPECT_EQ(heard, QStringList());

    click(&window, u"Cap"_s);
    click(&window, u"Small"_s);
    pick(&window, u"Size"_s, u"Keep"_s);
    slider->setFocus();
    // The slider stands at 60 with a step of 5, so one arrow press reports 65.
    press(&window, u"Right"_s);
    // From 25 a step of 5 would give 30, past the end of the range, so 27 is reported and the
    // button goes off.
    click(&window, u"Increase"_s);
    EXPECT_FALSE(find(&window, u"Increase"_s)->isEnabled());
    type(&window, u"Width"_s, u"640"_s);
    // A word that is no number is not reported, and after Tab the field shows 640 again.
    type(&window, u"Width"_s, u"wide"_s);
    press(&window, u"Tab"_s);
    EXPECT_EQ(heard.join(u' '), u"false 1 0 65 27 640"_s);
    EXPECT_EQ(number->text(), u"640"_s);
}

TEST(Controls, AStepperStopsAtItsEndsAndKeepsTheKeyboard)
{
    Stepper* stepper = Ui::stepper(1, 3, 2, {});
    TestWindow window(Row{stepper, Ui::button(u"Next"_s)});
    QWidget* decrease = find(&window, u"Decrease"_s);
    QWidget* increase = find(&window, u"Increase"_s);
    increase->setFocus();
    // The step from 2 to 3 disables the very button that has the keyboard. The focus must pass to
    // its partner, or the next Space would reach nothing.
    press(&window, u"Space"_s);
    EXPECT_EQ(stepper->value(), 3);
    EXPECT_FALSE(increase->isEnabled());
    EXPECT_EQ(window.focusWidget(), decrease);
    // Two presses now land on the decrease button, 3 to 2 to 1, and at the lower end the focus
    // crosses back.
    press(&window, u"Space"_s);
    press(&window, u"Space"_s);
    EXPECT_EQ(stepper->value(), 1);
    EXPECT_FALSE(decrease->isEnabled());
    EXPECT_EQ(window.focusWidget(), increase);
    stepper->setValue(2);
    EXPECT_TRUE(decrease->isEnabled() && increase->isEnabled());
}

// Assistive software acts through Qt's accessibility interface without mouse or key events, so
// this path has to reach the same callbacks as the ordinary one.
TEST(Controls, AScreenReaderChangesWhatAClickOrTypingWould)
{
    QStringList heard;
    const auto hear = [&](auto value) { heard.append(QVariant(value).toString()); };
    Toggle* toggle = Ui::toggle(u"Cap"_s, false, hear);
    Button* lower = Ui::button(u"lowercase"_s)->checkable(true);
    lower->onClick([&] { hear(lower->isChecked()); });
    TextField* field = Ui::field(u"Name"_s, hear);
    TestWindow window(Column{toggle, lower, field});
    toggle->setOn(true);
    field->setText(u"set"_s);
    EXPECT_EQ(heard, QStringList());

    pressAccessibly(&window, u"Cap"_s);
    // The press action is named outright here, while the call before leaves the choice to the
    // helper. Both must flip the toggle.
    pressAccessibly(&window, u"Cap"_s, QAccessibleActionInterface::pressAction());
    pressAccessibly(&window, u"lowercase"_s);
    click(&window, u"lowercase"_s);
    typeAccessibly(&window, u"Name"_s, u"read"_s);
    QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, u"said"_s);
    type(&window, u"Name"_s, u"typed"_s);
    // The first two words are the toggle's, which was set on beforehand. The next two are the
    // checkable button's, which begins checked, and the last three are the field's.
    EXPECT_EQ(heard.join(u' '), u"false true false true read said typed"_s);
    EXPECT_TRUE(toggle->isOn());
}

TEST(Controls, ReturnInAnOpenPickerOnlyChooses)
{
    int chosen = -1;
    int copies = 0;
    Picker* picker = Ui::picker({u"word-word"_s, u"word word"_s}, 0, [&](int index) { chosen = index; });
    TestWindow window(Column{picker->named(u"Separator"_s), Ui::button(u"Copy"_s, [&] { ++copies; })->defaultAction()});
    // Return confirms the choice in the open list. It must not travel on to the default button,
    // which the next Return, with the list closed, does press.
    pickByKeys(&window, u"Separator"_s, u"word word"_s);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(copies, 0);
    press(&window, u"Return"_s);
    EXPECT_EQ(copies, 1);
}

TEST(Controls, APickerEndsALongChoiceWithAnEllipsis)
{
    const QString choice = u"A very long holiday photograph name from the summer.jpg"_s;
    Picker* picker = Ui::picker({choice}, 0, {})->maxWidth(200);
    TestWindow window(Column{picker});
    // It looks as it would holding the start of the choice and an ellipsis that shows, not cut off at its arrow.
    const QImage shown = picker->grab().toImage();
    bool endsInEllipsis = false;
    // The cut point depends on the font, so prefixes are tried one letter at a time until one with
    // an ellipsis gives the same picture as the long choice.
    for (qsizetype length = 1; length < choice.size() && !endsInEllipsis; ++length) {
        picker->setTitles({choice.left(length) + u"…"_s});
        if (picker->grab().toImage() != shown)
            continue;
        // The same prefix without the ellipsis must look different. If it did not, the ellipsis
        // itself would be hidden and the match would prove nothing.
        picker->setTitles({choice.left(length)});
        endsInEllipsis = picker->grab().toImage() != shown;
    }
    EXPECT_TRUE(endsInEllipsis);
}

// A plain QLineEdit hides its placeholder once it is centred and has the focus, so a centred field
// would lose its hint at the moment it is needed.
TEST(Controls, ACentredFieldKeepsItsPlaceholderWhileTyping)
{
    TextField* field = Ui::field(u"Your name"_s);
    field->setAlignment(Qt::AlignCenter);
    // Pure red occurs nowhere else in the field, so finding it in the picture means that the
    // placeholder was painted.
    QPalette red = field->palette();
    red.setColor(QPalette::PlaceholderText, Qt::red);
    field->setPalette(red);
    TestWindow window(Column{field});
    field->setFocus();
    settle();
    ASSERT_TRUE(field->hasFocus());
    const QRect hint = areaWhere(field->grab().toImage(), [](const QColor& colour) { return colour == Qt::red; });
    EXPECT_FALSE(hint.isEmpty());
}

TEST(Controls, InputsKeepEveryCharacter)
{
    QString edited;
    TextField* field = Ui::field(u"Line"_s);
    TestWindow window(Column{field, Ui::textEditor(u"Draft"_s, [&](const QString& text) { edited = text; })});
    // The no-break space and the tags are at risk in a rich text document: Qt's plain text export
    // turns such spaces into ordinary ones, and markup could be read as formatting.
    type(&window, u"Draft"_s, u"10\u00a0kg\n<b>x</b>"_s);
    EXPECT_EQ(edited, u"10\u00a0kg\n<b>x</b>"_s);
    press(&window, u"⇧Return"_s);
    EXPECT_EQ(edited, u"10\u00a0kg\n<b>x</b>\n"_s);
    press(&window, u"⌘A"_s);
    press(&window, u"⌘C"_s);
    EXPECT_EQ(Clipboard::text(), edited);
    // QLineEdit stops at 32,767 characters by default, so 40,000 show that the limit has been
    // raised.
    EXPECT_EQ(field->setText(QString(40'000, u'x'))->text().size(), 40'000);
}

TEST(Controls, AFieldTakesPastedTextWithoutTheLineBreaksAtItsEnd)
{
    QStringList heard;
    TextField* field = Ui::field(u"Pattern"_s, [&](const QString& text) { heard.append(text); });
    TestWindow window(field);
    field->setFocus();
    Clipboard::copy(u"\\d+\r\n"_s);
    press(&window, u"⌘V"_s);
    EXPECT_EQ(field->text(), u"\\d+"_s);
    field->setCursorPosition(1);
    // The three breaks at the end go, a paragraph separator among them, but the one between the
    // letters stays. With the cursor after the backslash, the text lands before the d.
    Clipboard::copy(u"a\nb\n\u2029\n"_s);
    press(&window, u"⇧Insert"_s);
    EXPECT_EQ(field->text(), u"\\a\nbd+"_s);
    // One undo takes back the whole paste, and the field reports this as a single change too.
    press(&window, u"⌘Z"_s);
    EXPECT_EQ(field->text(), u"\\d+"_s);
    EXPECT_EQ(heard, (QStringList{u"\\d+"_s, u"\\a\nbd+"_s, u"\\d+"_s}));

    // Moving to the end without marking leaves nothing selected, so the menu's paste adds to the
    // text. The clipboard still holds the earlier copy.
    field->end(false);
    openContextMenu(field);
    chooseMenuItem(u"&Paste"_s);
    EXPECT_EQ(field->text(), u"\\d+a\nb"_s);
    field->clear();
    EXPECT_TRUE(dropText(field, u"x y\n"_s));
    EXPECT_EQ(field->text(), u"x y"_s);
}

TEST(Controls, ACopyButtonConfirmsForAMoment)
{
    auto* button = new CopyButton;
    TestWindow window(button);
    EXPECT_FALSE(button->isEnabled());
    button->setCopyText(u"secret"_s);
    button->click();
    EXPECT_EQ(Clipboard::text(), u"secret"_s);
    EXPECT_EQ(button->accessibleName(), u"Copied"_s);
    EXPECT_EQ(button->title(), QString());
    // The confirmation wears off by itself, so this waits for the usual name to return.
    EXPECT_TRUE(comesToShow(&window, u"Copy"_s));
}

TEST(Controls, MenusAndTipsShowMarkupAsItIs)
{
    bool chosen = false;
    // Qt menus read a single ampersand as the mark of a shortcut letter, so a title holding one
    // needs care to appear whole.
    Button* button = Ui::menuButton(u"Add"_s, {}, [&](Menu& menu) { menu.item(u"R&D"_s, [&] { chosen = true; }); });
    TestWindow window(button->tip(u"<b>bold</b>"_s));
    click(&window, u"Add"_s);
    chooseMenuItem(u"R&D"_s);
    EXPECT_TRUE(chosen);
    // Qt tooltips render anything that looks like rich text, so the tip is kept escaped there,
    // while the accessible description gives the plain words.
    EXPECT_TRUE(button->toolTip().contains(u"&lt;b&gt;"));
    const auto description = [button] {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
    };
    EXPECT_EQ(description(), u"<b>bold</b>"_s);
    const QString longTip = QString(100, u'a');
    button->tip(longTip);
    EXPECT_EQ(description(), longTip);
    // A description that came from a tip follows the next tip, but one set by hand survives later
    // tips.
    button->tip(u"short"_s);
    EXPECT_EQ(description(), u"short"_s);
    button->setAccessibleDescription(u"Its own"_s);
    button->tip(longTip);
    EXPECT_EQ(description(), u"Its own"_s);
}

TEST(Controls, FilesDroppedOnAFieldReachTheTargetAroundIt)
{
    TextField* field = Ui::field(u"Search"_s);
    TestWindow window(field);
    QList<QUrl> dropped;
    QList<bool> hovers;
    DropTarget::forFiles(&window, [&](const QList<QUrl>& urls) {
        // The list is stored and tested in one expression, and its answer tells the target whether
        // the drop was taken.
        return !(dropped = urls).isEmpty();
    })->onHover([&](bool targeted) { hovers.append(targeted); });
    EXPECT_TRUE(dropFiles(field, {u"/a b.png"_s}));
    EXPECT_EQ(dropped.value(0).toLocalFile(), u"/a b.png"_s);
    EXPECT_EQ(hovers, (QList{true, false}));
    // A text field could take the dropped address as text, so it must stay empty.
    EXPECT_EQ(field->text(), QString());
}

} // namespace
} // namespace parvalo
