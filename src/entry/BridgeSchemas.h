#pragma once

#include "platform/base/Json.h"

/// The input schemas of the assistant server's tools, which its table of tools names beside what each one does.
namespace parvalo::Bridge::Schemas {

Json noArguments();
/// The fields of a drafted workflow, and with `withNote` a short note to the person.
Json workflow(bool withNote);
/// Text with either a ready-made workflow's title or steps.
Json text();
/// The title of a ready-made workflow.
Json preset();

} // namespace parvalo::Bridge::Schemas
