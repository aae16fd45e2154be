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

    static const QList<Utility>& allCases();
    static std::optional<Utility> fromRawValue(QStringView title);
    /// The title.
    QString rawValue() const;

    QString icon() const;
    QString detail() const;
    bool matches(QStringView query) const;

private:
    Case m_case;
};

} // namespace parvalo
