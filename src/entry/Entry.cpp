#include "entry/Entry.h"

#include "engine/ImageAI.h"
#include "entry/Bridge.h"
#include "entry/Cli.h"
#include "planning/AIStatus.h"
#include "planning/AITools.h"
#include "planning/Planner.h"
#include "planning/Providers.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Console.h"
#include "platform/base/Environment.h"
#include "platform/base/OwnApplication.h"
#include "platform/base/Path.h"
#include "platform/base/TerminationSignals.h"
#include "platform/painting/Offscreen.h"
#include "processors/text/TextExtras.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>

#include <malloc.h>

namespace parvalo::Entry {
namespace {

/// The application object of a run. Fonts and painting cost more than a small job, so only a workflow that draws text
/// gets an application that paints.
std::unique_ptr<QCoreApplication> runApplication(char* program, bool paints)
{
    if (paints)
        return Offscreen::application(program);
    // Qt keeps the count and the arguments for the life of the application.
    static int count = 1;
    static char* arguments[] = {program, nullptr};
    return std::make_unique<QCoreApplication>(count, arguments);
}

void fillStepHooks()
{
    TextExtras::ai = AITools::text;
    ImageAI::vision = AITools::vision;
}

int commandLine(char* program, const QStringList& arguments)
{
    // A command frees what it made once, at its end. Kept aside unsorted, those many small pieces would all be swept
    // up by the first large free after them, on the way out, which costs more than sorting each in as it comes.
    ::mallopt(M_MXFAST, 0);
    fillStepHooks();
    const Console console;
    std::unique_ptr<QCoreApplication> application;
    Cli::preparing = [&](const Recipe& recipe) { application = runApplication(program, recipe.paints()); };
    std::stop_source stop;
    const TerminationSignals termination([&] { stop.request_stop(); }, TerminationSignals::Listening::whenNeeded);
    const CancellationScope scope(stop.get_token());

    const int status =
        Cli::run(arguments, std::bind_front(&Console::say, &console), std::bind_front(&Console::fail, &console));
    termination.passOn();
    return status;
}

int assistantServer(char** argv)
{
    Console console;
    int programOnly = 1;
    const QCoreApplication application(programOnly, argv);
    Bridge::deliver = OwnApplication::open;
    // An answer to a client that has gone is to fail, not end the server before it has cleaned up.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    Bridge::serve(std::cin, std::bind_front(&Console::say, &console), console.readerGone(), console.inputEnded());
    return 0;
}

} // namespace

void fillApplicationHooks()
{
    Planner::cloud = Providers::plan;
    Planner::cloudReady = Providers::ready;
    fillStepHooks();
}

int main(int argc, char** argv, const Application& application)
{
    Environment::prepare();
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(Path::fromNative(argv[index]));

    if (Cli::commands().contains(arguments.value(0)))
        return commandLine(argv[0], arguments);
    if (arguments.value(0) == u"--mcp")
        return assistantServer(argv);

    fillApplicationHooks();
    const AIStatus::InterfaceThread interfaceThread;
    return application(argc, argv);
}

} // namespace parvalo::Entry
