/*
 * Switches the screen between the chapter window and the story window and handles the messages of
 * their lists. A pressed tab or a chosen chapter only sets a flag; Update waits for the fade and
 * then swaps the windows or filters the list again, while the close message swaps them at once. A
 * tapped episode goes through StartEpisode to the battle scene or the viewer. The end of a
 * scenario leads to ClaimReward, whose request is answered in OnReward.
 */
#include "story/UIStory_TabControl.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Tutorial.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/SceneName.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_UserStories.h"
#include "story/StoryChapterRules.h"
#include "story/UIStory_List_Chapter.h"
#include "story/UIStory_StoryWindow.h"
#include "tables/Table_Story_low.h"

namespace
{
constexpr int32_t MainStoryGuide = 1;
}

void UIStory_TabControl::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Update reads the active states of the two windows to decide what to do, so the screen has to
    // start with the chapters on and the story off.
    if (ChapterWindow)
        ChapterWindow->SetActive(true);
    if (StoryWindow)
        StoryWindow->SetActive(false);
}

void UIStory_TabControl::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Story_FilterChange, MessageID::Event_Story_ChapterSeleclt,
                         MessageID::Event_Story_CloseStoryWindow, MessageID::Event_Story_LowstorySelect,
                         MessageID::Event_Story_ScenarioEnd, MessageID::Response_Net_Packet})
        AddListener(id);
}

UIStory_StoryWindow* UIStory_TabControl::Story() const
{
    // Null while StoryWindow is unset, so callers test the result before using it.
    return StoryWindow ? StoryWindow->GetComponent<UIStory_StoryWindow>() : nullptr;
}

void UIStory_TabControl::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Story_FilterChange:
        // The navigation table and the lobby send the filter, the collection's story button
        // its number.
        if (const auto* filter = data.As<StoryFilter>())
            FilterChange(*filter);
        else if (const auto* number = data.As<int32_t>(); number != nullptr && *number >= 0 && *number <= 3)
            FilterChange(static_cast<StoryFilter>(*number));
        break;
    case MessageID::Event_Story_ChapterSeleclt:
        if (auto info = data.As<UIStoryChapterInfo>(); info && info->Story)
        {
            // The window is filled while it is still hidden; isSelect then lets Update show it
            // after the wait.
            if (UIStory_StoryWindow* story = Story())
                story->SetChapterInfo(info);
            isSelect = true;
        }
        break;
    case MessageID::Event_Story_CloseStoryWindow:
        if (StoryWindow)
            StoryWindow->SetActive(false);
        if (ChapterWindow)
            ChapterWindow->SetActive(true);
        // The header and the list are hidden as well; Update turns them on again when the next
        // chapter opens.
        if (UIStory_StoryWindow* story = Story())
            story->ShowParts(false);
        break;
    case MessageID::Event_Story_LowstorySelect:
        StartEpisode(data);
        break;
    case MessageID::Event_Story_ScenarioEnd:
        ClaimReward(data);
        break;
    case MessageID::Response_Net_Packet:
        // Net responses of other kinds arrive here too, and OnReward drops them.
        OnReward(data);
        break;
    default:
        break;
    }
}

// With the story window open, any tab leads back to the chapters, even the current one. With the
// chapters on view only a different tab sets a flag. The comparison has to come before
// SetButtonStatus, which overwrites _curFilter; Update later filters by that new value.
void UIStory_TabControl::FilterChange(StoryFilter filter)
{
    if (StoryWindow && StoryWindow->ActiveSelf())
    {
        isClose = true;
        if (UIStory_StoryWindow* story = Story())
            story->ShowParts(false);
    }
    else if (ChapterWindow && ChapterWindow->ActiveSelf() && filter != _curFilter)
        isChange = true;
    SetButtonStatus(filter);
}

void UIStory_TabControl::SetButtonStatus(StoryFilter filter)
{
    _curFilter = filter;
    const auto chosen = static_cast<size_t>(filter);
    // All tabs are put into the off look first, so no earlier choice stays lit. A filter beyond
    // the array then lights none.
    for (size_t i = 0; i < TabsOn.size(); ++i)
    {
        if (TabsOn[i])
            TabsOn[i]->SetActive(false);
        if (TabsOff[i])
            TabsOff[i]->SetActive(true);
    }
    if (chosen < TabsOn.size())
    {
        if (TabsOff[chosen])
            TabsOff[chosen]->SetActive(false);
        if (TabsOn[chosen])
            TabsOn[chosen]->SetActive(true);
    }
    if (filter == StoryFilter::Main)
        GameUtil_Rules::CheckAndGoTutorial(MainStoryGuide);
}

void UIStory_TabControl::Update()
{
    if (!isSelect && !isClose && !isChange)
        return;
    // Time gathers only while a flag is set. If the two limits add up to 0.5 seconds, frames of
    // 0.2 seconds act on the third one, at 0.6. A further request during the wait does not restart
    // the count.
    _timeAcc += engine::Time::DeltaTime();
    if (_timeAcc < _fadeChangeTime + OffsetChangeTime)
        return;
    _timeAcc = 0.0f;
    // isChange is left alone here, because the branch below still tests it.
    isClose = false;
    isSelect = false;
    engine::GameObject* chapters = ChapterWindow.Get();
    engine::GameObject* story = StoryWindow.Get();
    UIStory_List_Chapter* list = ListChapter.Get();
    // The choice goes by which window is active: chapters on view are filtered again if the tab
    // changed, or else give way to the story window; a story window on view gives way to the
    // chapters, filtered by _curFilter.
    if (chapters != nullptr && chapters->ActiveSelf() && isChange)
    {
        if (list != nullptr)
            list->ApplyFilter(_curFilter);
        isChange = false;
    }
    else if (chapters != nullptr && chapters->ActiveSelf())
    {
        chapters->SetActive(false);
        if (story != nullptr)
            story->SetActive(true);
        if (UIStory_StoryWindow* window = Story())
            window->ShowParts(true);
    }
    else if (story != nullptr && story->ActiveSelf())
    {
        story->SetActive(false);
        if (chapters != nullptr)
            chapters->SetActive(true);
        if (list != nullptr)
            list->ApplyFilter(_curFilter);
    }
}

// Starts an episode by its kind: a battle loads the battle scene, a scenario opens the viewer over
// this screen. A row of another kind starts nothing.
void UIStory_TabControl::StartEpisode(const engine::Payload& data)
{
    const auto episode = data.As<const Table_Story_low>();
    if (!episode)
        return;
    if (episode->story_type == story_rules::BattleEpisode)
    {
        // Handed over before the load is requested, so the episode is already waiting when the
        // battle scene is ready.
        SendMessage(MessageID::Call_Scene_MesssageAfterLoad,
                    std::make_shared<Msg_DeliveryData>(MessageID::Call_StoryBattle_LoadingStart,
                                                       engine::Payload(episode)));
        SendMessage(MessageID::Call_Scene_Load, SceneName::BattleStageScene);
    }
    else if (episode->story_type == story_rules::ScenarioEpisode)
    {
        // The stop is delayed by the length of the fade, since stopping at once would cut the fade
        // off. The fade-in is sent with the same delay.
        SendMessage(MessageID::Call_Audio_BGMFadeOut, MusicFade);
        SendMessageDelay(MessageID::Call_Audio_StopBGM, engine::Payload(), MusicFade);
        SendMessageDelay(MessageID::Call_Audio_BGMFadeIn, MusicFade, MusicFade);
        // The viewer is pushed first and its episode sent second; sending both immediately keeps
        // them in that order.
        SendMessageImmediate(MessageID::Call_UI_Push, std::string("UIStoryViewer"));
        SendMessageImmediate(
            MessageID::Call_UI_MessageAfterPush,
            std::make_shared<Msg_DeliveryData>(MessageID::Event_Story_EnterViewer, engine::Payload(episode)));
    }
}

void UIStory_TabControl::ClaimReward(const engine::Payload& data)
{
    const auto episode = data.As<const Table_Story_low>();
    // An episode whose reward was already taken sends no request, so watching it again claims
    // nothing.
    if (!episode || !_userData || _userData->CheckRewardedStory(episode->id))
        return;
    GameAnalyticsManager::Instance().StoryID = episode->id;
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_UserStories>(episode->id));
}

void UIStory_TabControl::OnReward(const engine::Payload& data)
{
    // The cast gives null for a packet of another type, which ends the method, as does a packet
    // without response data.
    const auto packet =
        std::dynamic_pointer_cast<Network::Packet_UserStories>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    // The rewards are gathered into one popup instead of one popup each.
    for (const auto& reward : packet->ResponseData()->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
    // Rebuilds the episode items, so that each reward slot and New mark is worked out again from
    // the user model.
    if (UIStory_StoryWindow* story = Story())
        story->ListRefresh();
}
