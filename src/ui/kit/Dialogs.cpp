/*
 * Shows file panels, alerts and a colour panel without blocking, and hands each answer to a
 * callback. File panels and alerts go through presenter(), which gives the replacement from
 * setPresenter() or else one RealPresenter kept for the life of the process; the colour panel uses
 * Qt directly. The four file functions meet in showPanel(), which drops the answer if the owner
 * has gone, calls chosen or cancelled, and then brings the keyboard back to the owner's window.
 */
#include "ui/kit/Dialogs.h"

#include "platform/base/Path.h"
#include "ui/kit/Button.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Label.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Theme.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

namespace parvalo {
namespace {

constexpr int alertWidth = 400;
constexpr QSize smallestAlertHost(480, 360);

/// Without this the panel shows the desktop's icons where it has a theme, and nothing where it hasn't.
class FileIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override
    {
        const auto standard = type == Computer ? QStyle::SP_ComputerIcon
                              : type == File   ? QStyle::SP_FileIcon
                                               : QStyle::SP_DirIcon;
        return QApplication::style()->standardIcon(standard);
    }
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
};

/// Qt's own panel, which stands in where the desktop offers none, starts out too cramped to read.
void arrange(QFileDialog* dialog)
{
    dialog->resize(820, 520);
    if (auto* splitter = dialog->findChild<QSplitter*>())
        splitter->setSizes({160, 640});
    if (auto* files = dialog->findChild<QTreeView*>()) {
        const int widths[] = {300, 80, 110};
        for (int column = 0; column < std::ssize(widths); ++column)
            files->setColumnWidth(column, widths[column]);
    }
}

/// That panel selects each folder on the way as a path is typed, and would answer with one of those, not the path.
void preferTypedPath(QFileDialog* dialog)
{
    auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    auto* files = dialog->findChild<QTreeView*>();
    if (!name || !files)
        return;
    // Only while the field has the keyboard: clicking a file also writes its name there, and
    // clearing the selection then would undo the click.
    QObject::connect(name, &QLineEdit::textChanged, files, [name, files] {
        if (name->hasFocus())
            files->clearSelection();
    });
}

class RealPresenter : public Dialogs::Presenter {
public:
    void show(QWidget* owner, const FilePanel& panel, std::function<void(const QStringList&)> answer) override
    {
        Theme::install();
        auto* dialog = new QFileDialog(owner, panel.message, panel.folder.isEmpty() ? m_lastFolder : panel.folder);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        configure(dialog, panel);
        QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog, answer](int result) {
            // The list of the path field's completer, left open by Return, would keep the keyboard from every window.
            if (auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s); name && name->completer())
                name->completer()->popup()->hide();
            const QStringList paths = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
            // Only an accepted panel moves the starting folder, which all modes share. It serves
            // the next panel that names no folder of its own.
            if (!paths.isEmpty())
                m_lastFolder = Path::parent(paths.first());
            answer(paths);
        });
        arrange(dialog);
        preferTypedPath(dialog);
        dialog->open();
    }

    void show(QWidget* owner, const Alert& alert, std::function<void(int)> answer) override
    {
        auto* sheet = new Sheet(alertWidth);
        sheet->setWindowTitle(alert.title);
        // Starts at the last button, so a sheet dismissed without a click answers with that: 2 for
        // three buttons. It is shared because the button actions write it and the dismissal
        // handler reads it later.
        const auto chosen = std::make_shared<int>(alert.buttons.size() - 1);
        Row buttons{Stretch{}};
        // Runs backwards so that the first button is added last: {"Delete", "Cancel"} is laid out
        // as Cancel, Delete.
        for (int index = int(alert.buttons.size()) - 1; index >= 0; --index) {
            Button* button = Ui::button(alert.buttons[index], [=] {
                *chosen = index;
                // The index must be stored before this, since the dismissal handler answers with
                // it.
                sheet->dismiss();
            });
            if (index == 0)
                alert.destructive ? button->prominent(Tint::red) : button->defaultAction();
            buttons.add(button->minWidth(76));
        }
        Column{Ui::label(alert.title, Font::title3.semibold()), Ui::note(alert.text)->hiddenWhenEmpty()->lines(14),
               Space{6}, buttons}
            .padding(22)
            .attachTo(sheet);
        sheet->onDismiss(sheet, [=] { answer(*chosen); });

        // The owner hosts the sheet only if it is visible and its window is at least 480 by 360. A
        // window of 470 by 700 expands to 480 by 700, which differs from its own size, so the
        // sheet opens without an owner. A null or hidden owner counts as 0 by 0 and ends the same
        // way.
        const QSize host = owner && owner->isVisible() ? owner->window()->size() : QSize(0, 0);
        sheet->open(host.expandedTo(smallestAlertHost) == host ? owner : nullptr);
    }

private:
    void configure(QFileDialog* dialog, const FilePanel& panel)
    {
        using Mode = FilePanel::Mode;
        // The dialog doesn't take ownership, so the provider is a member of the presenter, which
        // outlives every dialog.
        dialog->setIconProvider(&m_icons);
        if (!panel.prompt.isEmpty())
            dialog->setLabelText(QFileDialog::Accept, panel.prompt);
        // Patterns such as *.png and *.jpg become one filter, "Supported files (*.png *.jpg)",
        // whose bracketed part the option hides. Where any file will do, no filter is set.
        if (const QStringList patterns = panel.patterns(); !patterns.contains(u"*")) {
            dialog->setOption(QFileDialog::HideNameFilterDetails);
            dialog->setNameFilter(u"Supported files (%1)"_s.arg(patterns.join(u' ')));
        }
        switch (panel.mode) {
        case Mode::files: return dialog->setFileMode(QFileDialog::ExistingFiles);
        case Mode::file: return dialog->setFileMode(QFileDialog::ExistingFile);
        case Mode::folder:
            dialog->setFileMode(QFileDialog::Directory);
            return dialog->setOption(QFileDialog::ShowDirsOnly);
        case Mode::save:
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            // Qt adds this to a typed name that has no suffix: with "report.pdf" proposed, "draft"
            // comes back as "draft.pdf".
            dialog->setDefaultSuffix(Path::extension(panel.name));
            return dialog->selectFile(panel.name);
        }
    }

    FileIcons m_icons;
    QString m_lastFolder = QDir::homePath();
};

Dialogs::Presenter* replacement = nullptr;

Dialogs::Presenter& presenter()
{
    static auto* real = new RealPresenter;
    return replacement ? *replacement : *real;
}

/// A panel accepted with Return in its path field, where the completer's list was open, gives the keyboard back to no
/// window: the owner's window becomes active again, with the keyboard where the answer put it, or where it was before.
void comeBack(QWidget* window, QWidget* before)
{
    if (!window || !window->isVisible())
        return;
    // The panel itself may still count as active for a moment once it is hidden.
    QWidget* active = QApplication::activeWindow();
    if (active && !active->isVisible())
        active = nullptr;
    // Another visible window is active, perhaps one that the answer opened, and it keeps the
    // keyboard.
    if (active && active != window)
        return;
    if (!active) {
        window->raise();
        window->activateWindow();
    }
    // A usable focus widget is left alone, as the answer may have chosen it. Otherwise the earlier
    // one is used if it still exists in this window, or else the window's first stop.
    const QWidget* focus = window->focusWidget();
    if (!focus || !focus->isVisible() || !focus->isEnabled())
        Focus::moveTo(before && before->window() == window ? before : Focus::firstStop(window));
}

void showPanel(QWidget* owner, FilePanel panel, FilePanel::Mode mode, std::function<void(const QStringList&)> chosen,
               Action cancelled)
{
    panel.mode = mode;
    // Both are noted before the panel opens and takes the focus, and are weak pointers because
    // either widget may be deleted before the answer comes.
    const QPointer window = owner ? owner->window() : nullptr;
    const QPointer before = QApplication::focusWidget();
    presenter().show(owner, panel, [=, alive = QPointer(owner)](const QStringList& paths) {
        // The raw owner is only compared with null, never followed. A null owner always gets its
        // answer; one deleted meanwhile gets neither callback.
        if (owner && !alive)
            return;
        if (!paths.isEmpty())
            chosen(paths);
        else if (cancelled)
            cancelled();
        // The callback just run may have deleted the window.
        if (!window)
            return;
        comeBack(window, before);
        // Once the panel's own windows have gone, which may hand the keyboard back to nobody after this.
        QTimer::singleShot(0, window, [=] { comeBack(window, before); });
    });
}

std::function<void(const QStringList&)> withFirst(std::function<void(const QString&)> chosen)
{
    // Relies on showPanel() calling chosen only with at least one path.
    return [chosen](const QStringList& paths) { chosen(paths.first()); };
}

} // namespace

QStringList FilePanel::patterns() const
{
    if (types.isEmpty() || types.contains(u"application/octet-stream"))
        return {u"*"_s};
    const QMimeDatabase database;
    QStringList patterns;
    for (const QString& type : types) {
        if (!type.endsWith(u"/*")) {
            patterns += database.mimeTypeForName(type).globPatterns();
            continue;
        }
        for (const QMimeType& member : database.allMimeTypes()) {
            if (member.name().startsWith(type.chopped(1)))
                patterns += member.globPatterns();
        }
    }
    // Keeps only patterns of the form "*.ext"; whole names such as "makefile" are dropped. If none
    // remain, as with a type the database doesn't know, the result falls back to any file.
    patterns.removeIf([](const QString& pattern) { return !pattern.startsWith(u"*."); });
    patterns.removeDuplicates();
    return patterns.isEmpty() ? QStringList{u"*"_s} : patterns;
}

void Dialogs::chooseFiles(QWidget* owner, FilePanel panel, std::function<void(const QStringList&)> chosen,
                          Action cancelled)
{
    showPanel(owner, panel, FilePanel::Mode::files, chosen, cancelled);
}

void Dialogs::chooseFile(QWidget* owner, FilePanel panel, std::function<void(const QString&)> chosen, Action cancelled)
{
    showPanel(owner, panel, FilePanel::Mode::file, withFirst(chosen), cancelled);
}

void Dialogs::chooseFolder(QWidget* owner, FilePanel panel, std::function<void(const QString&)> chosen,
                           Action cancelled)
{
    showPanel(owner, panel, FilePanel::Mode::folder, withFirst(chosen), cancelled);
}

void Dialogs::saveFile(QWidget* owner, FilePanel panel, std::function<void(const QString&)> chosen, Action cancelled)
{
    showPanel(owner, panel, FilePanel::Mode::save, withFirst(chosen), cancelled);
}

void Dialogs::chooseColour(QWidget* owner, const QColor& initial, std::function<void(const QColor&)> chosen)
{
    auto* dialog = new QColorDialog(initial, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt emits this only when a colour is accepted, so a cancelled panel calls nobody.
    QObject::connect(dialog, &QColorDialog::colorSelected, dialog, std::move(chosen));
    dialog->open();
}

void Dialogs::alert(QWidget* owner, const Alert& alert, std::function<void(int)> answered)
{
    presenter().show(owner, alert, [=, alive = QPointer(owner)](int button) {
        if (answered && (alive || !owner))
            answered(button);
    });
}

void Dialogs::setPresenter(Presenter* presenter)
{
    // Ownership stays with the caller, who must keep the presenter alive until another, or null,
    // is set.
    replacement = presenter;
}

} // namespace parvalo
