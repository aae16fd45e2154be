#pragma once

#include "platform/base/Problem.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/unistr.h>

/// Conversions for the sources of this folder that call ICU. Nothing outside it includes this.
namespace parvalo::Icu {

/// The same text without a copy; it must outlive the result.
inline icu::UnicodeString view(QStringView text)
{
    return text.isEmpty() ? icu::UnicodeString() : icu::UnicodeString(false, text.utf16(), int32_t(text.size()));
}

inline QString toQString(const icu::UnicodeString& text)
{
    return QStringView(text.getBuffer(), text.length()).toString();
}

/// English where none is set, since the texts around a date or a number are.
inline icu::Locale userLocale()
{
    return QLocale().language() == QLocale::C ? icu::Locale("en_US") : icu::Locale(qPrintable(QLocale().name()));
}

inline void check(UErrorCode status)
{
    if (U_FAILURE(status))
        throw Problem(u"The text couldn’t be processed (%1)."_s.arg(QLatin1String(u_errorName(status))));
}

} // namespace parvalo::Icu
