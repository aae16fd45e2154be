/*
 * Types a folder's path into the panel letter by letter, then checks that Return answers with that
 * same path.
 */
#include "support/widgets/Widgets.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace parvalo {

TEST(FilePanel, AnswersWithThePathThatWasTyped)
{
    const Scratch scratch;
    const QString wanted = scratch.folder(u"a/in"_s);
    TestWindow window;
    QString chosen;
    Dialogs::chooseFolder(&window, {.folder = scratch.path()}, [&](const QString& folder) { chosen = folder; });
    auto* panel = window.findChild<QFileDialog*>();
    auto* name = panel->findChild<QLineEdit*>(u"fileNameEdit"_s);
    name->setCompleter(nullptr); // Its list would take the focus at moments that depend on the disk.
    showWindow(panel);
    name->setFocus();
    for (const QChar letter : wanted) {
        QTest::keyClicks(name, letter);
        // Events are handled after every letter, so whatever the panel does in response to a
        // partial path has its chance to disturb the typing.
        settle();
    }
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(chosen, wanted);
}

} // namespace parvalo
