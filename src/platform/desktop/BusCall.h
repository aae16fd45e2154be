#pragma once

#include "platform/base/Literals.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

namespace parvalo {

/// Calls a desktop service whose interface has the service's name, without waiting. `then` gets the reply or the
/// error, also when there is no session bus, unless the context has gone.
void callOnBus(const QString& service, const QString& path, const QString& method, const QVariantList& arguments,
               QObject* context, std::function<void(const QDBusMessage&)> then);

} // namespace parvalo
