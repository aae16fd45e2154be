#pragma once

#include "platform/base/Literals.h"

#include <QString>

#include <bit>
#include <cstddef>
#include <functional>
#include <type_traits>

/// The heavy families of libraries (pictures, PDFs, documents, speech, drawing, keys and web requests, and the
/// interface) live in modules, lib/parvalo/<name>.so beside the program's bin folder, so that a command loads only
/// what its work needs.
///
/// A module has no table of entry points to keep in step. The program's side of a call is a function of the same
/// name as the module's own, declared once in the family's header, that finds the module's function by that name and
/// passes the call on; `src/modules/<Name>Calls.cpp` has them, one module a file:
///
///     constexpr Modules::Module pictures{u"pictures", u"pictures"};
///
///     QByteArray Engine::picture(const QString& file, const Recipe& recipe)
///     {
///         return pictures.call<&Engine::picture>(file, recipe);
///     }
///
/// A member function takes its object first, as in `formats.call<&Database::prepare>(*this, sql)`.
///
/// The one declaration types both sides: a definition that differs from it doesn't compile, and the call's arguments
/// are checked against it. The tests link the families directly, so a function that the module doesn't define fails
/// their build; a module that lacks one all the same fails the work with a message naming it.
namespace parvalo::Modules {

class Module {
public:
    /// `purpose` says what it does, as in “PDFs”, for the message when it can't be loaded.
    constexpr Module(QStringView name, QStringView purpose)
        : m_name(name)
        , m_purpose(purpose)
    {
    }

    /// Calls the module's own `function`, the one of which the caller is the program's side. The module is loaded on
    /// first use and kept for the life of the process; any thread may call. Throws a Problem naming what is missing
    /// when it can't be loaded.
    template <auto function, typename... Arguments>
    decltype(auto) call(Arguments&&... arguments) const
    {
        return std::invoke(own<function>(), std::forward<Arguments>(arguments)...);
    }

    /// The module's own `function`, loading the module when it isn't yet, for a caller that tells a module that is
    /// missing or lacks it from a failure of the call itself. Throws a Problem naming what is missing.
    template <auto function>
    decltype(function) own() const
    {
        static const auto found = fromAddress<decltype(function)>(find(addressOf(function)));
        return found;
    }

    /// Loads it, when it isn't yet.
    void load() const;
    bool isLoaded() const;

private:
    /// A member function that isn't virtual is, in this ABI, its address followed by the adjustment of `this`.
    struct MemberFunction {
        const void* address;
        std::ptrdiff_t adjustment;
    };

    template <typename Function>
    static const void* addressOf(Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return std::bit_cast<MemberFunction>(function).address;
        else
            return reinterpret_cast<const void*>(function);
    }

    template <typename Function>
    static Function fromAddress(const void* address)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return std::bit_cast<Function>(MemberFunction{address, 0});
        else
            return reinterpret_cast<Function>(address);
    }

    /// The module's function of the same name as ours at `passing`.
    const void* find(const void* passing) const;

    QStringView m_name;
    QStringView m_purpose;
};

} // namespace parvalo::Modules
