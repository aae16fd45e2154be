#pragma once

#include "support/Support.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Sheet.h"

#include <deque>

// Drives widgets as a person would. A widget is named by its accessible name, its text or its tool tip, and only what
// is visible counts. Where several have the name, an enabled one comes before one that is disabled or under a sheet.
namespace parvalo {

/// A shown, active window to put content in or to open a sheet over.
class TestWindow : public Themed {
public:
    explicit TestWindow(const Item& content = {}, QSize size = {1050, 790});
    /// Opens the sheet over it, and returns it.
    template <class SheetType>
    SheetType* present(SheetType* sheet);
};

/// Shows a window and makes it the active one.
void showWindow(QWidget* window);
/// Lets layouts, queued calls and deletions happen.
void settle();

QList<QWidget*> findAll(const QWidget* root, const QString& name);
/// Waits for one, as long as only a fault would take. Throws, which fails the test, when none comes; the message lists
/// what there is.
QWidget* findWidget(const QWidget* root, const QString& name, const std::function<bool(QWidget*)>& suits = {});
template <class Type = QWidget>
Type* find(const QWidget* root, const QString& name)
{
    return dynamic_cast<Type*>(findWidget(root, name, [](QWidget* widget) { return dynamic_cast<Type*>(widget); }));
}
/// Whether it shows now, for what should not show. What should show is waited for with comesToShow, since work in the
/// background, or a busy machine, may bring it a moment later.
bool shows(const QWidget* root, const QString& name);
/// Waits for it to show, as long as only a fault would take. The failure lists what there is.
testing::AssertionResult comesToShow(const QWidget* root, const QString& name);
/// Waits for a text that holds the part.
testing::AssertionResult comesToShowPart(const QWidget* root, const QString& part);
/// The names of all that is visible, in the order of the layout.
QStringList texts(const QWidget* root);

void click(QWidget* widget);
/// Waits for it to be there and enabled, and throws when it doesn't come.
void click(const QWidget* root, const QString& name);
/// Replaces the text of a field or an editor.
void type(const QWidget* root, const QString& name, const QString& text);
/// As a screen reader does it: the control's first action, such as "Press" or "Toggle", unless another is named.
void pressAccessibly(const QWidget* root, const QString& name, const QString& action = {});
/// As a screen reader does it: replaces the text of a field through its editable text.
void typeAccessibly(const QWidget* root, const QString& name, const QString& text);
/// Sends keys such as "⌘F", "Return" or "Tab" to whatever has the focus in the widget's window.
void press(QWidget* widget, const QString& keys);
/// Chooses from the Picker of that name.
void pick(const QWidget* root, const QString& name, const QString& title);
/// Opens it with a click, goes to the title with the arrow keys and presses Return.
void pickByKeys(const QWidget* root, const QString& name, const QString& title);
void openContextMenu(QWidget* widget);
/// Of the menu that is open, or that comes to open; each of these waits for it.
QStringList menuItems();
void chooseMenuItem(const QString& title);
void closeMenu();
/// Drags over the widget and lets go. Answers whether the drop was taken.
bool dropFiles(QWidget* widget, const QStringList& paths);
bool dropText(QWidget* widget, const QString& text);

/// Answers file panels and alerts at once, for as long as it lives. Without an answer left, they are cancelled.
class ScriptedDialogs : public Dialogs::Presenter {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void willChoose(const QStringList& paths) { m_paths.push_back(paths); }
    void willPress(const QString& button) { m_buttons.push_back(button); }
    /// From now on a panel is a window of its own that takes the keyboard and is accepted with Return in its path
    /// field, after which, as where the desktop's completer list was open, it stays the active window though hidden.
    void asWindows() { m_asWindows = true; }
    /// Waits, as long as only a fault would take, for so many panels or alerts in all, and no more.
    testing::AssertionResult hasShownPanels(qsizetype count) const;
    testing::AssertionResult hasShownAlerts(qsizetype count) const;

    QList<FilePanel> panels; ///< Those that were shown.
    QList<Alert> alerts;

private:
    void show(QWidget* owner, const FilePanel& panel, std::function<void(const QStringList&)> answer) override;
    void show(QWidget* owner, const Alert& alert, std::function<void(int)> answer) override;

    std::deque<QStringList> m_paths;
    std::deque<QString> m_buttons;
    bool m_asWindows = false;
};

/// Hears what is announced to assistive technology for as long as it lives: the name of each announcement. Qt
/// passes nothing on without a screen reader, so it listens where the kit sends them.
class Announcements {
public:
    Announcements();
    ~Announcements();
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    QStringList heard;
};

/// The name of the control that has the keyboard in the widget's window, or "(none)".
QString focusedName(const QWidget* widget);
/// What a screen reader would read out as signs of keys (⌘, ⇧, ⌥, ⌃): each name and description of what shows that
/// holds one.
QStringList spokenSigns(const QWidget* root);
/// The name of the control that keys reach now: the focused one of the active window, or "(none)" without one.
QString keyboardName();

template <class SheetType>
SheetType* TestWindow::present(SheetType* sheet)
{
    sheet->open(this);
    settle();
    return sheet;
}

} // namespace parvalo
