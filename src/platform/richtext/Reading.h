#pragma once

#include "platform/base/Problem.h"
#include "platform/richtext/Document.h"

/// What the readers share.
namespace parvalo::RichText {

class Package;

Document readDoc(const QByteArray& bytes);
Document readDocx(const Package& package);
Document readOdt(const Package& package);
Document readRtf(QByteArrayView bytes);

/// Throws the Problem of the readers for a file that they can't or won't read.
[[noreturn]] void refuse();
/// Throws TooLarge.
[[noreturn]] void refuseAsTooLarge();

/// Styles that are based on each other further back than this go round in a circle.
inline constexpr int longestStyleChain = 32;

/// A look, and the reasons for which text isn't shown.
struct RunFormat : Look {
    bool isHidden = false;
    bool isDeleted = false;
};

double fromTwips(double twips);
/// Of six hexadecimal digits, with or without a "#".
Colour colourFromHex(QStringView text);
/// Of a length with a unit, such as "2.5cm". Nothing for a percentage or a bare number.
std::optional<double> lengthOf(QStringView text);
/// The heading level for an outline level counted from 0, where 9 is body text.
int headingOfOutlineLevel(int level);
/// The heading level of a style called "heading 2", or 0.
int headingOfStyleName(const QString& name);
/// Text in a Windows code page. An unknown one is taken for 1252.
QString decodeCodePage(QByteArrayView bytes, int codePage);
/// What a code shows in a font that has signs in place of letters, as far as it is known.
QChar symbolCharacter(const QString& family, char16_t code);

} // namespace parvalo::RichText
