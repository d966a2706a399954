/*
 * Holds the two pages of the reward popup and the lists that fill them. The page objects are
 * switched on and off, while the list components are told to load, so the two kinds of reference
 * are separate.
 */
#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
} // namespace engine

class UIEventPanel_Bingo_Popup_AllReward;
class UIEventPanel_Bingo_Popup_BasicReward;

/// "UIEventPanel_event_Bingo_popup_ZR": the box reward page and the all-bingo page.
class UIEventPanel_Bingo_Popup : public UIBase
{
public:
    engine::Ref<engine::GameObject> BasicReward;
    engine::Ref<engine::GameObject> AllReward;
    engine::Ref<UIEventPanel_Bingo_Popup_BasicReward> BasicRewardList;
    engine::Ref<UIEventPanel_Bingo_Popup_AllReward> AllRewardList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    // Takes the id of the received message as the page choice.
    void SetPopup(MessageID messageId);
    void InitBasicReward();
    void InitAllReward();

protected:
    void AddMessageListener() override;
};
