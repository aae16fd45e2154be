#include "platform/base/Modules.h"

#include "platform/base/ModuleFile.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Resources.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

namespace parvalo::Modules {
namespace {

QString fileOf(const QString& name)
{
    return Path::join(Path::parent(Path::parent(Resources::executable())), u"lib/parvalo/"_s + name + u".so"_s);
}

Problem missing(QStringView purpose, const QString& reason)
{
    return Problem(u"The part of the program for %1 can’t be loaded: %2"_s.arg(purpose, reason));
}

/// The first line of what the loader says, which names the file or the symbol that is missing.
QString loaderMessage()
{
    const char* said = dlerror();
    return said ? QString::fromLocal8Bit(said).section(u'\n', 0, 0) : u"no reason given"_s;
}

/// A function's name as it is written, from the name that the linker knows it by.
QString readable(const char* symbol)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromLatin1(name ? name.get() : symbol);
}

struct Loaded {
    std::mutex mutex;
    QHash<QString, void*> handles;
};

Loaded& loaded()
{
    static Loaded modules;
    return modules;
}

/// Refuses a module, or a module beside it that it needs, whose file is shorter than its headers say.
void checkWhole(const QString& file, QStringView purpose, QSet<QString>& checked)
{
    if (checked.contains(file) || !QFile::exists(file))
        return;
    checked.insert(file);
    const FileHeaders headers = readHeaders(file);
    if (!headers.whole)
        throw missing(purpose, u"%1 is cut short."_s.arg(file));
    for (const QString& library : headers.needed)
        checkWhole(Path::join(Path::parent(file), library), purpose, checked);
}

void* opened(const QString& name, QStringView purpose)
{
    const std::lock_guard lock(loaded().mutex);
    void*& handle = loaded().handles[name];
    // Its symbols stay its own: modules that need each other say so as ordinary libraries.
    if (!handle) {
        QSet<QString> checked;
        checkWhole(fileOf(name), purpose, checked);
        handle = dlopen(QFile::encodeName(fileOf(name)).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) {
        const QString said = loaderMessage();
        // The loader maps each module's code and data; when it can't, the system is short of memory, not the module.
        if (said.contains(u"failed to map segment") || said.contains(u"Cannot allocate memory"))
            throw std::bad_alloc();
        throw missing(purpose, said);
    }
    return handle;
}

} // namespace

void Module::load() const
{
    opened(m_name.toString(), m_purpose);
}

bool Module::isLoaded() const
{
    const std::lock_guard lock(loaded().mutex);
    return loaded().handles.value(m_name.toString());
}

const void* Module::find(const void* passing) const
{
    void* module = opened(m_name.toString(), m_purpose);
    Dl_info ours{};
    if (!dladdr(passing, &ours) || !ours.dli_sname || ours.dli_saddr != passing)
        throw missing(m_purpose, u"a call into it has no name of its own"_s);
    // The module looks first in itself, then in the modules that it needs, which may hold our side of the call.
    const void* own = dlsym(module, ours.dli_sname);
    if (!own || own == passing)
        throw missing(m_purpose, u"%1 has no %2"_s.arg(fileOf(m_name.toString()), readable(ours.dli_sname)));
    return own;
}

} // namespace parvalo::Modules
