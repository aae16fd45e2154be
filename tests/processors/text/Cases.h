/*
 * Runs a text or CSV step on an input and compares the outcome as a string, turning a thrown
 * Problem into "!" and its message. One table can thus mix results and failures, and a failing row
 * does not stop the rows after it.
 */
#pragma once

#include "processors/text/TextTools.h"
#include "support/Support.h"

namespace parvalo {

/// A step, its input, and either its result or "!" and the message that it fails with.
struct Case {
    Op::Case op;
    // Read as UTF-8 up to the first NUL, so a row cannot hold text with a NUL in it.
    const char* input;
    const char* expected;
    qint64 number = 1;
    const char* value = "";
};

inline QString outcomeOf(const QString& text, const Recipe& recipe)
{
    try {
        return TextTools::transform(text, recipe);
    } catch (const Problem& problem) {
        return u'!' + problem.errorDescription;
    }
}

inline QString outcomeOf(const QString& text, Op op)
{
    return outcomeOf(text, workflow(Job::text, {Step(op)}));
}

inline void expectAll(Job job, std::initializer_list<Case> cases)
{
    for (const Case& each : cases) {
        const Step step(each.op, each.number, QString::fromUtf8(each.value));
        EXPECT_EQ(outcomeOf(QString::fromUtf8(each.input), workflow(job, {step})), QString::fromUtf8(each.expected))
            << step.op.rawValue() << " of " << each.input;
    }
}

inline void expectText(std::initializer_list<Case> cases)
{
    expectAll(Job::text, cases);
}

inline void expectCsv(std::initializer_list<Case> cases)
{
    expectAll(Job::csv, cases);
}

} // namespace parvalo
