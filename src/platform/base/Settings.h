#pragma once

#include "platform/base/Literals.h"
#include "platform/base/Setting.h"

/// Every key of the user defaults, with its type and its default.
namespace parvalo::Settings {

// What the person has made and used.
inline const Setting<QByteArray> recipes{u"recipes.v2"_s};
inline const Setting<QByteArray> legacyRecipes{u"recipes.v1"_s};
inline const Setting<QByteArray> pins{u"pins"_s};
inline const Setting<QStringList> recents{u"recent.v1"_s};
inline const Setting<QByteArray> exports{u"exports.v1"_s};
inline const Setting<bool> exportsEnabled{u"exports.enabled"_s, true};
inline const Setting<QByteArray> signature{u"signature.v1"_s};
inline const Setting<QStringList> pickedColours{u"picked.colours"_s};
inline const Setting<QByteArray> watchRules{u"watch.v1"_s};

// Where results go.
inline const Setting<QString> outputMode{u"output.mode"_s, u"ask"_s};
inline const Setting<QString> outputFolder{u"output.folder"_s};
inline const Setting<bool> outputReveal{u"output.reveal"_s, false};

// The application.
inline const Setting<QString> appearance{u"appearance"_s, u"dark"_s};
inline const Setting<bool> dock{u"app.dock"_s, true};
inline const Setting<bool> menuBarVisible{u"menubar.visible"_s, true};
inline const Setting<QString> launcherShortcut{u"launcher.shortcut"_s, u"shiftCommandSpace"_s};
inline const Setting<bool> onboarded{u"onboarded.v1"_s, false};

// AI. The keys themselves are in the Keychain, never here.
inline const Setting<bool> aiVisible{u"ai.visible"_s, true};
inline const Setting<bool> aiOnDevice{u"ai.apple"_s, true};
inline const Setting<QString> aiProvider{u"ai.provider"_s};
inline const Setting<qint64> aiCap{u"ai.cap"_s, 200};

// Keys that exist once for each provider, month, rule or screen.
// clang-format off
inline Setting<QString> aiModel(const QString& provider) { return Setting<QString>(u"ai.model."_s + provider); }
inline Setting<bool> aiConsent(const QString& provider) { return Setting<bool>(u"ai.consent.content."_s + provider); }
inline Setting<qint64> aiCount(const QString& month) { return Setting<qint64>(u"ai.count."_s + month); }
inline Setting<QStringList> watchSeen(const QString& rule) { return Setting<QStringList>(u"watch.seen."_s + rule); }
inline Setting<QStringList> watchRunning(const QString& rule) { return Setting<QStringList>(u"watch.running."_s + rule); }
inline Setting<QByteArray> toolOptions(const QString& screen) { return Setting<QByteArray>(u"tool."_s + screen); }
// clang-format on

} // namespace parvalo::Settings
