// Badges: the new and warning marks follow the notice states.

#include <gtest/gtest.h>

#include <memory>

#include "ui/UICommonContentNotice.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

/// Answers the badges' requests with the states the test sets.
class StandInNoticeController : public MessageListener
{
public:
    // Both states start without entries, which the badge reads as nothing to show, so a test sets
    // only the kinds it needs.
    std::shared_ptr<ContentNoticeInfo> Notices = std::make_shared<ContentNoticeInfo>();
    std::shared_ptr<ContentNoticeWarningInfo> Warnings = std::make_shared<ContentNoticeWarningInfo>();

    // Answers inside the request itself, so a badge has its state by the time its OnEnable
    // returns.
    void OnMessage(MessageID msgID, MessageListener*, const engine::Payload&) override
    {
        if (msgID == MessageID::Request_Notice_ContentInfo)
            SendMessageImmediate(MessageID::Response_Notice_ContentInfo, Notices);
        else if (msgID == MessageID::Request_Notice_ContentWarningInfo)
            SendMessageImmediate(MessageID::Response_Notice_ContentWarningInfo, Warnings);
    }

protected:
    void AddMessageListener() override
    {
        AddListener(MessageID::Request_Notice_ContentInfo);
        AddListener(MessageID::Request_Notice_ContentWarningInfo);
    }
};

class ContentNoticeTest : public ui_testing::UIFrameworkTest
{
protected:
    // Added in the constructor so that it is already there to answer when a test enables its first
    // badge.
    ContentNoticeTest() { notices = controllers->AddComponent<StandInNoticeController>(); }

    // Builds a badge whose marks and lists are assigned before EndBuild, so the answers to its
    // first requests are judged against the finished lists. The frame run afterwards lets the
    // creation steps happen before a test looks at the marks.
    UICommonContentNotice* MakeBadge(std::vector<Type_ContentNotice> kinds, std::vector<Type_ContentWarningNotice> warnings)
    {
        engine->BeginBuild();
        auto* object = engine::GameObject::Create("Badge");
        auto* badge = object->AddComponent<UICommonContentNotice>();
        badge->Mark = engine::GameObject::Create("New", object);
        badge->WarningMark = engine::GameObject::Create("Warning", object);
        badge->CheckRewards = std::move(kinds);
        badge->CheckWarning = std::move(warnings);
        engine->EndBuild();
        RunFrames(1);
        return badge;
    }

    // Sends a state with no sender, as an unrequested change would reach the badge.
    static void Broadcast(MessageID id, engine::Payload state)
    {
        MessageManager::Instance().SendImmediate(id, nullptr, state);
    }

    StandInNoticeController* notices = nullptr;
};

TEST_F(ContentNoticeTest, MarksFollowTheWatchedKinds)
{
    // False means unchecked for a notice and raised for a warning, so both marks should show.
    notices->Notices->Set(Type_ContentNotice::Mail, false);
    notices->Warnings->Set(Type_ContentWarningNotice::TeamWarning, false);
    // Enabled after the broadcasts: both states are asked for.
    auto* badge = MakeBadge({Type_ContentNotice::Mail}, {Type_ContentWarningNotice::TeamWarning});
    EXPECT_TRUE(badge->Mark->ActiveSelf());
    EXPECT_TRUE(badge->WarningMark->ActiveSelf());

    // A fresh state replaces the earlier one as a whole. Mail is now checked, and the unchecked
    // Achievement must not light a badge that watches only Mail.
    auto checked = std::make_shared<ContentNoticeInfo>();
    checked->Set(Type_ContentNotice::Mail, true);
    checked->Set(Type_ContentNotice::Achievement, false); // not watched
    Broadcast(MessageID::Event_Notice_ContentInfo, checked);
    EXPECT_FALSE(badge->Mark->ActiveSelf());
    Broadcast(MessageID::Event_Notice_ContentWarningInfo, std::make_shared<ContentNoticeWarningInfo>());
    EXPECT_FALSE(badge->WarningMark->ActiveSelf()); // no entry counts as checked
}

TEST_F(ContentNoticeTest, ABadgeWatchingNothingNeverShows)
{
    // Mail is unchecked both in the answer and in the broadcast, so only the empty watch lists
    // keep the mark hidden.
    notices->Notices->Set(Type_ContentNotice::Mail, false);
    auto* badge = MakeBadge({}, {});
    Broadcast(MessageID::Event_Notice_ContentInfo, notices->Notices);
    EXPECT_FALSE(badge->Mark->ActiveSelf());
    EXPECT_FALSE(badge->WarningMark->ActiveSelf());
}

TEST_F(ContentNoticeTest, ForceModeKeepsHandSetMarks)
{
    auto* badge = MakeBadge({Type_ContentNotice::Mail}, {});
    badge->SetForceVisible(true);
    badge->SetVisibleNew(true);
    // An empty state would hide the mark if it were handled, so a mark that is still on shows that
    // the broadcast was ignored.
    Broadcast(MessageID::Event_Notice_ContentInfo, std::make_shared<ContentNoticeInfo>());
    EXPECT_TRUE(badge->Mark->ActiveSelf());

    // Mail is already watched, so adding the pair brings the list to two entries and not three.
    badge->AddNotice({Type_ContentNotice::Mail, Type_ContentNotice::Achievement});
    EXPECT_EQ(badge->CheckRewards.size(), 2u);
    EXPECT_TRUE(badge->ContainNotice(Type_ContentNotice::Achievement));
}

} // namespace
