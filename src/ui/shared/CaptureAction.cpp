/*
 * Describes the capture actions in one constexpr table and answers for title, detail, symbol, tint
 * and search words by indexing it with the enum value. That works because a static assertion holds
 * the table to the order of the enum. The lists of all and of offered actions are built on first
 * use and shared from then on.
 */
#include "ui/shared/CaptureAction.h"

#include "model/Cases.h"
#include "model/Query.h"

namespace parvalo {
namespace {

struct Entry {
    CaptureAction::Case action;
    // What rawValue() returns, and so the stored form; another spelling here would no longer match
    // values stored earlier.
    QStringView name;
    QStringView title;
    QStringView detail;
    // Words that matches() searches beside the title and the detail, such as "dictaphone" for
    // recording audio.
    QStringView keywords;
    QStringView symbol;
    Tint tint;
};

constexpr Entry entries[] = {
    {CaptureAction::recordScreen, u"recordScreen", u"Record Screen", u"Record the whole screen or one window to MP4",
     u"screen recording capture video record window display screencast", u"record.circle", Tint::red},
    {CaptureAction::recordAudio, u"recordAudio", u"Record Audio", u"Record your voice to M4A",
     u"voice memo microphone mic dictaphone podcast record sound", u"mic.fill", Tint::teal},
    {CaptureAction::captureText, u"captureText", u"Capture Text", u"Get the text from any area of the screen",
     u"ocr screenshot text copy grab read screen", u"text.viewfinder", Tint::purple},
    {CaptureAction::pickColour, u"pickColour", u"Pick Colour", u"Pick any pixel on screen and copy its colour",
     u"color colour eyedropper hex rgb picker screen pixel", u"eyedropper", Tint::orange},
    {CaptureAction::annotate, u"annotate", u"Annotate Screenshot",
     u"Arrows, boxes, highlights, steps and blur on a screenshot",
     u"screenshot markup draw arrow highlight blur edit image", u"pencil.tip.crop.circle", Tint::pink},
    {CaptureAction::scan, u"scan", u"Scan with iPhone", u"Take a photo with your iPhone into a straight PDF",
     u"continuity camera iphone ipad photo document scanner", u"iphone", Tint::blue},
    {CaptureAction::recordings, u"recordings", u"Recordings", u"Open the folder your recordings are saved in",
     u"folder movies files saved", u"folder.fill", Tint::orange},
};
// Guards entries[m_case] at compile time: with two rows swapped, each action would show the
// other's texts.
static_assert(Cases::holdsEachCaseInOrder<CaptureAction>(entries, &Entry::action));

/// They need the screen and voice recorders, which this version lacks.
constexpr CaptureAction::Case ofRecorders[] = {CaptureAction::recordScreen, CaptureAction::recordAudio,
                                               CaptureAction::recordings};

} // namespace

const QList<CaptureAction>& CaptureAction::allCases()
{
    static const QList<CaptureAction> cases = Cases::all<CaptureAction>();
    return cases;
}

const QList<CaptureAction>& CaptureAction::offered()
{
    static const QList<CaptureAction> cases = [] {
        // Works on a copy, so allCases() stays whole and the order is kept. Of the seven cases
        // captureText, pickColour, annotate and scan remain.
        QList<CaptureAction> working = allCases();
        working.removeIf([](CaptureAction action) {
            return std::ranges::find(ofRecorders, CaptureAction::Case(action)) != std::end(ofRecorders);
        });
        return working;
    }();
    return cases;
}

QString CaptureAction::rawValue() const
{
    return entries[m_case].name.toString();
}

QString CaptureAction::title() const
{
    return entries[m_case].title.toString();
}

QString CaptureAction::detail() const
{
    return entries[m_case].detail.toString();
}

QString CaptureAction::keywords() const
{
    return entries[m_case].keywords.toString();
}

QString CaptureAction::symbol() const
{
    return entries[m_case].symbol.toString();
}

Tint CaptureAction::tint() const
{
    return entries[m_case].tint;
}

bool CaptureAction::matches(QStringView query) const
{
    // The closing word puts "capture" into the searched text of every action, also of scan, whose
    // own texts lack it. Filling all three places in one call means that a "%2" inside a title
    // would stay as it is rather than be replaced.
    return Query::matches(query, u"%1 %2 %3 capture"_s.arg(title(), detail(), keywords()));
}

} // namespace parvalo
