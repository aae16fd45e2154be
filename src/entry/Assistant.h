#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace parvalo {

/// An assistant application, and how it is told to start our server. `command` is the path of our executable.
class Assistant {
public:
    enum Case : quint8 { claudeDesktop, codex, antigravity, claudeCode, cursor };
    static constexpr size_t count = cursor + 1;

    struct Status {
        enum Kind { unreadable, notConnected, connected, outdated };
        Kind kind;
        QString message; ///< Why it is unreadable.

        bool operator==(const Status&) const = default;
    };

    constexpr Assistant(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    static const QList<Assistant>& allCases();
    QString rawValue() const;
    QString title() const;

    /// Its settings file. Nothing for those that are set up by hand.
    std::optional<QString> file(const QString& home) const;
    bool installed(const QString& home) const;
    /// The text of its settings file; nothing when there is no file. Throws a Problem when it can't be read.
    std::optional<QString> read(const QString& home) const;
    /// What to paste by hand.
    QString manual(const QString& command) const;

    Status status(const std::optional<QString>& text, const QString& command) const;
    /// The same, from the file itself.
    Status statusIn(const QString& home, const QString& command) const;
    /// The text with our entry added or removed. Throws a Problem for a text that must be left alone.
    QString edited(const std::optional<QString>& text, const QString& command, bool add) const;
    /// Replaces the file in one move, after backing it up the first time.
    static void apply(const QString& text, const QString& file);

private:
    Case m_case;
};

} // namespace parvalo
