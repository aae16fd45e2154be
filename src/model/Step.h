#pragma once

#include "model/Op.h"

#include <QUuid>

namespace parvalo {

/// One step of a workflow.
struct Step {
    /// What a step carries when its operation takes no number.
    static constexpr qint64 unusedNumber = 1200;

    /// With a new id, the operation's default number and no text.
    explicit Step(Op op);
    Step(Op op, qint64 number, QString value = {});
    Step(Op op, QString value);
    /// With the operation's default text as well.
    static Step example(Op op);
    /// The number of a step that was stored or sent with `number`: `unusedNumber` where the operation takes none, and
    /// the default where it took none before (`Tool::Number::gained`) and `number` is outside the range.
    static qint64 readNumber(Op op, qint64 number);
    static qint64 readNumber(const std::optional<Tool::Number>& taken, Op::Range range, qint64 number);

    Op::Group kind() const { return op.tool().kind; }
    /// "Resize · 1200 px"
    QString summary() const;
    /// A sentence that explains the step with its own number or text.
    QString detail() const;

    bool operator==(const Step& other) const;

    QUuid id;
    Op op;
    qint64 number;
    QString value;
};

} // namespace parvalo
