#pragma once

#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/Problem.h"

#include <QProcessEnvironment>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

// How values appear in a failed expectation.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace parvalo {

void PrintTo(Op op, std::ostream* out);
void PrintTo(Job job, std::ostream* out);
void PrintTo(const Recipe& recipe, std::ostream* out);

/// A folder for one test's files.
class Scratch : public PrivateFolder {
public:
    Scratch();
    /// Makes a file, and any folders on the way to it. Returns its path.
    QString write(const QString& name, QByteArrayView bytes = {}) const;
    /// Makes a folder. Returns its path.
    QString folder(const QString& name) const;
};

/// The paths of everything below a folder, relative to it and in order.
QStringList contentsOf(const QString& folder);

/// A process of its own that makes folders with PrivateFolder::locked() and holds them until it is killed, which
/// leaves them behind.
class FolderHolder {
public:
    FolderHolder(const QString& parent, QStringView prefix, int count = 1);
    ~FolderHolder();
    Q_DISABLE_COPY_MOVE(FolderHolder)

    const QStringList& folders() const { return m_folders; }
    void kill();

private:
    int m_process;
    QStringList m_folders;
};

Recipe workflow(Job job, QList<Step> steps);
const Recipe& readyMade(QStringView title);
/// The first operation of the kind of file and of step that takes neither a number nor a text, whichever that is now.
Op numberless(Job job, Op::Group kind);

/// The message of the Problem that the work throws; "(no problem)" when it throws none.
QString problemOf(const std::function<void()>& work);
/// Whether the work ends with Cancelled when it is asked to stop after the delay.
bool stopsWhenCancelled(const std::function<void()>& work, std::chrono::milliseconds delay = {});
/// Runs the event loop until the condition holds. Answers false after a time that only a fault would use up.
bool eventually(const std::function<bool()>& condition);

struct ProgramResult {
    int status;
    QByteArray output;
    QByteArray errors;
};

/// Runs a program from PATH, or by its path, to its end, in this environment or the one given.
ProgramResult runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
/// The path of the built program, for tests that are declared with RUNS.
QString parvaloProgram();

} // namespace parvalo
