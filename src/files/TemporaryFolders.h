#pragma once

#include "platform/base/PrivateFolder.h"

namespace parvalo::Engine {

/// A private folder in the temporary folder, for a private copy of a person's data, such as the sound that speech is
/// read from. It is named for the program and locked while it lives, as a staging folder is, so that one that a
/// killed process left behind can be found and removed.
PrivateFolder temporaryFolder();

/// Removes the temporary folders that processes of ours left when they were killed. Those in use stay.
void removeAbandonedTemporaryFolders() noexcept;

} // namespace parvalo::Engine
