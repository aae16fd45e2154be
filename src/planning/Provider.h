#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace parvalo {

/// An AI service that the person reaches with their own key. It can be switched on like an enumeration.
class Provider {
public:
    enum Case : quint8 { claude, openai, gemini };
    static constexpr size_t count = gemini + 1;

    constexpr Provider(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    static const QList<Provider>& allCases();
    static std::optional<Provider> fromRawValue(QStringView name);
    /// How the settings and the Keychain name it.
    QString rawValue() const;
    QString title() const;

private:
    Case m_case;
};

} // namespace parvalo
