/*
 * Replaces the store's review service with one that gives scripted answers and checks what the
 * caller of the prompt hears. The prompt has two steps, requesting a ticket and launching with it,
 * and either can fail. The last test checks the link used to open the store page.
 */
#include "services/store/RateMgr.h"

#include "engine/services/LinkOpener.h"
#include "engine/services/ServiceQueue.h"
#include "services/ServicesTest.h"

using namespace testing;
using Engine::ReviewError;

namespace {

class ScriptedStore final : public Engine::StoreReview {
public:
    ScriptedStore(ReviewError request, ReviewError launch) : m_Request(request), m_Launch(launch) {}

    // Answers go through the service queue, so they arrive in a later frame and not inside the
    // call.
    void RequestFlow(Engine::Delegate<void(ReviewError, const Engine::ReviewTicket&)> onAnswered) override {
        Engine::ServiceQueue::Get().Post(onAnswered, m_Request, Engine::ReviewTicket{"ticket"});
    }

    void LaunchFlow(const Engine::ReviewTicket& ticket, Engine::Delegate<void(ReviewError)> onFinished) override {
        EXPECT_EQ(ticket.id, "ticket");
        Engine::ServiceQueue::Get().Post(onFinished, m_Launch);
    }

private:
    ReviewError m_Request;
    ReviewError m_Launch;
};

} // namespace

using RateMgrTest = ServicesTest;

TEST_F(RateMgrTest, Prompt_AnswersOnceAndTrueOnlyWhenBothStepsWork) {
    StartServices();
    const auto answers = [this](ReviewError request, ReviewError launch) {
        Engine::StoreReview::Provide<ScriptedStore>(request, launch);
        // A list and not a flag, so that a second answer would show. The callback refers to this
        // local, so the four frames must deliver it before the lambda returns.
        std::vector<bool> heard;
        App::Rate()->OpenPromptReview(Engine::Unowned([&heard](bool hasRun) { heard.push_back(hasRun); }));
        Step(4);
        return heard;
    };
    EXPECT_THAT(answers(ReviewError::None, ReviewError::None), ElementsAre(true));
    EXPECT_THAT(answers(ReviewError::RequestFailed, ReviewError::None), ElementsAre(false));
    EXPECT_THAT(answers(ReviewError::None, ReviewError::LaunchFailed), ElementsAre(false));
}

TEST_F(RateMgrTest, StorePage_IsOpenedByTheIdentifier) {
    StartServices();
    App::Rate()->OpenStoreReview("a.game");
    EXPECT_THAT(Engine::RecordingLinkOpener::Links(), ElementsAre("market://details?id=a.game"));
}
