#pragma once
// The story chapter screen "UIStory": its tabs, its two windows and the episode start.

#include <array>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
class UIStory_List_Chapter;
class UIStory_StoryWindow;

/// The screen: the chapter window (the chapter list of the current tab) and the story
/// window (the open chapter's header and episodes) alternate, each change waiting
/// `_fadeChangeTime` of game time after a chapter is picked, a tab changes on the chapter
/// window, or a tab is pressed while a chapter is open (which goes back to the chapters).
/// It starts scenario episodes in the viewer and battle episodes in the battle scene, and
/// claims an episode's reward when its scenario first ends.
class UIStory_TabControl : public UIBase
{
public:
    using StoryFilter = UIStoryFilter;
    static constexpr float OffsetChangeTime = 0.0f;
    static constexpr float MusicFade = 0.2f;

    /// The on and off looks of the tabs, by filter.
    std::array<engine::Ref<engine::GameObject>, 4> TabsOn;
    std::array<engine::Ref<engine::GameObject>, 4> TabsOff;
    engine::Ref<engine::GameObject> ChapterWindow;
    engine::Ref<engine::GameObject> StoryWindow;
    engine::Ref<UIStory_List_Chapter> ListChapter;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetButtonStatus(StoryFilter filter);

    /// A template setting: how long a window change waits.
    void SetFadeChangeTime(float seconds) { _fadeChangeTime = seconds; }
    StoryFilter CurFilter() const { return _curFilter; }
    bool IsChanging() const { return isSelect || isClose || isChange; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    UIStory_StoryWindow* Story() const;
    void FilterChange(StoryFilter filter);
    void StartEpisode(const engine::Payload& data);
    void ClaimReward(const engine::Payload& data);
    void OnReward(const engine::Payload& data);

    float _fadeChangeTime = 0.0f;
    float _timeAcc = 0.0f;
    bool isClose = false;
    bool isChange = false;
    bool isSelect = false;
    StoryFilter _curFilter = StoryFilter::Main;
};
