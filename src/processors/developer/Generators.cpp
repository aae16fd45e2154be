/*
 * Makes passwords, passphrases and UUIDs by one route: generate() picks a source of pieces, and
 * joined() draws as many as asked and puts the separator between them. The two strength estimates
 * take their sizes from the same alphabet and word list that the draws use, so a change to either
 * one moves the estimate with it. The word list is split once, on first use, and shared from then
 * on.
 */
#include "processors/developer/Generators.h"

#include "platform/base/Literals.h"
#include "platform/base/SecureRandom.h"
#include "platform/base/Uuid.h"

#include <cmath>

namespace parvalo::DeveloperTools {
namespace {

// Both generate() and passwordBits() call this with the same flag. It gives 62 characters without
// symbols and 74 with them.
QString alphabet(bool symbols)
{
    const QString plain = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s;
    return symbols ? plain + u"!@#$%&*+-=?_"_s : plain;
}

// Takes a string or a list of strings: an element of either turns into a QString on return. The
// choices must not be empty, as there would be no element to give back.
template <class Choices>
QString anyOf(const Choices& choices)
{
    return choices[SecureRandom::index(choices.size())];
}

template <class Make>
QString joined(int count, QStringView separator, Make make)
{
    // Starts with `count` empty strings, which the next step overwrites with one call of `make`
    // each. A count of 0 gives an empty result, and a negative one is not allowed.
    QStringList pieces(count);
    std::ranges::generate(pieces, make);
    return pieces.join(separator);
}

} // namespace

QString generate(Utility utility, int count, bool symbols)
{
    switch (utility) {
    // The alphabet is built once, when the lambda is made, and not again for each character.
    case Utility::password: return joined(count, u"", [letters = alphabet(symbols)] { return anyOf(letters); });
    case Utility::passphrase: return joined(count, u"-", [] { return anyOf(words()); });
    case Utility::uuid: return joined(count, u"\n", Uuid::fresh);
    default: return {};
    }
}

double passwordBits(int length, bool symbols)
{
    // Each character is an independent, even choice, so the bits add up: 20 characters from 62
    // give 20 × 5.95, about 119 bits, and from 74 about 124.
    return length * std::log2(alphabet(symbols).size());
}

double passphraseBits(int wordCount)
{
    // Counts entries, so a word listed twice would count as two choices.
    return wordCount * std::log2(words().size());
}

const QStringList& words()
{
    // Words are parted by single spaces, also where one line's literal meets the next. Without the
    // space at a line's end two words would fuse into one.
    static const QString text =
        u"acorn amber apple apron arch arrow ash atlas autumn badge baker bamboo bay beach bean bear bell berry "
        "birch bird blade blanket bloom blue boat bolt bone book boot bowl box brass bread brick bridge brook brush "
        "bubble bucket cable cake camp candle canoe cape card cedar chalk cherry chess cloud coast coffee comet "
        "coral corn cotton creek crow crown crystal cup dawn deer delta desk dove dream drum duck dust eagle earth "
        "echo elm ember fern field finch fire fish flag flame fleece flint flower flute foam forest fork fox frame "
        "frost fruit garden gate gem ghost glass globe gold grape grass green grove guitar gull hammer harbor harp "
        "hawk hay hazel hill honey horse house ice island ivory jacket jade jar jazz jewel kettle key kite kiwi "
        "lake lamp leaf lemon lens light lily lime linen lion lock lotus lucky lunar maple marble meadow melon mint "
        "mirror mist moon moss mountain mouse mug navy nest night north oak ocean olive orange orbit orchid owl "
        "page palm panda paper park peach pear pebble pen pepper piano pine pink plum pond poppy porch rain raven "
        "reef ridge river road rock roof rose ruby sail salt sand seed shell shore silver sky snow soap song spark "
        "spoon spring star stone storm stream sugar sun swan table tea tiger timber toast tower trail tree tulip "
        "valley violet water wave whale wheat wheel white willow wind wing winter wolf wood yellow zebra almond "
        "alpine anchor angel ant aqua attic avocado barrel basket beacon beetle bench biscuit blazer branch breeze "
        "bronze brown butter cabin camel canvas carrot castle cat cave chair cheese circle clay clock clover cocoa "
        "copper crane cube dance desert diamond door dragon dune dusk feather ferry flamefly fog fountain gardenia "
        "glacier grapevine gravel grey harborlight helmet herb hive horizon iris iron kettlecorn ladder lantern "
        "lavender library lizard magnet mango market milk mintleaf noodle nutmeg oasis otter parrot pencil petal "
        "pigeon pillow planet rabbit radio rainbow ribbon robin rocket saddle satin scarf shadow sheep shield silk "
        "slate smile solar space spice spruce squirrel steel summer sunset sunrise surf thunder tomato turtle "
        "velvet village walnut whaleberry window wren yarn"_s;
    static const QStringList list = text.split(u' ');
    return list;
}

} // namespace parvalo::DeveloperTools
