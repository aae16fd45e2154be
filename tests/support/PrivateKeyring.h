#pragma once

#include "support/Support.h"

#include <QProcess>

namespace parvalo {

/// A real GNOME Keyring on the private bus, empty and unlocked, for as long as it lives. Only one at a time.
class PrivateKeyring {
public:
    PrivateKeyring();
    ~PrivateKeyring();

    /// For good, since there is nobody to ask for the password.
    void lock();

private:
    Scratch m_home;
    QProcess m_daemon;
};

} // namespace parvalo
