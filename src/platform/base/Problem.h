#pragma once

#include "platform/base/Literals.h"

#include <QUuid>

#include <exception>
#include <optional>

namespace parvalo {

/// The one error type: a complete sentence for the person, and the step at fault when there is one.
class Problem : public std::exception {
public:
    explicit Problem(QString description, std::optional<QUuid> step = {});
    const char* what() const noexcept override { return m_utf8.constData(); }

    QString errorDescription;
    std::optional<QUuid> step;

private:
    QByteArray m_utf8;
};

/// The sentence to show for any error, whether it is a Problem or not.
QString describe(const std::exception& error);

} // namespace parvalo
