/*
 * Drives widgets as a person would, by mouse, keys, menus, drops or a screen reader, and reads
 * back what they show. Widgets are looked up below a root by any of their names, leaving out
 * hidden ones, and the lookup before an action waits for a match to turn up. After the action,
 * settle() lets layouts and deletions finish, so a test can check the outcome at once. A lookup
 * that finds nothing throws, whereas the checks that wait return an assertion result.
 * ScriptedDialogs stands in for panels and alerts and answers them from queues.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Announce.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Theme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace parvalo {
namespace {

// Throws, since helpers that return a value can't use the fatal assertions of GoogleTest. The
// exception ends the test, which is then reported as failed.
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

/// The offscreen platform remarks on every window and menu that it can't treat as a display would.
void printMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support"))
        fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// The order counts, because texts() keeps only the first: a label's own text comes before its
// accessible name, and the tool tip is last. Empty names are dropped so that they never take that
// place. An editor's text is a name only when it is read-only; otherwise it is input.
QStringList namesOf(const QWidget* widget)
{
    QStringList names;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        names.append(label->text());
    if (const auto* editor = qobject_cast<const QPlainTextEdit*>(widget); editor && editor->isReadOnly())
        names.append(editor->toPlainText());
    names << widget->accessibleName() << widget->toolTip();
    names.removeAll(QString());
    return names;
}

// Lists each parent before its children and leaves out the root. isHidden() asks about the child
// alone, so the content of a window that isn't on the screen still counts, while everything below
// a hidden child is left out because the recursion never enters it.
QList<QWidget*> visibleIn(const QWidget* root)
{
    QList<QWidget*> widgets;
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            widgets << child << visibleIn(child);
    }
    return widgets;
}

QMenu* openMenu()
{
    QMenu* menu = nullptr;
    if (!eventually([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        fail(u"No menu is open."_s);
    return menu;
}

testing::AssertionResult comesTo(const QWidget* root, const std::function<bool()>& show)
{
    if (eventually(show))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "It shows: " << texts(root).join(u" | ").toStdString();
}

template <class Shown>
testing::AssertionResult hasShown(const QList<Shown>& shown, qsizetype count)
{
    // Waits for at least the count and then asks for exactly that many, so one too many fails at
    // once instead of using up the whole wait. A count of 0 is judged without waiting.
    if (eventually([&] { return shown.size() >= count; }) && shown.size() == count)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << shown.size() << " were shown, not " << count;
}

/// The window becomes active a moment later on a busy machine, and becoming so then would close a menu that a test has
/// opened, or paint the window again while a test counts its paints.
void activate(QWidget* window)
{
    window->activateWindow();
    // The answer is left unused: a window that never becomes active costs the time of the wait,
    // and the test goes on.
    eventually([&] { return window->isActiveWindow(); });
    settle();
}

[[noreturn]] void failMissing(const QWidget* root, const QString& name)
{
    fail(u"Nothing suitable is called “%1” among: %2"_s.arg(name, texts(root).join(u" | ")));
}

// Takes off the shortcut after the tab and undoes the doubled ampersand: "Cut && Paste\tCtrl+X"
// becomes "Cut & Paste". A single ampersand, which marks a mnemonic, stays in the title.
QString titleOf(const QAction* action)
{
    return action->text().section(u'\t', 0, 0).replace(u"&&"_s, u"&"_s);
}

bool drop(QWidget* widget, const QMimeData& content)
{
    // Climbs to the nearest enabled widget that takes drops, as a real drag would. The middle is
    // worked out after that, since the events carry positions in that widget's coordinates.
    while (widget && !(widget->acceptDrops() && widget->isEnabled()))
        widget = widget->parentWidget();
    if (!widget)
        return false;
    const QPoint middle = widget->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &content, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    // A drop event starts out as ignored, so the answer is false when the widget refuses the drag
    // on entering and the drop is never sent.
    QDropEvent release(middle, Qt::CopyAction, &content, Qt::LeftButton, {});
    if (enter.isAccepted())
        QApplication::sendEvent(widget, &release);
    settle();
    return release.isAccepted();
}

std::pair<QComboBox*, int> pickerOffering(const QWidget* root, const QString& name, const QString& title)
{
    auto* picker = find<QComboBox>(root, name);
    int index = -1;
    // The picker may be there before its items are, so the title gets a wait of its own.
    if (!eventually([&] { return (index = picker->findText(title)) >= 0; }))
        fail(u"“%1” doesn't offer “%2”."_s.arg(name, title));
    return {picker, index};
}

} // namespace

TestWindow::TestWindow(const Item& content, QSize size)
{
    Column{content}.attachTo(this);
    resize(size);
    showWindow(this);
}

void showWindow(QWidget* window)
{
    // This handler serves the whole process, so setting it again with each window changes nothing.
    qInstallMessageHandler(printMessage);
    Preferences::applyAppearance();
    window->show();
    activate(window);
}

void settle()
{
    // A change of size climbs one widget with each round.
    constexpr int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        QApplication::processEvents();
        // Widgets that were closed and left to deleteLater() are gone after this, and pointers to
        // them no longer hold.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QList<QWidget*> findAll(const QWidget* root, const QString& name)
{
    QList<QWidget*> widgets = visibleIn(root);
    widgets.removeIf([&](const QWidget* widget) { return !namesOf(widget).contains(name); });
    // Enabled widgets come first, each group in its old order, so a caller that takes the first
    // match gets one that can be used, if there is one.
    std::stable_partition(widgets.begin(), widgets.end(), [](const QWidget* widget) { return widget->isEnabled(); });
    return widgets;
}

QWidget* findWidget(const QWidget* root, const QString& name, const std::function<bool(QWidget*)>& suits)
{
    QWidget* found = nullptr;
    // Searches afresh on each try, because handling events in between may delete widgets and build
    // others. Without a condition of the caller's, the first match is taken.
    const auto look = [&] {
        const QList<QWidget*> named = findAll(root, name);
        const auto suitable = std::ranges::find_if(named, [&](QWidget* widget) { return !suits || suits(widget); });
        found = suitable != named.end() ? *suitable : nullptr;
        return found != nullptr;
    };
    if (!eventually(look))
        failMissing(root, name);
    return found;
}

// Looks once and doesn't wait, so it can also tell that something is absent; comesToShow() is the
// one that waits.
bool shows(const QWidget* root, const QString& name)
{
    return !findAll(root, name).isEmpty();
}

testing::AssertionResult comesToShow(const QWidget* root, const QString& name)
{
    return comesTo(root, [&] { return shows(root, name); });
}

// Searches only the one text that texts() gives for each widget, so a tool tip behind a label's
// text isn't found.
testing::AssertionResult comesToShowPart(const QWidget* root, const QString& part)
{
    return comesTo(root, [&] { return !texts(root).filter(part).isEmpty(); });
}

QStringList texts(const QWidget* root)
{
    QStringList texts;
    for (const QWidget* widget : visibleIn(root))
        texts += namesOf(widget).mid(0, 1);
    return texts;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

void click(const QWidget* root, const QString& name)
{
    settle();
    QWidget* widget = nullptr;
    // A button wins over another widget of the same name, such as the label beside it, even while
    // the button is still disabled; the wait then lasts until it is enabled. With no match,
    // value(0) gives null.
    const auto clickable = [&] {
        const QList<QWidget*> named = findAll(root, name);
        const auto button =
            std::ranges::find_if(named, [](QWidget* each) { return qobject_cast<QAbstractButton*>(each); });
        widget = button != named.end() ? *button : named.value(0);
        return widget && widget->isEnabled();
    };
    // When the time is up, the last try tells the two failures apart: no widget at all, or one
    // that stayed disabled.
    if (!eventually(clickable) && !widget)
        failMissing(root, name);
    if (!widget->isEnabled())
        fail(u"“%1” is disabled."_s.arg(name));
    click(widget);
}

void type(const QWidget* root, const QString& name, const QString& text)
{
    QWidget* input = findWidget(root, name, [](QWidget* widget) {
        return widget->isEnabled() && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget));
    });
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    // Everything is selected by now, so the text replaces the old content. A line edit gets it in
    // a single key press, which makes "abc" one edit and not three; an empty text becomes the
    // Delete key, which clears the field.
    QKeyEvent key(QEvent::KeyPress, text.isEmpty() ? Qt::Key_Delete : 0, {}, text);
    if (auto* editor = qobject_cast<QPlainTextEdit*>(input))
        editor->insertPlainText(text);
    else
        QApplication::sendEvent(input, &key);
    settle();
}

void pressAccessibly(const QWidget* root, const QString& name, const QString& action)
{
    // Gives null for a widget that offers a screen reader nothing to do, so that the search passes
    // over a label that shares the control's name.
    const auto actionsOf = [](QWidget* widget) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        QAccessibleActionInterface* actions = control ? control->actionInterface() : nullptr;
        return actions && !actions->actionNames().isEmpty() ? actions : nullptr;
    };
    QWidget* widget = findWidget(root, name, [&](QWidget* each) { return each->isEnabled() && actionsOf(each); });
    QAccessibleActionInterface* actions = actionsOf(widget);
    actions->doAction(action.isEmpty() ? actions->actionNames().first() : action);
    // A press is shown for a moment before it acts.
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    eventually([&] { return !button || !button->isDown(); });
    settle();
}

void typeAccessibly(const QWidget* root, const QString& name, const QString& text)
{
    QWidget* input = findWidget(root, name, [](QWidget* widget) {
        return widget->isEnabled() && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget));
    });
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(input);
    QAccessibleEditableTextInterface* editable = control ? control->editableTextInterface() : nullptr;
    if (!editable || !control->textInterface())
        fail(u"“%1” can't be edited by a screen reader."_s.arg(name));
    // Replaces the text through the accessibility interface alone, with neither focus nor keys, as
    // assistive software does.
    editable->replaceText(0, control->textInterface()->characterCount(), text);
    settle();
}

// The widget only tells which window is meant. The keys go to whatever has the focus there, or to
// the window itself when nothing has, and only the first combination of the sequence is pressed.
void press(QWidget* widget, const QString& keys)
{
    QWidget* window = widget->window();
    activate(window);
    const QKeyCombination combination = Keys::sequence(keys)[0];
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, combination.key(),
                    combination.keyboardModifiers());
    settle();
}

void pick(const QWidget* root, const QString& name, const QString& title)
{
    const auto [picker, index] = pickerOffering(root, name, title);
    picker->setCurrentIndex(index);
    // Qt emits activated() only when a person chooses, not for setCurrentIndex(), so listeners to
    // it would hear nothing without this.
    Q_EMIT picker->activated(index);
    settle();
}

void pickByKeys(const QWidget* root, const QString& name, const QString& title)
{
    const auto [picker, index] = pickerOffering(root, name, title);
    click(picker);
    QWidget* list = nullptr;
    if (!eventually([&] { return QApplication::activePopupWidget() && (list = QApplication::focusWidget()); }))
        fail(u"“%1” didn't open."_s.arg(name));
    // Walks from the current row to the wanted one: from 1 to 3 takes two presses of Down, from 3
    // to 1 two of Up. Return then chooses.
    for (int step = picker->currentIndex(); step != index; step += index > step ? 1 : -1)
        QTest::keyClick(list, index > step ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
}

// The handler must open its menu with popup(): with exec(), sendEvent() wouldn't return until the
// menu had closed, and the test could never choose from it.
void openContextMenu(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    settle();
}

QStringList menuItems()
{
    QStringList titles;
    for (const QAction* action : openMenu()->actions()) {
        if (!action->isSeparator())
            titles.append(titleOf(action));
    }
    return titles;
}

void chooseMenuItem(const QString& title)
{
    QMenu* menu = openMenu();
    for (QAction* action : menu->actions()) {
        // A disabled item is passed over although menuItems() lists it, so the message of the
        // failure may contain the very title that was asked for.
        if (titleOf(action) == title && action->isEnabled()) {
            menu->setActiveAction(action);
            // Only the press is sent, since the menu closes on it and may be gone before a
            // release.
            QTest::keyPress(menu, Qt::Key_Return);
            return settle();
        }
    }
    fail(u"The menu has no “%1” among: %2"_s.arg(title, menuItems().join(u" | ")));
}

void closeMenu()
{
    openMenu()->close();
    settle();
}

bool dropFiles(QWidget* widget, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    // Lives only until this call returns, so the widget has to read it while it handles the drop.
    QMimeData content;
    content.setUrls(urls);
    return drop(widget, content);
}

bool dropText(QWidget* widget, const QString& text)
{
    QMimeData content;
    content.setText(text);
    return drop(widget, content);
}

Announcements::Announcements()
{
    // The listener holds a pointer to this object, which is why the destructor has to take it away
    // again.
    Announce::setListener([this](QAccessibleEvent& event) {
        QAccessibleInterface* source = event.accessibleInterface();
        // Other accessibility events, such as changes of focus, also pass through here; only
        // alerts from a notification are kept.
        if (event.type() == QAccessible::Alert && source && source->role() == QAccessible::Notification)
            heard.append(source->text(QAccessible::Name));
    });
}

Announcements::~Announcements()
{
    Announce::setListener({});
}

// Asks the window and not the application, so it also answers for a window that isn't active.
// keyboardName() is the stricter one and needs an active window.
QString focusedName(const QWidget* widget)
{
    const QWidget* focused = widget->window()->focusWidget();
    if (!focused)
        return u"(none)"_s;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focused));
    return control ? control->text(QAccessible::Name) : focused->objectName();
}

// Collects the accessible names and descriptions that contain a modifier sign. An empty list means
// that a screen reader meets none of them.
QStringList spokenSigns(const QWidget* root)
{
    QStringList found;
    // visibleIn() leaves out the root, so it is added here.
    const QList<QWidget*> widgets = visibleIn(root) << const_cast<QWidget*>(root);
    for (QWidget* widget : widgets) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        for (const auto kind : {QAccessible::Name, QAccessible::Description}) {
            const QString said = control ? control->text(kind) : QString();
            if (std::ranges::any_of(u"⌘⇧⌥⌃"_s, [&](QChar sign) { return said.contains(sign); }))
                found.append(said);
        }
    }
    found.removeDuplicates();
    return found;
}

QString keyboardName()
{
    QWidget* focused = QApplication::activeWindow() ? QApplication::focusWidget() : nullptr;
    return focused ? focusedName(focused) : u"(none)"_s;
}

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setPresenter(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::setPresenter(nullptr);
}

testing::AssertionResult ScriptedDialogs::hasShownPanels(qsizetype count) const
{
    return hasShown(panels, count);
}

testing::AssertionResult ScriptedDialogs::hasShownAlerts(qsizetype count) const
{
    return hasShown(alerts, count);
}

void ScriptedDialogs::show(QWidget* owner, const FilePanel& panel, std::function<void(const QStringList&)> answer)
{
    // The panel is recorded and its paths are taken off the queue before the answer is given,
    // since the answer may itself show the next panel.
    panels.append(panel);
    QStringList paths;
    if (!m_paths.empty()) {
        paths = m_paths.front();
        m_paths.pop_front();
    }
    // With nothing queued, the paths are empty, as if the person had cancelled.
    if (!m_asWindows)
        return answer(paths);
    auto* window = new QDialog(owner ? owner->window() : nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* field = new QLineEdit(paths.join(u' '), window);
    QObject::connect(field, &QLineEdit::returnPressed, window, &QDialog::accept);
    QObject::connect(window, &QDialog::finished, window, [window, paths, answer](int result) {
        // Return in the field accepts the dialog and gives the paths; any other end counts as
        // cancelling.
        answer(result == QDialog::Accepted ? paths : QStringList());
        QApplication::setActiveWindow(window);
    });
    window->open();
    window->activateWindow();
    settle();
    QTest::keyClick(field, Qt::Key_Return);
}

void ScriptedDialogs::show(QWidget*, const Alert& alert, std::function<void(int)> answer)
{
    alerts.append(alert);
    // Without a queued title the last button answers: index 2 of three.
    qsizetype index = alert.buttons.size() - 1;
    if (!m_buttons.empty()) {
        index = alert.buttons.indexOf(m_buttons.front());
        // Fails the test without ending it, so that the caller still gets its answer.
        EXPECT_GE(index, 0) << "The alert has no button " << m_buttons.front();
        m_buttons.pop_front();
    }
    answer(int(index));
}

} // namespace parvalo
