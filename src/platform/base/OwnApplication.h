#pragma once

#include <QString>

/// Our application as another process of ours sees it, such as the assistant server, which has no windows.
namespace parvalo::OwnApplication {

/// Starts it with the link, which hands it over when one is running already. False without a display.
bool open(const QString& link);

} // namespace parvalo::OwnApplication
