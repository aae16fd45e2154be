/*
 * Gives each provider its stored name and its title from one table, which is indexed directly by
 * the enumeration's value.
 */
#include "planning/Provider.h"

#include "model/Cases.h"
#include "platform/base/Literals.h"

namespace parvalo {
namespace {

constexpr Cases::Name<Provider> names[] = {
    {Provider::claude, u"claude", u"Claude"},
    {Provider::openai, u"openai", u"OpenAI"},
    {Provider::gemini, u"gemini", u"Google Gemini"},
};
// rawValue() and title() use the case as an index, so a row out of order would give one provider
// another's name.
static_assert(Cases::holdsEachCaseInOrder<Provider>(names, &Cases::Name<Provider>::value));

} // namespace

const QList<Provider>& Provider::allCases()
{
    static const QList<Provider> cases = Cases::all<Provider>();
    return cases;
}

std::optional<Provider> Provider::fromRawValue(QStringView name)
{
    return Cases::named<Provider>(name);
}

QString Provider::rawValue() const
{
    return names[m_case].rawValue.toString();
}

QString Provider::title() const
{
    return names[m_case].title.toString();
}

} // namespace parvalo
