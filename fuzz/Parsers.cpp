// Feeds outside input to every parser that is our own. The first byte picks the parser, the rest is its input.
// A Problem is a good answer; anything else that ends the call is a finding.

#include "entry/Assistant.h"
#include "entry/Bridge.h"
#include "planning/Planner.h"
#include "platform/base/Problem.h"
#include "platform/richtext/Reader.h"
#include "platform/richtext/Writers.h"
#include "processors/documents/Documents.h"
#include "processors/media/Transcribe.h"
#include "processors/text/TextTools.h"

#include <cstdlib>

using namespace parvalo;

namespace {

/// Two bytes pick the operation and its number. The first line is its text, when it takes one.
void textStep(Job job, const QByteArray& input)
{
    if (input.size() < 2)
        return;
    const QList<Op>& ops = Op::byJob(job);
    Step step = Step::example(ops[quint8(input[0]) % ops.size()]);
    QString text = QString::fromUtf8(input.sliced(2));
    step.number = step.op.range().lower + quint8(input[1]) % 8;
    // A runaway expression is the person's to cancel, so those keep their default.
    if (step.op.tool().text && step.op.tool().rule != Tool::TextRule::expression) {
        step.value = text.section(u'\n', 0, 0);
        text = text.section(u'\n', 1);
    }
    const Recipe recipe = Recipe::withSteps(u"Fuzz"_s, job, {step});
    recipe.validate();
    TextTools::transform(text, recipe);
}

void json(const QByteArray& input)
{
    const Json value = Json::parse(input);
    if (Json::parse(value.text({.pretty = true, .sortedKeys = true})) != value)
        std::abort();
}

void description(const QByteArray& input)
{
    Planner::offline(QString::fromUtf8(input));
}

void amendment(const QByteArray& input)
{
    const QList<Recipe>& recipes = Recipe::defaults();
    if (!input.isEmpty())
        Planner::edit(recipes[quint8(input[0]) % recipes.size()], QString::fromUtf8(input.sliced(1)));
}

void document(const QByteArray& input)
{
    const RichText::Document read = RichText::read(input);
    Documents::markdown(read);
    for (const auto write : {RichText::writeDocx, RichText::writeOdt, RichText::writeRtf, RichText::writeHtml})
        write(read);
}

void assistantSettings(const QByteArray& input)
{
    for (const Assistant assistant : {Assistant::codex, Assistant::claudeDesktop})
        assistant.edited(QString::fromUtf8(input), u"/usr/bin/parvalo"_s, true);
}

const std::function<void(const QByteArray&)> parsers[] = {
    std::bind_front(textStep, Job::text),
    std::bind_front(textStep, Job::csv),
    json,
    Recipe::load,
    [](const QByteArray& input) { Bridge::draft(QString::fromUtf8(input)); },
    description,
    amendment,
    document,
    [](const QByteArray& input) { Transcribe::srt(Transcribe::parse(QString::fromUtf8(input))); },
    assistantSettings,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    if (size == 0)
        return 0;
    try {
        parsers[quint8(data[0]) % std::size(parsers)](QByteArray(data + 1, qsizetype(size) - 1));
    } catch (const Problem&) {
    }
    return 0;
}
