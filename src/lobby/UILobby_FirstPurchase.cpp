#include "lobby/UILobby_FirstPurchase.h"

#include "core/SaveManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "shop/InducementPurchaseChecker.h"
#include "ui/kit/Helpers.h"

void UILobby_FirstPurchase::AddMessageListener()
{
    UIBase::AddMessageListener();
    engine::Ref<UILobby_FirstPurchase> self(this);
    if (Button_First)
        Button_First->OnClick().AddListener([self] {
            if (!self)
                return;
            self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
            if (self->_info)
                self->_info->ShowAfterPopup();
        });
}

void UILobby_FirstPurchase::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    CheckInducement();
}

void UILobby_FirstPurchase::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    CheckInducement();
}

void UILobby_FirstPurchase::SetOn(bool on)
{
    if (FirstButton)
        FirstButton->SetActive(on);
}

void UILobby_FirstPurchase::CheckInducement()
{
    const int32_t id = SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0);
    if (id == 0)
    {
        _leftTime = 0;
        SetOn(false);
        return;
    }
    _info = std::make_shared<InducementPurchaseChecker>(_userData, id);
    if (_info->IsAfterPopupViewAble())
    {
        _leftTime = InducementPurchaseChecker::LeftSeconds();
        _deltaTime = 0.0f;
        if (TMP_Time)
            TMP_Time->SetText(GameUtil::ToTimeString_Type3(_leftTime));
        SetOn(true);
        return;
    }
    InducementPurchaseChecker::InitSaveData();
    _leftTime = 0;
    SetOn(false);
}

void UILobby_FirstPurchase::Update()
{
    UIBase::Update();
    if (!FirstButton || !FirstButton->ActiveSelf())
        return;
    if (_leftTime < 1)
    {
        if (TMP_Time)
            TMP_Time->SetText(GameUtil::ToTimeString_Type3(_leftTime));
        SetOn(false);
        return;
    }
    _deltaTime += engine::Time::UnscaledDeltaTime();
    if (_deltaTime < 1.0f)
        return;
    _deltaTime = 0.0f;
    --_leftTime;
    if (_leftTime > 0)
    {
        if (TMP_Time)
            TMP_Time->SetText(GameUtil::ToTimeString_Type3(_leftTime));
    }
    else
        SetOn(false);
}
