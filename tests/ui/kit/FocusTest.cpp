/*
 * Checks where the keyboard goes: within a group moved through by arrows, to the first usable
 * control of a container, and to a control that is offered the focus. The tests press keys or call
 * the helpers, then compare the focused control with the one expected.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"

namespace parvalo {
namespace {

TEST(ArrowGroup, IsOneStopOfTheTabKeyWhoseArrowsPassOverWhatIsHidden)
{
    Button* a = Ui::button(u"A"_s);
    Button* b = Ui::button(u"B"_s);
    Button* hidden = Ui::button(u"Hidden"_s)->shown(false);
    Button* c = Ui::button(u"C"_s);
    TextField* after = Ui::field(u"After"_s);
    TestWindow window(Row{a, b, hidden, c, after});
    (new Focus::ArrowGroup(&window))->add(a)->add(b)->add(hidden)->add(c)->setStop(b);
    a->setFocus();

    // Each step starts where the one before left the keyboard.
    const std::pair<QString, QString> steps[] = {
        {u"Tab"_s, u"B"_s},   {u"Tab"_s, u"After"_s}, {u"⇧Tab"_s, u"B"_s},    {u"Right"_s, u"C"_s},
        {u"Right"_s, u"A"_s}, {u"Left"_s, u"C"_s},    {u"Tab"_s, u"After"_s},
    };
    for (const auto& [keys, focused] : steps) {
        press(&window, keys);
        EXPECT_EQ(focusedName(&window), focused) << keys.toStdString();
    }
}

TEST(Focus, TheFirstStopIsTheFirstShownAndEnabledControlInsideThatTabReaches)
{
    Button* outside = Ui::button(u"Outside"_s);
    // The hidden button, the disabled one and the label are passed over in turn, which leaves
    // “First”.
    Box* inside = Row{Ui::button(u"Hidden"_s)->shown(false), Ui::button(u"Off"_s)->enabled(false),
                      Ui::label(u"Words"_s), Ui::button(u"First"_s), Ui::button(u"Second"_s)}
                      .box();
    TestWindow window(Column{outside, inside});
    EXPECT_EQ(Focus::firstStop(inside), find(&window, u"First"_s));

    Focus::moveTo(find(&window, u"Second"_s));
    EXPECT_EQ(focusedName(&window), u"Second"_s);
}

TEST(Focus, IsOfferedOnlyWhenThePersonIsNotTyping)
{
    TextField* field = Ui::field(u"Name"_s);
    Button* done = Ui::button(u"Done"_s);
    TestWindow window(Row{field, done});
    field->setFocus();
    Focus::offerTo(done);
    EXPECT_EQ(focusedName(&window), u"Name"_s);

    // Qt takes the focus from a widget that is disabled, so nobody is typing any longer and the
    // offer is accepted.
    field->setEnabled(false);
    Focus::offerTo(done);
    EXPECT_EQ(focusedName(&window), u"Done"_s);
}

} // namespace
} // namespace parvalo
