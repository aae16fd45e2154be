/*
 * Checks where AI steps may run, what the interface says about it, and when the person's consent
 * is needed. A scripted model and provider are in effect while they are in scope, so each test
 * sets what is available by what it constructs; the first constructs neither. The status tests
 * also declare an interface thread, on which questions are answered from what is already known
 * while the real answers arrive in the background.
 */
#include "support/ScriptedProvider.h"

#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "planning/AIOverviewContent.h"
#include "planning/AIStatus.h"
#include "planning/AITools.h"
#include "planning/Planner.h"

#include <QThreadPool>

namespace parvalo {
namespace {

using AITools::Question;

// The image step can't run on the device, so this workflow needs a provider even though its
// summary alone wouldn't.
const Recipe describing = workflow(Job::image, {Step(Op::altText), Step(Op::summarise)});
const Recipe summarising = workflow(Job::text, {Step(Op::summarise)});

TEST(AIAccess, SaysWhatIsMissing)
{
    EXPECT_EQ(AIAccess::problem(describing), "Needs your own AI key");
    EXPECT_EQ(AIAccess::problem(summarising), "Needs Apple Intelligence or your own AI key");
    EXPECT_EQ(AIAccess::problem(workflow(Job::text, {Step(Op::trim)})), std::nullopt);
    // No provider is set up, so there is nobody to consent to yet; the missing key is reported by
    // problem() instead.
    EXPECT_EQ(AIAccess::consentNeeded(describing), std::nullopt);
    EXPECT_EQ(AIAccess::badge(Op::altText), "Needs your own AI key");
    EXPECT_FALSE(AITools::canAsk());
    EXPECT_EQ(AIOverviewContent::onDevice().detail, "Not available. Apple Intelligence is turned off.");
    EXPECT_FALSE(AIOverviewContent::ownKey().ready);
}

TEST(AIAccess, KeepsTextsOnThisComputerWhenItCan)
{
    const ScriptedProvider provider(Provider::gemini);
    const ScriptedModel model;
    EXPECT_EQ(AIAccess::badge(Op::summarise), "Runs on this Mac");
    EXPECT_EQ(AIAccess::badge(Op::altText), "Sends content to Google Gemini");
    EXPECT_EQ(AIAccess::consentNeeded(summarising), std::nullopt);
    EXPECT_EQ(AIAccess::consentNeeded(describing), Provider::gemini);
    EXPECT_EQ(AITools::caption(Question::column), "Runs on this Mac");
    EXPECT_TRUE(AIOverviewContent::onDevice().ready);
    EXPECT_EQ(AIOverviewContent::ownKey().detail,
              "Google Gemini · model-1. Image steps and anything Apple Intelligence can’t do.");

    // The model itself stays ready, but switching it off sends texts to the provider, so a summary
    // now needs consent too.
    Settings::aiOnDevice.save(false);
    EXPECT_EQ(AIOverviewContent::onDevice().detail, "Not available. Apple Intelligence is ready.");
    EXPECT_EQ(AITools::caption(Question::pattern), "Sends only this description to Google Gemini");
    EXPECT_EQ(AITools::caption(Question::column), "Sends only this description and the header names to Google Gemini");
    EXPECT_EQ(AIAccess::consentNeeded(summarising), Provider::gemini);
    provider.consent();
    EXPECT_EQ(AIAccess::consentNeeded(describing), std::nullopt);

    EXPECT_TRUE(AITools::canAsk());
    // Hiding AI wins over everything else: the provider is ready and has consent, yet nothing can
    // be asked.
    Settings::aiVisible.save(false);
    EXPECT_FALSE(AITools::canAsk());
}

TEST(AIStatus, AnswersTheInterfaceAtOnceAndAnnouncesWhatItLearns)
{
    // Asked before the scripted model exists, so that a "no" is already known when the interface
    // asks again below.
    ASSERT_FALSE(Planner::modelAvailable());
    const ScriptedProvider provider;
    const ScriptedModel model;
    const AIStatus::InterfaceThread interfaceThread;
    const QObject listener;
    int changes = 0;
    QObject::connect(&AIStatus::shared(), &AIStatus::changed, &listener, [&] { ++changes; });

    // Still the earlier answer, because this thread doesn't wait for a new one; refresh() fetches
    // it and announces the change once.
    EXPECT_FALSE(Planner::modelAvailable());
    AIStatus::shared().refresh();
    EXPECT_TRUE(eventually([&] { return changes == 1; }));
    EXPECT_TRUE(Planner::modelAvailable());
    QThreadPool::globalInstance()->waitForDone();

    EXPECT_TRUE(Providers::ready());
    // The first question about a key asks the keyring again in the background; its answer mustn't meet the removal.
    QThreadPool::globalInstance()->waitForDone();
    Providers::removeKey(Provider::claude);
    EXPECT_FALSE(Providers::ready());
    Settings::aiCap.save(1);
    // One change came from refresh(), the others from removing the key and saving the cap.
    // Confirming a key that was already known announces nothing.
    EXPECT_EQ(changes, 3);
}

TEST(AIStatus, AsksTheKeyringOnlyForTheKeysThatAreWanted)
{
    // A key that was stored, in a keyring that has since lost it: only a question can tell.
    std::optional<ScriptedProvider> stored(std::in_place, Provider::gemini);
    stored.reset();
    const PrivateKeyring emptied;
    const AIStatus::InterfaceThread interfaceThread;

    EXPECT_FALSE(Planner::modelAvailable());
    QThreadPool::globalInstance()->waitForDone();
    // The question about the model left the keyring alone, so the key still counts as stored. This
    // call is what asks, and the answer arrives later.
    EXPECT_TRUE(AIStatus::shared().hasKey(Provider::gemini));
    EXPECT_TRUE(eventually([] { return !AIStatus::shared().hasKey(Provider::gemini); }));

    // As the AI settings do when they are shown.
    AIStatus::shared().noteKey(Provider::claude, true);
    AIStatus::shared().refresh();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(AIStatus::shared().hasKey(Provider::claude));
}

} // namespace
} // namespace parvalo
