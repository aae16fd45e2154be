/*
 * Pins down the text steps that convert between notations: number bases, times, encodings,
 * digests, JSON, CSV, YAML and XML. Tables go through expectText, where an expected string
 * starting with "!" means failure with that message; inputs that must be built or are checked only
 * in part go through outcomeOf. Rows often come in pairs on either side of a limit.
 */
#include "Cases.h"

#include "model/OpCases.h"

using namespace parvalo;

TEST(Conversions, NumberBases)
{
    const char* notDecimal = "!Enter one signed 64-bit integer in base 10.";
    const char* notHex = "!Enter one signed 64-bit integer in base 16.";
    // A negative number is a minus sign and its magnitude, not two's complement, so -255 is -FF
    // and the lowest 64-bit value still fits. The sign must come before the prefix. In base 16,
    // 0b1 is not a binary prefix but the digits B1, which is 177.
    expectText({
        {Op::decimalHex, " -255\n", "-FF"},
        {Op::decimalHex, "+7", "7"},
        {Op::decimalHex, "9223372036854775807", "7FFFFFFFFFFFFFFF"},
        {Op::decimalHex, "-9223372036854775808", "-8000000000000000"},
        {Op::decimalHex, "9223372036854775808", notDecimal},
        {Op::decimalHex, "--5", notDecimal},
        {Op::decimalHex, "0x10", notDecimal},
        {Op::decimalHex, "", notDecimal},
        {Op::hexDecimal, "0XfF", "255"},
        {Op::hexDecimal, "-0x10", "-16"},
        {Op::hexDecimal, "0b1", "177"},
        {Op::hexDecimal, "0x", notHex},
        {Op::hexDecimal, "0x-1", notHex},
        {Op::decimalBinary, "-5", "-101"},
        {Op::binaryDecimal, "0b101", "5"},
        {Op::binaryDecimal, "102", "!Enter one signed 64-bit integer in base 2."},
    });
}

TEST(Conversions, Timestamps)
{
    const char* notSeconds = "!Enter whole Unix seconds for years 1–9999. Check for milliseconds.";
    const char* notDate = "!Include a date, time and zone, e.g. 2024-01-01T00:00:00Z.";
    // The two refused numbers lie one second outside years 1 to 9999. Fractions round down, not
    // towards zero: half a second before 1970 gives -1. The zone is taken off first, so 20:30 at
    // -03:30 is midnight UTC of the next day.
    expectText({
        {Op::unixUTC, " 0\n", "1970-01-01T00:00:00Z"},
        {Op::unixUTC, "253402300799", "9999-12-31T23:59:59Z"},
        {Op::unixUTC, "-62135596800", "0001-01-01T00:00:00Z"},
        {Op::unixUTC, "253402300800", notSeconds},
        {Op::unixUTC, "-62135596801", notSeconds},
        {Op::unixUTC, "1.5", notSeconds},
        {Op::isoUnix, "2024-01-01T01:00:00+01:00\n", "1704067200"},
        {Op::isoUnix, "2023-12-31T20:30:00.999-03:30", "1704067200"},
        {Op::isoUnix, "1969-12-31T23:59:59.5Z", "-1"},
        {Op::isoUnix, "2024-01-01 00:00:00Z", notDate},
        {Op::isoUnix, "2024-01-01T00:00:00z", notDate},
        {Op::isoUnix, "2024-01-01T00:00:00", notDate},
        {Op::isoUnix, "2023-02-29T00:00:00Z", notDate},
        {Op::isoUnix, "2024-01-01T00:00:00+00:60", notDate},
    });
}

TEST(Conversions, EncodingsAndDigests)
{
    const char* notBase64 = "!Expected Base64 containing UTF-8 text.";
    const char* notHex = "!Use pairs of hex digits, such as 48 65 6c 6c 6f.";
    // White space inside Base64, even a no-break space, is skipped, but padding must be right and
    // come last. Percent decoding leaves + alone and runs only once: %2541 becomes %41, not A.
    expectText({
        {Op::base64, "é\n?>", "w6kKPz4="},
        {Op::unbase, "w6 kK\u00A0Pz4=\r\n", "é\n?>"},
        {Op::unbase, " \n", ""},
        {Op::unbase, "YWJ", notBase64},
        {Op::unbase, "YQ==YQ==", notBase64},
        {Op::unbase, "Y===", notBase64},
        {Op::unbase, "/w==", notBase64},
        {Op::escape, "a b/é%~_.-", "a%20b%2F%C3%A9%25~_.-"},
        {Op::unescape, "a+%c3%A9ü%2541", "a+éü%41"},
        {Op::unescape, "%ZZ", "!Invalid percent encoding."},
        {Op::unescape, "a%4", "!Invalid percent encoding."},
        {Op::unescape, "%C3", "!Invalid percent encoding."},
        {Op::hexText, "é\n", "c3a90a"},
        {Op::unhex, "48:65-6C 0x6c\n0X6f", "Hello"},
        {Op::unhex, "0x", ""},
        {Op::unhex, "486", notHex},
        {Op::unhex, "4G", notHex},
        {Op::unhex, "c3", "!These bytes are not UTF-8 text."},
        {Op::textSHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    });
    // The system tool gives the reference: 128 hex digits, then a file name that is cut off. The
    // digest must cover \r\n as it stands, without tidying the line ending.
    const QString expected = QString::fromLatin1(runProgram(u"sha512sum"_s, {}, "é\r\n").output.first(128));
    EXPECT_EQ(outcomeOf(u"é\r\n"_s, Op::textSHA512), expected);
}

TEST(Conversions, JsonAndTokens)
{
    const char* trailingComma = "!Invalid JSON. Remove the trailing comma.";
    const char* notToken = "!Expected a compact JWT with a JSON header and payload.";
    expectText({
        {Op::pretty, " 42 ", "42"},
        {Op::pretty, R"({"b":[1],"a":{}})", "{\n  \"a\": {},\n  \"b\": [\n    1\n  ]\n}"},
        {Op::compact, R"({"b": 12345678901234567890, "a": "x\/y"})", R"({"a":"x/y","b":12345678901234567890})"},
        {Op::compact, "{\"e\u0301\":1,\"f\":2}", "{\"f\":2,\"e\u0301\":1}"},
        {Op::validateJSON, "{}", "Valid JSON · Object (0 keys)"},
        {Op::validateJSON, R"(["\\\",]"])", "Valid JSON · Array (1 item)"},
        {Op::validateJSON, "null", "Valid JSON · Scalar"},
        {Op::validateJSON, "[\"\\\\\", \n]", trailingComma},
        {Op::validateJSON, "{,}", trailingComma},
        {Op::validateJSON, "", "!Invalid JSON. Check the quotes, commas and brackets."},
        {Op::decodeJWT, " e30.eyJiIjoiLz8_PiIsImEiOjF9.\n",
         "Signature not verified\n\nHeader\n{}\n\nPayload\n{\n  \"a\": 1,\n  \"b\": \"/?\?>\"\n}"},
        {Op::decodeJWT, "e30.e30", notToken},
        {Op::decodeJWT, "e30=.e30.x", notToken},
        {Op::decodeJWT, "e30.e30gI.x", notToken},
        {Op::decodeJWT, "e30.W10.x", notToken},
    });
}

TEST(Conversions, JsonToCsvAndYaml)
{
    const char* noColumns = "!Use a flat array of objects with a consistent set of keys.";
    const char* notFlat = "!The data couldn’t be read because it isn’t a flat array of objects.";
    // Columns are the sorted keys of all the objects, and a null or missing value becomes an empty
    // cell. Numbers are written out in full, 1.50e3 as 1500, but 1e999999999 keeps its exponent,
    // since it would need a billion digits. The YAML key no is quoted because a reader may take it
    // for false.
    expectText({
        {Op::toCSV, R"([{"b":"x\"y","c":null},{"a":true}])",
         "\"a\",\"b\",\"c\"\r\n\"\",\"x\"\"y\",\"\"\r\n\"true\",\"\",\"\""},
        {Op::toCSV, R"([{"a":1.50e3},{"a":-25E-4}])", "\"a\"\r\n\"1500\"\r\n\"-0.0025\""},
        {Op::toCSV, "[]", noColumns},
        {Op::toCSV, "[{}]", noColumns},
        {Op::toCSV, R"({"a":1})", notFlat},
        {Op::toCSV, R"([{"a":[]}])", notFlat},
        {Op::yaml, R"({"b": [1, {"c": null}, [], [false]], "a": "x y", "no": {}})",
         "a: x y\nb:\n  - 1\n  -\n    c: null\n  - []\n  -\n    - false\n\"no\": {}\n"},
        {Op::yaml, "[100, 0.0, 0.05e1, 10.010, 9007199254740993, 1e999999999]",
         "- 100\n- 0\n- 0.5\n- 10.01\n- 9007199254740993\n- 1e999999999\n"},
        {Op::yaml, "{", "!Choose valid JSON to convert to YAML."},
    });
    for (const char* plain : {"New York", "docs/read_me.txt", ".info", "a (b)-c"})
        EXPECT_EQ(outcomeOf(u"\"%1\""_s.arg(plain), Op::yaml), u"%1\n"_s.arg(plain));
    // Without quotes, YAML readers could take Yes for true, 42 for a number, or a: b for a
    // mapping.
    for (const char* quoted :
         {"", "Yes", "42", ".5", "NaN", "infinity", ".inf", ".NaN", "a: b", "München", "a ", "a\\n"})
        EXPECT_EQ(outcomeOf(u"\"%1\""_s.arg(quoted), Op::yaml), u"\"%1\"\n"_s.arg(quoted));
}

TEST(Conversions, RefusesAJsonTableOfMoreThanFiveMillionCells)
{
    QStringList objects;
    // Every object has a key of its own, so the table is square: 2237 × 2237 is 5,004,169 cells,
    // while 2236 × 2236 is 4,999,696 and would still fit.
    for (int index = 0; index < 2237; ++index)
        objects.append(u"{\"k%1\":1}"_s.arg(index));
    EXPECT_EQ(outcomeOf(u"[%1]"_s.arg(objects.join(u',')), Op::toCSV),
              u"!Use a flat array of objects with a consistent set of keys."_s);
}

TEST(Conversions, IndentsXmlWithoutChangingItsText)
{
    // Line breaks are added only where an element holds no text of its own; next to text, or under
    // xml:space="preserve", they would change the content. The &#10; in the attribute stays
    // escaped, because a parser turns a bare line break there into a space.
    expectText({
        {Op::xml, "<a> <b x='é&#10;'>1 &lt; 2</b>\n\n<!--c--><d/><e> </e></a>",
         "<a>\n  <b x=\"é&#10;\">1 &lt; 2</b>\n  <!--c-->\n  <d/>\n  <e> </e>\n</a>"},
        {Op::xml, "<?xml version='1.0' encoding='ISO-8859-1'?><a><p>é <b><i>x</i></b> <b/></p></a>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <p>é <b><i>x</i></b> <b/></p>\n</a>"},
        {Op::xml, "<a xml:space=\"preserve\"><b/></a>", "<a xml:space=\"preserve\"><b/></a>"},
        {Op::xml, "<a><![CDATA[<]]></a>", "<a><![CDATA[<]]></a>"},
        {Op::xml, "<!doctype a><a/>", "!XML document types and external entities are unsupported."},
    });
    for (const QString& broken : {u""_s, u"text"_s, u"<a><b></a>"_s, u"<a>&x;</a>"_s, u"<a/><b/>"_s})
        EXPECT_TRUE(outcomeOf(broken, Op::xml).startsWith(u"!This isn’t valid XML. ")) << broken;
    // The attributes also share one name, which XML forbids, yet the message is about their
    // number, so the limit is checked first.
    EXPECT_EQ(outcomeOf(u"<a%1/>"_s.arg(u" b=''"_s.repeated(1001)), Op::xml),
              u"!This XML has an element with more than 1,000 attributes."_s);
}

TEST(Conversions, AnswersBottomlessNestingWithAMessage)
{
    // Deep enough to overflow the stack of a reader that calls itself for each level, which would
    // end the test program instead of giving a message.
    constexpr int depth = 200'000;
    for (const Op op : {Op::pretty, Op::compact, Op::validateJSON, Op::yaml, Op::toCSV})
        EXPECT_TRUE(outcomeOf(QString(depth, u'[') + QString(depth, u']'), op).startsWith(u'!')) << op.rawValue();
    EXPECT_EQ(outcomeOf(u"<a>"_s.repeated(depth) + u"</a>"_s.repeated(depth), Op::xml),
              u"!This XML has too many nested elements."_s);
    // This input is wrong in other ways too: a bare &, a prefix p that is never declared, and tags
    // left open. Whichever is met first, the answer must be a message.
    EXPECT_TRUE(outcomeOf(u"<a>&"_s + u"<p:b xmlns:q='u'>"_s.repeated(depth), Op::xml).startsWith(u'!'));
}
