/*
 * Fills the lose popup from the race result that arrives with Call_RudolfRace_Show_LosePopup, and
 * turns taps on its two buttons into messages. AddMessageListener registers for that message and
 * binds the buttons, OnMessage unpacks the result, and InitRudolfData stores it and fills the
 * picture and the texts. The button handlers do not read the stored result; they only send
 * messages on.
 */
#include "events/UIEventPanel_RudolfRace_Result_Lose.h"

#include <cmath>

#include "game/Audio.h"
#include "game/TextManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/RudolfRaceInfo.h"
#include "events/EventPanelHelpers.h"
#include "ui/NavigationTabs.h"
#include "ui/kit/Helpers.h"

// Lose popup ----------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_Result_Lose::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_RudolfRace_Show_LosePopup);
    // The message registration runs on each call, the button binding on the first only. Callbacks
    // bound twice would make one tap send its messages twice.
    if (_buttonsBound)
        return;
    _buttonsBound = true;
    // The callbacks keep a Ref and test it at each tap instead of relying on a bare this.
    const engine::Ref<UIEventPanel_RudolfRace_Result_Lose> self(this);
    if (YesButton)
        YesButton->OnClick().AddListener(
            [self]
            {
                if (auto* popup = self.Get())
                    popup->OnClickYesButton();
            });
    if (Review)
        Review->OnClick().AddListener(
            [self]
            {
                if (auto* popup = self.Get())
                    popup->OnClickReviewButton();
            });
}

void UIEventPanel_RudolfRace_Result_Lose::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A payload of another type gives null and is dropped here, which matters because
    // InitRudolfData dereferences the result without a test.
    if (msgID == MessageID::Call_RudolfRace_Show_LosePopup)
        if (auto result = data.As<Msg_RudolfRace_Result>())
            InitRudolfData(std::move(result));
}

void UIEventPanel_RudolfRace_Result_Lose::InitRudolfData(std::shared_ptr<Msg_RudolfRace_Result> result)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_rudolfracelose);
    race_Result = std::move(result);
    // A result without betting info gives id 0.
    SavedID = race_Result->BettingInfo ? race_Result->BettingInfo->race_id : 0;
    if (RudolfImage)
        RudolfImage->SetSprite(race_Result->RudolfImg);
    auto& texts = TextManager::Instance();
    kit::SetText(LoseText, texts.GetText("ui_race_result_lose"));
    kit::SetText(LoseGuideText, texts.GetText("ui_race_result_win"));
    SendMessage(MessageID::Call_RudolfRace_Info_AllDim);
}

void UIEventPanel_RudolfRace_Result_Lose::OnClickYesButton()
{
    SendMessage(MessageID::Call_RudolfRace_BeforeReward);
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
}

void UIEventPanel_RudolfRace_Result_Lose::OnClickReviewButton()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Evnet_RudolfRace_OnClick_StartRace);
}
