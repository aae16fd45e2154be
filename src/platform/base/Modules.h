#pragma once

#include "platform/base/Literals.h"

#include <QString>

/// The heavy families of libraries (pictures, PDFs, documents, speech, drawing, keys and web requests, and the
/// interface) live in modules, lib/parvalo/<name>.so beside the program's bin folder, so that a command loads only
/// what its work needs. Each module gives one table of entry points, in our own types; `src/modules` has them and the
/// program's side of the calls.
namespace parvalo::Modules {

/// The table of the module, loaded on first use and kept for the life of the process; any thread may ask. `purpose`
/// says what it does, as in “PDFs”. Throws a Problem naming what is missing when it can't be loaded.
const void* table(const QString& name, const QString& purpose);

/// The table when the module has been loaded already, else null.
const void* tableIfLoaded(const QString& name);

template <typename Table>
const Table& load(const QString& name, const QString& purpose)
{
    return *static_cast<const Table*>(table(name, purpose));
}

} // namespace parvalo::Modules

/// Gives the module's table to the program; one line in each module's entry point.
#define PARVALO_MODULE(name, table)                                                                                    \
    extern "C" __attribute__((visibility("default"))) const void* parvalo_module_##name()                              \
    {                                                                                                                  \
        return &table;                                                                                                 \
    }
