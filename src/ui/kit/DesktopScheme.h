#pragma once

#include <QDBusVariant>
#include <QObject>

namespace parvalo {

/// The desktop's own choice of dark or light, from the Settings portal. Light where there is no portal.
class DesktopScheme : public QObject {
    Q_OBJECT

public:
    static DesktopScheme& shared();
    bool prefersDark() const { return m_prefersDark; }

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    explicit DesktopScheme(QObject* parent);

    bool m_prefersDark = false;
};

} // namespace parvalo
