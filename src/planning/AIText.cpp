/*
 * Runs a text step through an AI. text checks the size and the route, then either splits the text
 * into chunks for the on-device model or, once consent is confirmed, sends it whole to the
 * provider. instruction gives both the same orders, and result removes an introductory line from
 * the answer. chunks, plain and apple do the splitting, the cleaning and the single on-device
 * request.
 */
#include "planning/AITools.h"

#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "planning/Providers.h"
#include "platform/base/Unicode.h"
#include "platform/net/LanguageModel.h"

#include <algorithm>

namespace parvalo::AITools {
namespace {

constexpr qsizetype mostBytes = 400'000;
constexpr qsizetype charactersPerChunk = 5000;
const QString paragraphBreak = u"\n\n"_s;

QStringView firstLine(QStringView text)
{
    const QStringView trimmed = Unicode::trimmedView(text, Unicode::isWhiteSpace);
    return {trimmed.begin(),
            std::ranges::find_if(trimmed, [](QChar unit) { return Unicode::isLineBreak(unit.unicode()); })};
}

bool opensWithColon(QStringView text)
{
    return Unicode::trimmedView(firstLine(text), Unicode::isSpaceOrTab).endsWith(u':');
}

/// A tidied or translated text keeps its own first line, even when that is "Here is the agenda:".
QString result(const QString& answer, const QString& input, Op op)
{
    return op != Op::summarise && opensWithColon(input) ? Unicode::trimWhiteSpace(answer) : plain(answer);
}

// Each answer is cleaned against its own chunk, whose first line decides whether an opening with a
// colon may stay. Joined translations and corrections are finished, but several partial summaries
// take one more request to become one.
QString textOnDevice(const QString& text, const Step& step)
{
    QStringList answers;
    for (const QString& chunk : chunks(text, charactersPerChunk))
        answers.append(result(LanguageModel::respond(instruction(step), chunk), chunk, step.op));
    const QString joined = answers.join(paragraphBreak);
    if (step.op != Op::summarise || answers.size() < 2)
        return joined;
    return apple(u"Combine these partial summaries into one short summary. Reply with the summary only."_s, joined);
}

} // namespace

QString text(const QString& text, const Step& step)
{
    if (text.toUtf8().size() > mostBytes)
        throw Problem(step.op.rawValue() + u" handles up to 400 KB of text per file."_s);
    // Blank text comes back as it was, before any route or consent is looked at.
    if (Unicode::trimWhiteSpace(text).isEmpty())
        return text;
    const AIAccess access = AIAccess::route(step.op);
    if (access.unavailable)
        throw Problem(*access.unavailable + u". Set it up in Settings → AI."_s);
    if (access.onDevice)
        return textOnDevice(text, step);
    requireConsent(*access.provider, u"content");
    return result(Providers::complete(instruction(step), text), text, step.op);
}

QString instruction(const Step& step)
{
    switch (step.op) {
    case Op::summarise:
        return u"Summarise the text in a few short paragraphs or bullet points, in the same language. "
               u"Reply with the summary only."_s;
    case Op::translate:
        return u"Translate the text into %1. Keep line breaks, names and numbers. "
               u"Reply with the translation only."_s.arg(step.value);
    // Any operation but the two above gets the correcting instruction, so a new one needs a case
    // of its own.
    default:
        return u"Correct spelling, grammar, punctuation and obvious text-recognition mistakes. Keep the meaning, "
               u"wording, language and line breaks otherwise unchanged. Reply with the corrected text only."_s;
    }
}

QString plain(const QString& answer)
{
    constexpr QStringView openings[] = {u"here is", u"here's", u"sure", u"certainly", u"the summary", u"summary:"};
    const QString trimmed = Unicode::trimWhiteSpace(answer);
    // trimmed starts with this line, so slicing off first.size() units below removes exactly the
    // line.
    const QStringView first = firstLine(trimmed);
    const QString lowered = Unicode::lower(first);
    // Both signs are needed: "Here is the summary:" goes, while "Sure, sales rose." stays for want
    // of a colon.
    const bool isChatter = first.endsWith(u':')
                           && std::ranges::any_of(openings, [&](QStringView each) { return lowered.startsWith(each); });
    return isChatter ? Unicode::trimWhiteSpace(QStringView(trimmed).sliced(first.size())) : trimmed;
}

// Fills each chunk with whole paragraphs while they fit. With a size of 5000, paragraphs of 3000,
// 1500 and 1000 characters give a chunk of 4502, break included, and one of 1000. size must be at
// least 1, or the loop over a long paragraph would never end. Empty text gives no chunks.
QStringList chunks(const QString& text, qsizetype size)
{
    QStringList closed;
    QString current;
    qsizetype currentLength = 0;
    for (QStringView paragraph : QStringView(text).split(paragraphBreak)) {
        const qsizetype length = Unicode::count(paragraph);
        if (!current.isEmpty() && currentLength + length > size) {
            closed.append(std::exchange(current, {}));
            currentLength = 0;
        }
        // current is empty by now, so the pieces stay in order: 12,000 characters give 5000, 5000
        // and 2000. The loop advances by the size() of the last piece because sliced counts code
        // units, not characters.
        if (length > size) {
            for (; !paragraph.isEmpty(); paragraph = paragraph.sliced(closed.last().size()))
                closed.append(Unicode::prefix(paragraph, size));
            continue;
        }
        const QString separator = current.isEmpty() ? QString() : paragraphBreak;
        current.append(separator).append(paragraph);
        currentLength += separator.size() + length;
    }
    if (!current.isEmpty())
        closed.append(current);
    return closed;
}

QString apple(const QString& instructions, const QString& prompt)
{
    return plain(LanguageModel::respond(instructions, prompt));
}

void requireConsent(Provider provider, QStringView what)
{
    if (!Providers::hasConsent(provider)) {
        throw Problem(u"Allow AI steps to send %1 to %2 in Settings → AI, or run the workflow from the editor."_s.arg(
            what, provider.title()));
    }
}

} // namespace parvalo::AITools
