#pragma once

#include "planning/Provider.h"
#include "ui/kit/Chain.h"

namespace parvalo {

/// Asks whether AI steps may send content to the provider. A yes is stored before `allowed` is called.
void askForConsent(QWidget* owner, Provider provider, Action allowed);

} // namespace parvalo
