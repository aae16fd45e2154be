/*
 * Checks that a label turned into an alert is announced with the text it has at that moment, and
 * not while hidden.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Announce.h"
#include "ui/kit/Kit.h"

#include <QAccessible>

namespace parvalo {
namespace {

TEST(Announce, AnAlertIsSaidByItsTextOnlyWhileItShows)
{
    Label* done = Ui::label(u"Export complete"_s);
    // A screen reader may have asked for it before it became an alert.
    ASSERT_EQ(QAccessible::queryAccessibleInterface(done)->role(), QAccessible::StaticText);
    Announce::asAlert(done);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(done)->role(), QAccessible::Notification);

    TestWindow window(Column{done});
    // Created before the first announcement, so that it hears them all.
    const Announcements announcements;
    Announce::now(done);
    // Changing the text adds no entry; the call after it does.
    done->setText(u"Cancelled. No files exported."_s);
    Announce::now(done);
    done->hide();
    Announce::now(done);
    EXPECT_EQ(announcements.heard, (QStringList{u"Export complete"_s, u"Cancelled. No files exported."_s}));
}

} // namespace
} // namespace parvalo
