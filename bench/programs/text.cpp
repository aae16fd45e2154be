// bench_text FILE JOB [OPERATION…] runs each operation over the file, or else every operation of the job that
// changes the text without AI. It prints a line for each: the title, the processor seconds and any failure.

#include "model/OpCases.h"
#include "model/Recipe.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "processors/text/TableFiles.h"
#include "processors/text/TextInput.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

using namespace parvalo;

namespace {

void run(const QString& file, const Recipe& recipe, const QString& folder)
{
    if (recipe.has(Op::combineCSV))
        Engine::combine({file, file}, folder);
    else if (recipe.hasAny({Op::splitRows, Op::splitColumn, Op::sqlite}))
        Engine::splitTable(recipe, file, folder);
    else
        Engine::textOfFile(file, recipe);
}

void measure(const QString& file, Job job, Op op)
{
    const PrivateFolder folder(Path::parent(file), u"pieces-");
    QString failure;
    const std::clock_t start = std::clock();
    try {
        run(file, Recipe::example(op.rawValue(), job, {op}), folder.path());
    } catch (const Problem& problem) {
        failure = problem.errorDescription;
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("%s\t%f\t%s\n", qUtf8Printable(op.rawValue()), seconds, qUtf8Printable(failure));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const Job job = Job::fromRawValue(arguments.at(2)).value();
    const QStringList titles = arguments.mid(3);
    for (const Op op : Op::byJob(job)) {
        const bool changesText = op.tool().kind != Op::Group::rename && !op.isAI() && !op.isAny({Op::qr, Op::code128});
        if (titles.isEmpty() ? changesText : titles.contains(op.rawValue()))
            measure(arguments.at(1), job, op);
    }
}
