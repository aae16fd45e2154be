#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace parvalo {

/// One of the instant developer utilities. It is stored by its title.
class Utility {
public:
    // clang-format off
    enum Case : quint8 {
        password, passphrase, uuid, regex, dns, colour, units, timestamp, bases, jwt, json, qr, hash, diff, base64,
        unicode, lorem, cleanLinks,
    };
    // clang-format on
    static constexpr size_t count = cleanLinks + 1;

    constexpr Utility(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    /// What the table in Utility.cpp holds for one case. The accessors read their case's row, so a new fact is a field
    /// and a line.
    struct Row {
        Case utility;
        QStringView title;
        QStringView icon;
        QStringView detail;
    };

    static const QList<Utility>& allCases();
    static std::optional<Utility> fromRawValue(QStringView title);
    /// The title.
    QString rawValue() const { return row().title.toString(); }

    QString icon() const { return row().icon.toString(); }
    QString detail() const { return row().detail.toString(); }
    bool matches(QStringView query) const;

private:
    const Row& row() const;

    Case m_case;
};

} // namespace parvalo
