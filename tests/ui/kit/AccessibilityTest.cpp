/*
 * Drives the kit's controls the way a screen reader does, through the QAccessibleInterface of each
 * widget, and compares the answers with the widget's own state. Most tests collect what the
 * owner's callback hears in a list and compare it at the end, so one line shows both which changes
 * were reported and which were silent. A change made through the interface or the keyboard reaches
 * the callback, while one made by code through setValue or setCurrent does not. The steps within a
 * test build on each other, so their order matters.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Kit.h"

#include <QAccessible>

// A screen reader reads and changes each control through its interface, and its owner hears that as a person's change.
namespace parvalo {
namespace {

// Qt caches the interface and owns it, so callers must not delete it. The tests keep the pointer
// while the widget changes, and so read live state through it.
QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Goes through child(index) rather than the widgets, because the items of a picker or a segmented
// control are read here as children of its interface.
QStringList namesOfChildren(QAccessibleInterface* parent)
{
    QStringList names;
    for (int index = 0; index < parent->childCount(); ++index)
        names.append(parent->child(index)->text(QAccessible::Name));
    return names;
}

TEST(Accessibility, KeysAreSaidByTheNamesLinuxGivesThemWhileTheirSignsShow)
{
    // Signs before a key become names joined by a plus, in Linux order: ⇧⌘Z turns into
    // Ctrl+Shift+Z and ⌃⌥Space into Alt+Super+Space. A sign that stands alone becomes the bare
    // name, with no plus after it.
    const struct {
        QString shown;
        QString said;
    } cases[] = {
        {u"Undo step change (⌘Z)"_s, u"Undo step change (Ctrl+Z)"_s},
        {u"Redo step change (⇧⌘Z)"_s, u"Redo step change (Ctrl+Shift+Z)"_s},
        {u"Press ⌘Return to run."_s, u"Press Ctrl+Return to run."_s},
        {u"Settings (⌘,)"_s, u"Settings (Ctrl+,)"_s},
        {u"⌃⌥Space"_s, u"Alt+Super+Space"_s},
        {u"⌘ is Ctrl, ⌥ is Alt"_s, u"Ctrl is Ctrl, Alt is Alt"_s},
        {u"No keys at all"_s, u"No keys at all"_s},
    };
    for (const auto& [shown, said] : cases) {
        Button* tipped = Ui::iconButton(u"gearshape"_s, shown);
        Label* label = Ui::label(shown);
        Button* titled = Ui::button(shown);
        TestWindow window(Column{tipped, label, titled});
        // The same text reaches the name by three routes: the tooltip of an icon button, the text
        // of a label and the title of a button.
        for (QWidget* widget : std::initializer_list<QWidget*>{tipped, label, titled})
            EXPECT_EQ(accessible(widget)->text(QAccessible::Name), said) << shown.toStdString();
        EXPECT_EQ(spokenSigns(&window), QStringList()) << shown.toStdString();
        // The spoken form must not leak into what is drawn, so the label and the tooltip keep the
        // signs.
        EXPECT_EQ(label->text(), shown);
        EXPECT_EQ(tipped->toolTip(), shown);
    }
}

TEST(Accessibility, ASliderIsSetAsADragSetsIt)
{
    QStringList heard;
    Slider* slider = Ui::slider(5, 100, 50, [&](double value) { heard.append(QString::number(value)); })->step(5);
    TestWindow window(Column{slider->named(u"Words"_s)});
    QAccessibleInterface* control = accessible(slider);
    QAccessibleValueInterface* value = control->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(control->role(), QAccessible::Slider);
    EXPECT_EQ(control->text(QAccessible::Name), u"Words"_s);
    EXPECT_TRUE(control->state().focusable);
    EXPECT_EQ(value->minimumValue().toDouble(), 5);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 5);

    const struct {
        double set;
        double shown;
    } cases[] = {{62, 60}, {62.5, 65}, {500, 100}, {100, 100}, {-3, 5}};
    // With a step of 5, 62 goes down to 60 and 62.5, halfway, goes up to 65. Values outside the
    // range stop at its ends, 100 and 5.
    for (const auto& [set, shown] : cases) {
        value->setCurrentValue(set);
        EXPECT_EQ(slider->value(), shown) << set;
        EXPECT_EQ(value->currentValue().toDouble(), shown) << set;
    }
    slider->setValue(40);
    EXPECT_EQ(control->text(QAccessible::Value), u"40"_s);
    // Four changes are heard for five settings, since 100 was set when the slider already stood
    // there. The 40 set by code is missing too.
    EXPECT_EQ(heard.join(u' '), u"60 65 100 5"_s);
}

TEST(Accessibility, AContinuousSliderStepsAsItsArrowKeysDo)
{
    Slider* slider = Ui::slider(0, 1, 0, {});
    TestWindow window(Column{slider});
    // With no step given, the reported step is a hundredth of the range from 0 to 1. It does not
    // limit what can be set: 0.375 is kept as it is.
    EXPECT_DOUBLE_EQ(accessible(slider)->valueInterface()->minimumStepSize().toDouble(), 0.01);
    accessible(slider)->valueInterface()->setCurrentValue(0.375);
    EXPECT_DOUBLE_EQ(slider->value(), 0.375);
}

TEST(Accessibility, ASliderOfWholeNumbersHoldsWhatItsOwnerHoldsAndPagesByATenth)
{
    double held = 0;
    // The owner rounds what it hears. The slider must settle on the same whole number, or a reader
    // would say 60.6 while the owner works with 61.
    Slider* quality = Ui::slider(1, 100, 80, [&](double value) { held = std::round(value); });
    TestWindow window(Column{quality});
    accessible(quality)->valueInterface()->setCurrentValue(60.6);
    EXPECT_EQ(held, 61);
    EXPECT_EQ(accessible(quality)->valueInterface()->currentValue().toDouble(), held);

    quality->setFocus();
    // The rows run in order, each from the value the last one left, starting at 61. A tenth of the
    // range is 9.9, which in whole numbers takes 61 to 51 and then to 41. Paging up at 100 changes
    // nothing.
    const struct {
        QString keys;
        double value;
    } cases[] = {{u"PgDown"_s, 51}, {u"PgDown"_s, 41}, {u"PgUp"_s, 51}, {u"End"_s, 100}, {u"PgUp"_s, 100}};
    for (const auto& [keys, value] : cases) {
        press(&window, keys);
        EXPECT_EQ(quality->value(), value) << keys.toStdString();
    }
}

TEST(Accessibility, AStepperGivesItsValueAndItsButtonsSayWhatTheyChange)
{
    QStringList heard;
    Stepper* stepper = Ui::stepper(1, 27, 1, [&](qint64 value) { heard.append(QString::number(value)); })->step(5);
    TestWindow window(Column{stepper->setTitle(u"1 copy"_s)});
    QAccessibleInterface* control = accessible(stepper);
    QAccessibleValueInterface* value = control->valueInterface();
    ASSERT_TRUE(value && control->actionInterface());
    EXPECT_EQ(control->role(), QAccessible::SpinBox);
    EXPECT_EQ(control->text(QAccessible::Name), u"1 copy"_s);
    EXPECT_EQ(value->minimumValue().toLongLong(), 1);
    EXPECT_EQ(value->maximumValue().toLongLong(), 27);
    EXPECT_EQ(value->minimumStepSize().toLongLong(), 5);
    // Decrease and Increase alone would not tell which stepper they belong to, so its title is
    // their description.
    for (const QString& button : {u"Decrease"_s, u"Increase"_s})
        EXPECT_EQ(accessible(find(&window, button))->text(QAccessible::Description), u"1 copy"_s) << button;

    control->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(stepper->value(), 6);
    // 40 is cut to the maximum of 27, although steps of 5 from 1 would give 26 and then 31.
    // Increase has nowhere to go from there and is disabled.
    value->setCurrentValue(40);
    EXPECT_EQ(value->currentValue().toLongLong(), 27);
    EXPECT_FALSE(find(&window, u"Increase"_s)->isEnabled());
    // Setting the value it already has is not heard, and the decrease then counts from 27 itself,
    // giving 22.
    value->setCurrentValue(27);
    control->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    stepper->setValue(3);
    EXPECT_EQ(control->text(QAccessible::Value), u"3"_s);
    EXPECT_EQ(heard.join(u' '), u"6 27 22"_s);
}

TEST(Accessibility, ANamedStepperDescribesItsButtonsByItsNameAndTheArrowKeysChangeIt)
{
    // A stepper with a name of its own is read by that name, and its title joins the description
    // of the buttons: "Largest size, 25 MB".
    Stepper* stepper = Ui::stepper(1, 100, 25, {})->step(5)->setTitle(u"25 MB"_s)->named(u"Largest size"_s);
    TestWindow window(Row{stepper, Ui::button(u"Next"_s)});
    EXPECT_EQ(accessible(stepper)->text(QAccessible::Name), u"Largest size"_s);
    // Up and Down change the value whichever button has the focus, so Down on Increase still
    // lowers it. Right leaves it at 25.
    const struct {
        QString button;
        QString keys;
        qint64 value;
    } cases[] = {
        {u"Increase"_s, u"Up"_s, 30}, {u"Increase"_s, u"Down"_s, 25},  {u"Decrease"_s, u"Down"_s, 20},
        {u"Decrease"_s, u"Up"_s, 25}, {u"Decrease"_s, u"Right"_s, 25},
    };
    for (const auto& [button, keys, value] : cases) {
        QWidget* focused = find(&window, button);
        EXPECT_EQ(accessible(focused)->text(QAccessible::Description), u"Largest size, 25 MB"_s) << button;
        focused->setFocus();
        press(&window, keys);
        EXPECT_EQ(stepper->value(), value) << button.toStdString() << " " << keys.toStdString();
        // A failed expectation does not end the loop, so this puts the stepper where the next row
        // expects to start.
        stepper->setValue(value);
    }
}

TEST(Accessibility, ASpinnerGivenAMeasureReadsAsAProgressBarsValue)
{
    auto* spinner = new Spinner;
    TestWindow window(Row{spinner});
    QAccessibleInterface* control = accessible(spinner);
    EXPECT_EQ(control->role(), QAccessible::ProgressBar);
    EXPECT_TRUE(control->state().busy);
    // Without a measure there is no number to read, so the value is an invalid QVariant and the
    // state says busy instead.
    EXPECT_FALSE(control->valueInterface()->currentValue().isValid());
    spinner->setProgress(1, 4);
    EXPECT_FALSE(control->state().busy);
    EXPECT_EQ(control->valueInterface()->currentValue().toInt(), 25);
    EXPECT_EQ(control->valueInterface()->maximumValue().toInt(), 100);
    // The value is a percentage: 1 of 4 reads as 25, and 7 of 4 is held at 100.
    spinner->setProgress(7, 4);
    EXPECT_EQ(control->text(QAccessible::Value), u"100"_s);
}

TEST(Accessibility, APickerIsReadAndChosenThroughItsItems)
{
    QList<int> heard;
    QStringList texts;
    Picker* picker = Ui::picker({u"PNG"_s, u"JPEG"_s, u"WebP"_s}, 0, [&](int index) { heard.append(index); });
    QObject::connect(picker, &QComboBox::textActivated, [&](const QString& text) { texts.append(text); });
    TestWindow window(Column{picker->named(u"Format"_s)});
    QAccessibleInterface* control = accessible(picker);
    EXPECT_EQ(control->role(), QAccessible::ComboBox);
    // The name of the picker is its current choice. What it was named, Format, is reached through
    // the label relation instead.
    EXPECT_EQ(control->text(QAccessible::Name), u"PNG"_s);
    EXPECT_EQ(control->text(QAccessible::Value), u"PNG"_s);
    const auto labels = control->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), u"Format"_s);
    EXPECT_EQ(namesOfChildren(control), (QStringList{u"PNG"_s, u"JPEG"_s, u"WebP"_s}));

    QAccessibleInterface* webp = control->child(2);
    EXPECT_EQ(webp->role(), QAccessible::ListItem);
    EXPECT_EQ(webp->parent(), control);
    EXPECT_EQ(control->indexOfChild(webp), 2);
    EXPECT_TRUE(control->child(0)->state().selected);
    EXPECT_FALSE(webp->state().selected);
    ASSERT_TRUE(webp->actionInterface());
    // Carries out the first action the item offers, as a reader would, without opening the list on
    // screen.
    webp->actionInterface()->doAction(webp->actionInterface()->actionNames().value(0));
    EXPECT_EQ(picker->current(), 2);
    EXPECT_TRUE(webp->state().selected);
    EXPECT_FALSE(control->child(0)->state().selected);
    EXPECT_EQ(control->text(QAccessible::Value), u"WebP"_s);

    // Both calls come from code, so the lists of heard choices below still hold just the one WebP.
    picker->setCurrent(0);
    picker->setTitles({u"PNG"_s});
    EXPECT_EQ(control->childCount(), 1);
    // The interface of a removed item may still be held by a reader, so it must stay callable and
    // report that it is no longer valid.
    EXPECT_FALSE(webp->isValid());
    EXPECT_EQ(heard, QList{2});
    EXPECT_EQ(texts, QStringList{u"WebP"_s});
}

TEST(Accessibility, ASegmentedControlIsOneStopWhoseChoiceIsChecked)
{
    QList<int> heard;
    Segmented* quality =
        Ui::segmented({u"High"_s, u"Balanced"_s, u"Small"_s}, 0, [&](int index) { heard.append(index); });
    TestWindow window(Column{Ui::button(u"Before"_s), quality->named(u"Quality"_s), Ui::button(u"After"_s)});
    QAccessibleInterface* group = accessible(quality);
    EXPECT_EQ(group->text(QAccessible::Name), u"Quality"_s);
    EXPECT_EQ(namesOfChildren(group), (QStringList{u"High"_s, u"Balanced"_s, u"Small"_s}));
    // Returns a list rather than one index, so that two checked segments, or none, would show up
    // as a failure.
    const auto checked = [&] {
        QList<int> which;
        for (int index = 0; index < group->childCount(); ++index) {
            EXPECT_EQ(group->child(index)->role(), QAccessible::RadioButton);
            EXPECT_EQ(group->child(index)->parent(), group);
            EXPECT_TRUE(group->child(index)->state().checkable);
            if (group->child(index)->state().checked)
                which.append(index);
        }
        return which;
    };
    EXPECT_EQ(checked(), QList{0});

    pressAccessibly(&window, u"Small"_s);
    EXPECT_EQ(checked(), QList{2});
    // Pressing the segment that is already chosen is not heard, and neither is the change by code
    // that follows.
    pressAccessibly(&window, u"Small"_s);
    quality->setCurrent(1);
    EXPECT_EQ(checked(), QList{1});

    find(&window, u"Before"_s)->setFocus();
    press(&window, u"Tab"_s);
    // Tab lands on the control as a whole, while the reader is told that the focus is on the
    // chosen segment, here the second.
    ASSERT_EQ(window.focusWidget(), quality);
    EXPECT_EQ(group->focusChild(), group->child(1));
    EXPECT_TRUE(group->child(1)->state().focused);
    // From segment 1, Down goes to 2 and the two Ups to 1 and 0. With the first press on Small,
    // that makes the 2, 2, 1, 0 heard at the end.
    press(&window, u"Down"_s);
    press(&window, u"Up"_s);
    press(&window, u"Up"_s);
    EXPECT_EQ(checked(), QList{0});
    EXPECT_TRUE(group->child(0)->state().focused);
    // One Tab leaves the whole control, so the segments are not stops of their own.
    press(&window, u"Tab"_s);
    EXPECT_EQ(window.focusWidget()->accessibleName(), u"After"_s);
    EXPECT_FALSE(group->child(0)->state().focused);
    quality->setTitles({u"Fast"_s, u"Slow"_s});
    EXPECT_EQ(namesOfChildren(group), (QStringList{u"Fast"_s, u"Slow"_s}));
    // New titles keep the chosen index, so the first segment stays checked under its new name.
    EXPECT_EQ(checked(), QList{0});
    EXPECT_EQ(heard, (QList{2, 2, 1, 0}));
}

TEST(Accessibility, ASwitchAndACheckBoxAreCheckedOrNot)
{
    QList<bool> heard;
    Toggle* toggle = Ui::toggle(u"Cap"_s, false, [&](bool on) { heard.append(on); });
    Toggle* box = Ui::checkBox(u"Strip"_s, true, [&](bool on) { heard.append(on); });
    TestWindow window(Column{toggle, box});
    for (Toggle* each : {toggle, box}) {
        QAccessibleInterface* control = accessible(each);
        EXPECT_EQ(control->role(), QAccessible::CheckBox);
        EXPECT_TRUE(control->state().checkable);
        // The state is compared before and after the press, since an interface that remembered its
        // first answer would pass just one of the two.
        EXPECT_EQ(control->state().checked, each->isOn());
        pressAccessibly(&window, control->text(QAccessible::Name));
        EXPECT_EQ(control->state().checked, each->isOn());
    }
    EXPECT_EQ(heard, (QList{true, false}));
}

TEST(Accessibility, TheChosenChipOfARowReadsChecked)
{
    QString chosen = u"PNG"_s;
    QList<Button*> chips;
    Row row;
    for (const QString& title : {u"JPEG"_s, u"PNG"_s}) {
        // The title is captured by value because the loop variable is gone by the time the chip is
        // pressed.
        chips.append(Ui::button(title, [&chosen, title] { chosen = title; }));
        row.add(chips.last());
    }
    // Pressing a chip sets just the chosen title. The checked state follows when this runs again,
    // so it must be called after each press.
    const auto refresh = [&] {
        for (Button* chip : std::as_const(chips))
            chip->on({}, 0, 8)->chosen(chip->title() == chosen);
    };
    refresh();
    Button* plain = Ui::button(u"Plain"_s);
    TestWindow window(Column{row, plain});
    const auto checked = [&] {
        QStringList which;
        for (Button* chip : std::as_const(chips)) {
            QAccessibleInterface* control = accessible(chip);
            EXPECT_EQ(control->role(), QAccessible::RadioButton);
            EXPECT_TRUE(control->state().checkable);
            if (control->state().checked)
                which.append(control->text(QAccessible::Name));
        }
        return which;
    };
    EXPECT_EQ(checked(), QStringList{u"PNG"_s});
    pressAccessibly(&window, u"JPEG"_s);
    EXPECT_EQ(chosen, u"JPEG"_s);
    refresh();
    EXPECT_EQ(checked(), QStringList{u"JPEG"_s});
    // A button that was not told whether it is chosen stays an ordinary button, with nothing to
    // check.
    EXPECT_FALSE(accessible(plain)->state().checkable);
}

TEST(Accessibility, AHandleOfItsOwnIsASliderOverItsRange)
{
    double seconds = 3;
    double length = 10;
    auto* handle = new QWidget;
    handle->setAccessibleName(u"Start"_s);
    // Gives a bare QWidget the slider interface through functions. They capture the locals above
    // by reference, so those must outlive the handle.
    Accessible::serveAsSlider(handle, {.value = [&] { return seconds; },
                                       .lowest = [] { return 0.0; },
                                       .highest = [&] { return length; },
                                       .moveTo = [&](double to) { seconds = std::round(to); },
                                       .text = [&] { return u"0:%1"_s.arg(seconds, 2, 'f', 0, u'0'); }});
    TestWindow window(Column{handle});
    QAccessibleInterface* control = accessible(handle);
    QAccessibleValueInterface* value = control->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(control->role(), QAccessible::Slider);
    EXPECT_EQ(control->text(QAccessible::Name), u"Start"_s);
    EXPECT_EQ(control->text(QAccessible::Value), u"0:03"_s);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1);
    // moveTo rounds but does not limit, so −2 becoming 0 and 40 becoming 10 shows that the range
    // is applied before it is called.
    const struct {
        double set;
        double shown;
    } cases[] = {{6.4, 6}, {-2, 0}, {40, 10}};
    for (const auto& [set, shown] : cases) {
        value->setCurrentValue(set);
        EXPECT_EQ(value->currentValue().toDouble(), shown) << set;
    }
    // The ends are asked for at each reading, so a longer length counts at once, and one step of 1
    // goes past the old end from 10 to 11.
    length = 20;
    EXPECT_EQ(value->maximumValue().toDouble(), 20);
    control->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(seconds, 11);
}

} // namespace
} // namespace parvalo
