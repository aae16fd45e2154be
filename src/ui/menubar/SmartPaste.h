#pragma once

namespace parvalo {

class Home;

/// The home window's paste command. Copied files are taken in, a picture is too once it is saved to a file,
/// and text goes to the launcher.
void smartPaste(Home& home);

} // namespace parvalo
