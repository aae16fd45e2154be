#pragma once

#include "platform/base/Literals.h"

/// Labels that several screens show for the same thing, so that they read alike everywhere.
namespace parvalo::Labels {

// Buttons
inline const QString add = u"Add…"_s;
inline const QString back = u"Back"_s;
inline const QString cancel = u"Cancel"_s;
inline const QString checkForUpdates = u"Check for Updates…"_s;
inline const QString clear = u"Clear"_s;
inline const QString close = u"Close"_s;
inline const QString connect = u"Connect"_s;
inline const QString copied = u"Copied"_s; ///< What a copy button says for a moment after copying.
inline const QString copy = u"Copy"_s;
inline const QString copyAll = u"Copy all"_s;
inline const QString copyResult = u"Copy result"_s;
inline const QString disconnect = u"Disconnect"_s;
inline const QString done = u"Done"_s;
inline const QString remove = u"Remove"_s;
inline const QString update = u"Update"_s;
inline const QString addToFavourites = u"Add to Favourites"_s;
inline const QString removeFromFavourites = u"Remove from Favourites"_s;
/// Opens the file manager at a result.
inline const QString showInFinder = u"Show in Finder"_s;

// Headings
inline const QString favourites = u"Favourites"_s;
inline const QString jobs = u"Jobs"_s;
inline const QString matches = u"Matches"_s;
inline const QString myWorkflows = u"My workflows"_s;
inline const QString settings = u"Settings"_s;
inline const QString tools = u"Tools"_s;

// Option titles
inline const QString saveAs = u"Save as"_s;
/// Takes the page's number, counted from 1.
inline const QString pageNumbered = u"Page %1"_s;

// Notes and messages
inline const QString cancelledNothingExported = u"Cancelled. No files exported."_s;
inline const QString cannotPreview = u"Cannot preview this format."_s;
inline const QString dropFilesHere = u"Drop files here"_s;
inline const QString enterPages = u"Enter pages such as 1-3 or 2, 5-7."_s;
inline const QString noMatches = u"No matches"_s;
inline const QString noneChosen = u"None chosen"_s;
inline const QString preparing = u"Preparing…"_s;
/// Said over the folder panel where results are exported.
inline const QString resultsGoIntoNewFolder = u"Results go into a new folder. Your originals are preserved."_s;
/// A placeholder that takes an example of what to type.
inline const QString tryExample = u"Try “%1”"_s;

} // namespace parvalo::Labels
