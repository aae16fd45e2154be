#pragma once

#include <QString>

namespace parvalo {

/// Takes standard output and standard error for the program's own lines. Whatever libraries print goes nowhere.
class Console {
public:
    Console();
    ~Console();
    Q_DISABLE_COPY_MOVE(Console)

    // Each writes the text and a line feed at once.
    void say(const QString& text) const;
    void fail(const QString& text) const;

private:
    int m_output;
    int m_errors;
};

} // namespace parvalo
