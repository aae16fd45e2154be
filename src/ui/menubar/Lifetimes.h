#pragma once

#include "ui/kit/Background.h"

#include <QCoreApplication>

namespace parvalo {

/// The one object of that type. Unlike a static one it goes before the application does, as what has windows must.
template <class Type>
Type& applicationWide()
{
    static Type* const object = [] {
        qAddPostRoutine([] { delete &applicationWide<Type>(); });
        return new Type;
    }();
    return *object;
}

/// Does work in the background that nothing cancels but the end of its owner.
template <class Work, class Done>
void runErrand(QObject* owner, Work work, Done done, Background::Failed failed)
{
    struct Errand : QObject {
        using QObject::QObject;
        Background task;
    };
    auto* errand = new Errand(owner);
    const auto finishing = [errand](auto callback) {
        return [errand, callback](const auto& outcome) {
            errand->deleteLater();
            callback(outcome);
        };
    };
    errand->task.start(std::move(work), finishing(std::move(done)), finishing(std::move(failed)));
}

} // namespace parvalo
