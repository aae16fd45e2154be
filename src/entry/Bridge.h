#pragma once

#include "entry/DraftLink.h"
#include "platform/base/Json.h"

#include <iosfwd>
#include <stop_token>

/// The assistant server: JSON-RPC, one message a line. It never reads or writes the person's files.
namespace parvalo::Bridge {

/// Answers every line until the input ends, or until the client has gone, which also cancels the call in progress.
/// So does the end of the input while the call for the last line is in progress.
void serve(std::istream& input, const std::function<void(const QString& line)>& reply,
           const std::stop_token& clientGone = {}, const std::stop_token& inputEnded = {});
/// The reply to one message; nothing for a notification.
std::optional<Json> respond(const Json& message);

/// The tools with their input schemas.
Json tools();
/// Performs a tool. Throws a Problem, whose message is the failure's text.
QString call(const QString& name, const Json& arguments);
/// Every operation by kind of file, and the ready-made workflows.
QString catalog();

} // namespace parvalo::Bridge
