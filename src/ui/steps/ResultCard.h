#pragma once

#include "model/Op.h"
#include "ui/kit/Layout.h"

namespace parvalo {

/// A text result in the form that suits the operation that made it: swatches, found items, figures or plain text.
class ResultCard : public Box {
public:
    ResultCard(const QString& text, std::optional<Op> step);

    /// Those that aren't blank, trimmed.
    static QStringList lines(QStringView text);
    /// The key and the value of "Pages: 12" or "Words  1024".
    static std::pair<QString, QString> figure(const QString& line);
};

} // namespace parvalo
