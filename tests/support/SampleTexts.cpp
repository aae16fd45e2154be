/*
 * Looks up a sample input by the operation that a recipe starts with.
 */
#include "support/SampleTexts.h"

#include "model/OpCases.h"

namespace parvalo {
namespace {

// One text can serve several operations: "101" is a valid numeral in decimal, in hexadecimal (257)
// and in binary (5).
const std::pair<QList<Op>, QByteArray> notations[] = {
    {{Op::pretty, Op::compact, Op::validateJSON, Op::yaml, Op::toCSV}, R"([{"name": "Ada", "born": 1815}])"},
    {{Op::decodeJWT}, "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2ln"},
    {{Op::isoUnix}, "2024-01-02T03:04:05Z"},
    {{Op::decimalHex, Op::hexDecimal, Op::decimalBinary, Op::binaryDecimal, Op::unixUTC, Op::code128}, "101"},
    {{Op::unbase}, "aGVsbG8="},
    {{Op::unhex}, "68656c6c6f"},
    {{Op::xml}, "<a><b>text</b></a>"},
    {{Op::urlParts}, "https://example.org/a?b=c"},
};

} // namespace

std::optional<QByteArray> notationFor(const Recipe& recipe)
{
    // Only the first step counts, since later ones get its output. The pipeline must not be empty.
    for (const auto& [ops, text] : notations) {
        if (ops.contains(recipe.pipeline.first().op))
            return text;
    }
    return std::nullopt;
}

} // namespace parvalo
