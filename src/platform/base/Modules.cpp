#include "platform/base/Modules.h"

#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Resources.h"

#include <QFile>
#include <QHash>

#include <dlfcn.h>

#include <mutex>

namespace parvalo::Modules {
namespace {

QString fileOf(const QString& name)
{
    return Path::join(Path::parent(Path::parent(Resources::executable())), u"lib/parvalo/"_s + name + u".so"_s);
}

/// The first line of what the loader says, which names the file or the symbol that is missing.
QString loaderMessage()
{
    const char* said = dlerror();
    return said ? QString::fromLocal8Bit(said).section(u'\n', 0, 0) : u"no reason given"_s;
}

const void* opened(const QString& name, const QString& purpose)
{
    const QString file = fileOf(name);
    const auto missing = [&](const QString& reason) {
        return Problem(u"The part of the program for %1 can’t be loaded: %2"_s.arg(purpose, reason));
    };
    // Its symbols stay its own: modules that need each other say so as ordinary libraries.
    void* module = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw missing(loaderMessage());
    using Entry = const void* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "parvalo_module_" + name.toUtf8()));
    if (!entry)
        throw missing(file + u" has no table"_s);
    return entry();
}

struct Loaded {
    std::mutex mutex;
    QHash<QString, const void*> tables;
};

Loaded& loaded()
{
    static Loaded modules;
    return modules;
}

} // namespace

const void* table(const QString& name, const QString& purpose)
{
    const std::lock_guard lock(loaded().mutex);
    const void*& found = loaded().tables[name];
    if (!found)
        found = opened(name, purpose);
    return found;
}

const void* tableIfLoaded(const QString& name)
{
    const std::lock_guard lock(loaded().mutex);
    return loaded().tables.value(name);
}

} // namespace parvalo::Modules
