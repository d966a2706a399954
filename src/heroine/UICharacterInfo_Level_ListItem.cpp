/*
 * Turns pressing and holding a potion row into steps for the level tab. A press sends one step at
 * once, Update sends more and larger ones while the hold lasts, and the release tells the tab to
 * send the total. The hold also ends when the potions run out, the row is disabled or the
 * application loses focus or quits.
 */
#include "heroine/UICharacterInfo_Level_ListItem.h"

#include <algorithm>

#include "core/Msg_UICharacter_Leveltem_Count.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Item.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

constexpr int32_t TutorialPotionID = 1001;
constexpr int RewardTypeItem = 6;

} // namespace

void UICharacterInfo_Level_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_SetValkyrieData,
                         MessageID::Event_CharacterInfo_MaxLevel, MessageID::Event_TextManager_ChangedLanguage,
                         MessageID::Call_Tutorial_UserPotion})
        AddListener(id);
}

void UICharacterInfo_Level_ListItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _currentValkyrie = std::move(valkyrie);
        break;
    case MessageID::Event_CharacterInfo_MaxLevel:
        // The repeat stops; the release still follows.
        _press = false;
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        if (_info)
            UpdateInfo();
        break;
    case MessageID::Call_Tutorial_UserPotion:
        // Each potion row gets this message, but just the one with the tutorial potion acts. It
        // plays a full tap, with the press before the release, because the release sends what the
        // press has counted.
        if (TutorialDataManager::Instance().IsTutorialPlay && _info && _info->LevelUpItemData &&
            _info->LevelUpItemData->id == TutorialPotionID)
        {
            auto step = std::make_shared<Msg_UICharacter_Leveltem_Count>();
            step->ItemData = _info->LevelUpItemData;
            step->ItemCount = 1;
            SendMessageImmediate(MessageID::Event_CharacterInfo_Level_Press_LevelUp, engine::Payload(step));
            SendMessageImmediate(MessageID::Event_CharacterInfo_Level_Release_LevelUp);
        }
        break;
    default:
        break;
    }
}

void UICharacterInfo_Level_ListItem::UpdateInfo()
{
    auto info = _data.As<Info>();
    if (!info || !info->LevelUpItemData)
        return;
    _info = std::move(info);
    const Table_Item& row = *_info->LevelUpItemData;
    TextManager& texts = TextManager::Instance();
    if (Name)
        Name->SetText(texts.GetText(row.item_name));
    if (Explanation)
        Explanation->SetText(texts.GetText(row.item_explain));
    if (UICommonRewardSlot* slot = ItemSlot.Get())
        slot->Set(RewardTypeItem, row.id, _info->Count, true, true);
    if (_info->Count < 1)
    {
        // The last potion went in the middle of a hold: what was taken is sent now.
        OnRelease();
        // Set after OnRelease, which returns early on a disabled row and would then leave the
        // count unsent and the back key locked.
        _disabled = true;
        kit::Show(Disable, true);
    }
    else
    {
        _disabled = false;
        kit::Show(Disable, false);
    }
}

// Starts a hold with its timers at zero. _CuruseNum is 0 after a release, so the first step takes
// one potion.
void UICharacterInfo_Level_ListItem::OnPress()
{
    if (_disabled)
        return;
    if (_currentValkyrie && _currentValkyrie->IsMaxLevel())
    {
        OnClickAudio();
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_maxlevel_notice"));
        return;
    }
    _press = true;
    _useIntervalCheck = 0.0f;
    _checkTime = 0.0f;
    _accCount = 0;
    _CuruseNum += 1;
    OnClickAudio();
    UpdateCount();
    // The back key stays locked until OnRelease unlocks it, so each way out of a hold has to pass
    // through there.
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceLock);
}

void UICharacterInfo_Level_ListItem::UpdateCount()
{
    if (_disabled || !_info)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_use_exp_potion);
    auto step = std::make_shared<Msg_UICharacter_Leveltem_Count>();
    step->ItemData = _info->LevelUpItemData;
    step->ItemCount = _CuruseNum;
    // At once, not for the next frame: a quick tap's release comes in the next frame's input,
    // before a posted step would arrive, and would find nothing to send.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Level_Press_LevelUp, engine::Payload(step));
}

void UICharacterInfo_Level_ListItem::OnRelease()
{
    if (_disabled)
        return;
    _press = false;
    // Zero marks the hold as ended, which keeps ReleaseIfHeld from releasing it again.
    _CuruseNum = 0;
    SendMessageImmediate(MessageID::Event_CharacterInfo_Level_Release_LevelUp);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceUnlock);
}

// Repeats the step while the row is held. _accCount grows by one per _pressAccTime, and nothing
// repeats until it reaches 1, so a short tap stays a single step. After that a step goes out
// whenever more than 0.2 seconds have passed since the last.
void UICharacterInfo_Level_ListItem::Update()
{
    UIListItemBase::Update();
    if (!_press)
        return;
    const float dt = engine::Time::DeltaTime();
    _useIntervalCheck += dt;
    _checkTime += dt;
    if (_checkTime >= _pressAccTime)
    {
        _checkTime = 0.0f;
        _accCount += 1;
    }
    if (_accCount >= 1 && _useIntervalCheck > 0.2f)
    {
        _useIntervalCheck = 0.0f;
        // Keeps the index inside the step table: with a maximum of 3, a count of 4 becomes 3 and
        // reads entry 2, the largest stage.
        _accCount = std::min(_accCount, _maxAccCount);
        _CuruseNum = _useNum[static_cast<size_t>(std::min(_accCount, _maxAccCount) - 1)];
        UpdateCount();
    }
}

// Tests _CuruseNum rather than _press, because reaching the maximum level clears _press while the
// potions taken are still unsent and the back key is still locked.
void UICharacterInfo_Level_ListItem::ReleaseIfHeld()
{
    if (!_disabled && _CuruseNum > 0)
        OnRelease();
}

// A row disabled in the middle of a hold may get no release input, so the hold is ended here.
void UICharacterInfo_Level_ListItem::OnDisable()
{
    UIListItemBase::OnDisable();
    ReleaseIfHeld();
}

void UICharacterInfo_Level_ListItem::OnApplicationFocus(bool hasFocus)
{
    UIListItemBase::OnApplicationFocus(hasFocus);
    // Just the loss of focus ends a hold; gaining it changes nothing.
    if (!hasFocus)
        ReleaseIfHeld();
}

void UICharacterInfo_Level_ListItem::OnApplicationQuit()
{
    UIListItemBase::OnApplicationQuit();
    // The last chance to send potions that were counted but not yet requested.
    ReleaseIfHeld();
}
