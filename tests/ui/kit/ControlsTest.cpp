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
    QStringList heard;
    const auto hear = [&](auto value) { heard.append(QVariant(value).toString()); };
    Toggle* toggle = Ui::toggle(u"Cap"_s, false, hear);
    Segmented* quality = Ui::segmented({u"High"_s, u"Small"_s, u"Tiny"_s}, 0, hear);
    Picker* size = Ui::picker({u"Keep"_s, u"800"_s}, 0, hear)->named(u"Size"_s);
    Slider* slider = Ui::slider(5, 100, 50, hear)->step(5);
    Stepper* stepper = Ui::stepper(1, 27, 1, hear)->step(5);
    NumberField* number = Ui::numberField(u"Width"_s, 1, hear);
    TestWindow window(Column{toggle, quality, size, slider, stepper, number});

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
    press(&window, u"Right"_s);
    click(&window, u"Increase"_s);
    click(&window, u"Increase"_s);
    type(&window, u"Width"_s, u"640"_s);
    type(&window, u"Width"_s, u"wide"_s);
    press(&window, u"Tab"_s);
    EXPECT_EQ(heard.join(u' '), u"false 1 0 65 27 640"_s);
    EXPECT_EQ(number->text(), u"640"_s);
}

TEST(Controls, APickerEndsALongChoiceWithAnEllipsis)
{
    const QString choice = u"A very long holiday photograph name from the summer.jpg"_s;
    Picker* picker = Ui::picker({choice}, 0, {})->maxWidth(200);
    TestWindow window(Column{picker});
    // It looks as it would holding the start of the choice and an ellipsis that shows, not cut off at its arrow.
    const QImage shown = picker->grab().toImage();
    bool endsInEllipsis = false;
    for (qsizetype length = 1; length < choice.size() && !endsInEllipsis; ++length) {
        picker->setTitles({choice.left(length) + u"…"_s});
        if (picker->grab().toImage() != shown)
            continue;
        picker->setTitles({choice.left(length)});
        endsInEllipsis = picker->grab().toImage() != shown;
    }
    EXPECT_TRUE(endsInEllipsis);
}

TEST(Controls, ACentredFieldKeepsItsPlaceholderWhileTyping)
{
    TextField* field = Ui::field(u"Your name"_s);
    field->setAlignment(Qt::AlignCenter);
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
    type(&window, u"Draft"_s, u"10\u00a0kg\n<b>x</b>"_s);
    EXPECT_EQ(edited, u"10\u00a0kg\n<b>x</b>"_s);
    press(&window, u"⇧Return"_s);
    EXPECT_EQ(edited, u"10\u00a0kg\n<b>x</b>\n"_s);
    press(&window, u"⌘A"_s);
    press(&window, u"⌘C"_s);
    EXPECT_EQ(Clipboard::text(), edited);
    EXPECT_EQ(field->setText(QString(40'000, u'x'))->text().size(), 40'000);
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
    EXPECT_TRUE(eventually([&] { return shows(&window, u"Copy"_s); }));
}

TEST(Controls, MenusAndTipsShowMarkupAsItIs)
{
    bool chosen = false;
    Button* button = Ui::menuButton(u"Add"_s, {}, [&](Menu& menu) { menu.item(u"R&D"_s, [&] { chosen = true; }); });
    TestWindow window(button->tip(u"<b>bold</b>"_s));
    click(&window, u"Add"_s);
    chooseMenuItem(u"R&D"_s);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(button->toolTip().contains(u"&lt;b&gt;"));
    const auto description = [button] {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
    };
    EXPECT_EQ(description(), u"<b>bold</b>"_s);
    const QString longTip = QString(100, u'a');
    button->tip(longTip);
    EXPECT_EQ(description(), longTip);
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
        return !(dropped = urls).isEmpty();
    })->onHover([&](bool targeted) { hovers.append(targeted); });
    EXPECT_TRUE(dropFiles(field, {u"/a b.png"_s}));
    EXPECT_EQ(dropped.value(0).toLocalFile(), u"/a b.png"_s);
    EXPECT_EQ(hovers, (QList{true, false}));
    EXPECT_EQ(field->text(), QString());
}

} // namespace
} // namespace parvalo
