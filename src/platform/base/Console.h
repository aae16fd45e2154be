#pragma once

#include <QString>

#include <memory>
#include <stop_token>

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

    /// Stops once nobody can read what is said any more: the reader closed its end of the pipe or socket. The first
    /// call of either starts watching, on a thread of its own.
    std::stop_token readerGone();
    /// Stops half a second after the writer of standard input has closed its end and all it wrote has been taken.
    std::stop_token inputEnded();

private:
    class Watch;
    Watch& watch();

    int m_output;
    int m_errors;
    std::unique_ptr<Watch> m_watch;
};

} // namespace parvalo
