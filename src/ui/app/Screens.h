#pragma once

#include "ui/shared/Home.h"

class QWidget;

namespace parvalo {

class Sheet;

/// All that the home window takes from the other parts of the interface. Every one must be filled in.
struct Screens {
    using Section = std::function<QWidget*(Home&)>;

    /// The application's own.
    static Screens standard();

    // Sheets, made from the home state that asks for them.
    std::function<Sheet*(Home&, const Home::Editing&)> editor;
    std::function<Sheet*(Home&, ToolScreen, const QStringList& files)> tool;
    std::function<Sheet*(Utility)> utility;
    std::function<Sheet*(const QString& picture)> annotator;
    std::function<Sheet*()> guide;

    // Sections of the category pages. They are made anew when the category or the files change, and may make nothing.
    Section homeBoard;
    Section developerBoard;
    Section aiBoard;
    Section captureBoard;
    Section screenRow;
    std::function<QWidget*(Home&, Job)> featuredBoard;

    // The menu bar and the launcher.
    std::function<void()> installMenuBar; ///< Called each time that the main window comes up.
    std::function<void()> closeMenuBarPopover;
    std::function<void()> showLauncher;
    /// The text of its hot key.
    std::function<QString()> launcherShortcut;
    std::function<void(Home&)> paste;

    // The settings.
    std::function<void(const QString& section)> showSettings;
    std::function<void(QWidget* owner)> checkForUpdates;
};

} // namespace parvalo
