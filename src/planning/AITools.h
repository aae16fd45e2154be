#pragma once

#include "model/Recipe.h"
#include "planning/Provider.h"

/// The AI steps, and the two parameters that a model can fill in from a description. What asks a model waits for it,
/// so it is not for the interface thread; it can be cancelled, and its failures are Problems.
namespace parvalo::AITools {

// Texts.
/// Summarises, translates or tidies, on this computer when it can.
QString text(const QString& text, const Step& step);
QString instruction(const Step& step);
/// The answer, trimmed and without a first line such as "Here is the summary:".
QString plain(const QString& answer);
/// Whole paragraphs, gathered into pieces of about that many characters.
QStringList chunks(const QString& text, qsizetype size);
/// The on-device model's plain answer.
QString apple(const QString& instructions, const QString& prompt);
/// Throws unless the person allows AI steps to send the provider that: "content" or "images".
void requireConsent(Provider provider, QStringView what);

// Pictures. They always go to the provider.
/// The result of the valid workflow's Alt text, Extract fields or Name by content step for one file. The provider sees
/// the picture as the workflow's changes leave it.
QString vision(Op op, const QString& file, const Recipe& recipe);
/// The file's first picture as it is sent: upright, at most 1600 pixels long and without metadata.
QByteArray jpeg(const QString& file);
/// A header row and a row of the values. Nothing when the answer holds no JSON object.
std::optional<QString> fieldsCSV(const QString& answer, const QStringList& fields, const QString& fileName);
std::optional<QString> slugName(const QString& answer);

// Parameters from a description.
/// Whether to offer it. Cheap, as is the caption.
bool canAsk();
enum class Question { pattern, column };
/// Says where the description goes, and what goes with it.
QString caption(Question question);
/// The on-device model's answer, or else the provider's.
QString ask(const QString& system, const QString& user);
/// A regular expression. A description with an example in it always gives one, even without a model.
QString pattern(const QString& description);
QString cleanPattern(const QString& reply);
/// What the description quotes, or gives after "like" or "such as".
std::optional<QString> example(const QString& description);
/// A regular expression for texts of the same shape.
QString patternFromExample(const QString& example);
/// The number of a column, counted from 1.
qint64 column(const QString& description, const QStringList& headers);

} // namespace parvalo::AITools
