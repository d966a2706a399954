/*
 * Reacts to the tab change message by hiding the tab containers, showing the one asked for and
 * building its content if this is the first visit. The set of built tabs outlives each switch, so
 * going back to a tab only shows its container again.
 */
#include "workshop/UIRecruitTap.h"

#include <string>

#include "engine/GameObject.h"
#include "model/GameUtil_Rules.h"
#include "workshop/UIWorkshopTapHost.h"

void UIRecruitTapHost::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Recruit_ChangeTap);
}

void UIRecruitTapHost::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Recruit_ChangeTap)
        return;
    if (const auto* tap = data.As<Tap>())
        ChangeTap(*tap);
}

void UIRecruitTapHost::ChangeTap(Tap tap)
{
    // Asking for the open tab does nothing, so its help index and title aren't sent again.
    if (tap == _currentTap)
        return;
    // Tab 1 maps to index 0. A value outside the list gives no window, and the loop below still
    // hides them all.
    const int index = static_cast<int>(tap) - 1;
    engine::GameObject* window =
        index >= 0 && index < static_cast<int>(TapWindowList.size()) ? TapWindowList[static_cast<size_t>(index)].Get()
                                                                     : nullptr;
    for (const auto& w : TapWindowList)
        if (w)
            w->SetActive(false);
    if (window != nullptr)
        window->SetActive(true);
    if (!_checkTapWindow.contains(tap) && (tap == Tap::CraftTokens || tap == Tap::DismantleToken))
    {
        workshop_tabs::BuildTapContent(window, tap == Tap::CraftTokens ? TapWindow1Name : TapWindow2Name, _userData,
                                       this);
        _checkTapWindow.insert(tap);
    }
    // Set after the build, so CurrentTap still names the former tab while the content is being
    // made.
    _currentTap = tap;
    if (tap == Tap::CraftTokens)
    {
        SendMessage(MessageID::Call_Help_Index_Change, 30);
        SendMessage(MessageID::Call_WindowBackButton_ChangeTextKey, std::string("ui_recruit"));
    }
    else if (tap == Tap::DismantleToken)
    {
        GameUtil_Rules::CheckAndGoTutorial(4);
        SendMessage(MessageID::Call_Help_Index_Change, 31);
        SendMessage(MessageID::Call_WindowBackButton_ChangeTextKey, std::string("ui_fragment_decomposition"));
    }
}
