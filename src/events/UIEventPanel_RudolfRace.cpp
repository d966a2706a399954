#include "events/UIEventPanel_RudolfRace.h"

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
#include "events/EventPanelHelpers.h"
#include "ui/NavigationTabs.h"
#include "ui/kit/Helpers.h"

// Runner --------------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_RudolfRace_OnClick_GetReward);
    AddListener(MessageID::Call_RudolfRace_Win_Animation);
}

void UIEventPanel_RudolfRace_ListItem::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_RudolfRace_OnClick_GetReward)
        InitRudolf();
    else if (msgID == MessageID::Call_RudolfRace_Win_Animation)
    {
        const auto info = data.As<RaceInfo>();
        if (info && RudolfInfo && info->rudolf.id == RudolfInfo->rudolf.id)
            PlayWinAnimation();
    }
}

float UIEventPanel_RudolfRace_ListItem::PositionX() const
{
    return GameObject().Transform().LocalPosition().x;
}

void UIEventPanel_RudolfRace_ListItem::ToStart()
{
    _tween.Kill();
    engine::Transform& transform = GameObject().Transform();
    engine::Vector3 position = transform.LocalPosition();
    position.x = StartPositionX;
    transform.SetLocalPosition(position);
}

void UIEventPanel_RudolfRace_ListItem::SetRun(bool isRun, bool isWin)
{
    if (!Animator)
        return;
    Animator->SetBool("isRun", isRun);
    Animator->SetBool("isWin", isWin);
}

void UIEventPanel_RudolfRace_ListItem::SetRudolf(std::shared_ptr<RaceInfo> data, bool /*isRestart*/)
{
    RudolfInfo = std::move(data);
    ToStart();
    SetRun(false, false);
    if (!RudolfInfo)
        return;
    if (RudolfImg)
        RudolfImg->SetSprite(RudolfInfo->rudolfImg);
    UpdateBettingData(RudolfInfo->bettingDia.cash > 0);
}

void UIEventPanel_RudolfRace_ListItem::UpdateBettingData(bool isbet)
{
    kit::Show(RudolfName, isbet);
}

void UIEventPanel_RudolfRace_ListItem::SetRudolfEventEnd(const std::string& sprite)
{
    SetRun(false, false);
    if (RudolfImg)
        RudolfImg->SetSprite(sprite);
    kit::Show(RudolfName, false);
}

void UIEventPanel_RudolfRace_ListItem::InitRudolf()
{
    ToStart();
    SetRun(false, false);
}

void UIEventPanel_RudolfRace_ListItem::SetAniTime(float time)
{
    ToStart();
    SetRun(true, false);
    AniTime = time;
    DefaltTween();
}

void UIEventPanel_RudolfRace_ListItem::DefaltTween()
{
    // One of linear, sine in, sine out and sine in-out.
    Run(AniTime, engine::Random::Current().Range(1, 5));
}

void UIEventPanel_RudolfRace_ListItem::PlayRudolfAnimation(float time, int32_t type)
{
    ToStart();
    SetRun(true, false);
    Run(time, type);
}

void UIEventPanel_RudolfRace_ListItem::Run(float time, int32_t ease)
{
    // Always from the start, wherever the runner stood.
    ToStart();
    const engine::Ref<UIEventPanel_RudolfRace_ListItem> self(this);
    _tween = engine::tween::LocalMoveX(GameObject().Transform(), EndPositionX, time)
                 .SetEase(engine::tween::EaseFromInt(ease))
                 .OnComplete(
                     [self]
                     {
                         if (auto* runner = self.Get())
                             runner->ArriveEnd();
                     });
}

void UIEventPanel_RudolfRace_ListItem::ArriveEnd()
{
    SetRun(false, false);
    SendMessage(MessageID::Call_RudolfRace_Arrive_End, RudolfInfo);
}

void UIEventPanel_RudolfRace_ListItem::PlayWinAnimation()
{
    if (Animator)
        Animator->SetBool("isWin", true);
    _tween.Kill();
    const engine::Ref<UIEventPanel_RudolfRace_ListItem> self(this);
    engine::Transform* transform = &GameObject().Transform();
    // Linear and snapped to whole units.
    _tween = engine::tween::To([transform] { return transform->LocalPosition().x; },
                               [transform](float x)
                               {
                                   engine::Vector3 p = transform->LocalPosition();
                                   p.x = std::round(x);
                                   transform->SetLocalPosition(p);
                               },
                               CeremonyPosition, 1.0f)
                 .SetTarget(engine::tween::Target(&GameObject()))
                 .SetEase(engine::tween::Ease::Linear)
                 .OnComplete(
                     [self]
                     {
                         if (auto* runner = self.Get())
                             runner->CeremonyEnd();
                     });
}

void UIEventPanel_RudolfRace_ListItem::CeremonyEnd()
{
    if (Animator)
        Animator->SetBool("isWin", false);
    SendMessage(MessageID::Call_RudolfRace_CeremonyEnd);
}

// Rank arrow ----------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_Arrow::InitArrow()
{
    kit::Show(ArrowUp, false);
    kit::Show(ArrowDown, false);
    kit::Show(ArrowBase, false);
}

void UIEventPanel_RudolfRace_Arrow::SetArrow(Arrow arrow)
{
    InitArrow();
    switch (arrow)
    {
    case Arrow::Up: kit::Show(ArrowUp, true); break;
    case Arrow::Down: kit::Show(ArrowDown, true); break;
    case Arrow::Base: kit::Show(ArrowBase, true); break;
    case Arrow::None: break;
    }
}

// Help button ---------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_Popup_Help_Button::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(HelpPopup));
}

// Lose popup ----------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_Result_Lose::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_RudolfRace_Show_LosePopup);
    if (_buttonsBound)
        return;
    _buttonsBound = true;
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
    if (msgID == MessageID::Call_RudolfRace_Show_LosePopup)
        if (auto result = data.As<Msg_RudolfRace_Result>())
            InitRudolfData(std::move(result));
}

void UIEventPanel_RudolfRace_Result_Lose::InitRudolfData(std::shared_ptr<Msg_RudolfRace_Result> result)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_rudolfracelose);
    race_Result = std::move(result);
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

// Seasonal shop button ------------------------------------------------------------------------

void UIEventPanel_ThanksGiving_Button_Shop::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIShop_popup"));
    // Delivered once the popup is up, so it opens on the seasonal list and on no other first.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Popup_Set_Type,
                                                   static_cast<int32_t>(UIShopTradeType::ThanksGiving)));
}
