#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Button.h"

namespace parvalo {

/// Brings in photos and scans from a phone, which shows as a folder once it is connected. `received` gets the path of
/// each one's copy, so the phone can be taken away again.
class ContinuityButton : public Button {
public:
    ContinuityButton(const QString& title, std::function<void(const QString&)> received);

    /// Keeps a PDF as it is and a picture as a JPEG, in the temporary folder. Nothing when it is neither, or can't be
    /// written. It blocks.
    static std::optional<QString> save(const QByteArray& data);

private:
    void open();
    void importNext();

    std::function<void(const QString&)> m_received;
    QStringList m_waiting;
    Background m_importing;
};

} // namespace parvalo
