#pragma once

/// The process environment is written only as the program starts, while it is one thread. glibc's setenv may move the
/// environment while another thread's getenv walks it, and libraries read it from any thread (fontconfig as a label is
/// laid out), so a write beside them crashes the reader now and then, far from the writer.
namespace parvalo::Environment {

/// Writes what libraries would otherwise write as they start, from whichever thread first needs them: libvips its
/// prefix. Call it first, before any thread starts.
void prepare();

} // namespace parvalo::Environment
