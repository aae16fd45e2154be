#include "planning/Provider.h"

#include "model/Cases.h"
#include "platform/base/Literals.h"

namespace parvalo {
namespace {

constexpr struct {
    QStringView rawValue;
    QStringView title;
} names[Provider::count] = {{u"claude", u"Claude"}, {u"openai", u"OpenAI"}, {u"gemini", u"Google Gemini"}};

} // namespace

const QList<Provider>& Provider::allCases()
{
    static const QList<Provider> cases = Cases::upTo<Provider>(gemini);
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
