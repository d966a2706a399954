/*
 * Offers one enhancement material and turns presses, the tutorial call and the automatic choice
 * into requests for pieces. The requests go through Add, which posts Click_EnhanceItem but leaves
 * `_count` alone; the count grows when SelectedEnhanceItem comes back with a number for this
 * ItemID. Redraw then derives the rate and the remaining stock and reports the chosen total, or
 * its withdrawal, to the listeners. It needs the user data, the piece and the item row, and
 * returns early until all three are there.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceItem.h"

#include <algorithm>
#include <string>

#include "core/Msg_CharacterInfoEquipmentSelectionItem.h"
#include "core/Msg_UICharacter_Equipment_AutoEnchant.h"
#include "core/Msg_UICharacter_Equipment_ItemSelected.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFormat.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/EnhancementRate.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"

void UICharacterInfo_Equipment_Button_EnhanceItem::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowMaterial();
}

void UICharacterInfo_Equipment_Button_EnhanceItem::ShowMaterial()
{
    // Redraw comes through here each time, so a row already loaded for this ItemID ends the call.
    // A failed lookup leaves `_row` null and is tried again on the next call.
    if (_row && _row->id == ItemID)
        return;
    _row = Table_Manager::Instance().GetData<Table_Item>(ItemID);
    if (!_row)
        return;
    // An icon whose sprite is missing stays hidden rather than drawn as a blank square.
    if (engine::ui::Image* icon = Icon.Get())
        icon->GameObject().SetActive(ui_sprite::Apply(*icon, ResourceLoad::GetIcon(_row->item_image_name)));
    if (engine::ui::Text* name = ItemName.Get())
        name->SetText(TextManager::Instance().GetText(_row->item_name));
}

void UICharacterInfo_Equipment_Button_EnhanceItem::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_UserData, MessageID::Event_CharacterInfo_Equipment_Click_Equipment,
                         MessageID::Event_CharacterInfo_Equipment_Click_Enhance,
                         MessageID::Event_CharacterInfo_Equipment_Enhance_MaxRate,
                         MessageID::Event_CharacterInfo_Equipment_Enhance_NotMaxRate,
                         MessageID::Event_CharacterInfo_Equipment_SelectedEnhanceItem,
                         MessageID::Event_CharacterInfo_Equipment_EnhanceistItemInim,
                         MessageID::Event_CharacerInfo_Equipment_PressUnlock,
                         MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue, MessageID::Event_EnhanceDirection_Begin,
                         MessageID::Event_EnhanceDirection_End, MessageID::Call_Tutorial_Equipment_SelectionItem,
                         MessageID::Event_CharacterInfo_Equipment_Click_AutoEnchant,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_EnhanceItem::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UICharacterInfo_Equipment_Button_EnhanceItem::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // A null update keeps the data already held. During the enhancement effect new data is stored
    // without a redraw; Event_EnhanceDirection_End draws it.
    if (userData)
        _userData = std::move(userData);
    if (!_effect)
        Redraw();
}

int32_t UICharacterInfo_Equipment_Button_EnhanceItem::Held() const
{
    return _userData ? _userData->GetItemCount(ItemID) : 0;
}

void UICharacterInfo_Equipment_Button_EnhanceItem::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
        {
            _userData = std::move(user);
            Redraw();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            // The choice was made for the former piece, so count and limit are cleared before
            // Redraw, which then withdraws a panel still shown.
            _equipment = std::move(equipment);
            _count = 0;
            _maxRate = false;
            Redraw();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Enhance:
        // There is no Redraw here: the panel and numbers stay until a later one, such as that at
        // Event_EnhanceDirection_End, finds the zero count and sends the withdrawal.
        _count = 0;
        _maxRate = false;
        break;
    case MessageID::Event_CharacterInfo_Equipment_Enhance_MaxRate:
        _maxRate = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_Enhance_NotMaxRate:
        _maxRate = false;
        break;
    case MessageID::Event_CharacterInfo_Equipment_SelectedEnhanceItem:
        if (auto selected = data.As<Msg_UICharacter_Equipment_ItemSelected>(); selected && selected->ItemID == ItemID)
        {
            // GetCount is an increment and may be smaller than the number Add asked for, so the
            // count is raised here and not at the request.
            _count += selected->GetCount;
            Redraw();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_EnhanceistItemInim:
        _count = 0;
        break;
    case MessageID::Event_CharacerInfo_Equipment_PressUnlock:
        _hold.Reset();
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue:
        if (auto record = data.As<InputEnhanceData>())
        {
            // An entry replaces the count instead of adding to it; a record without this ItemID
            // leaves the count as it is.
            if (auto entry = record->_AddEnhance->find(ItemID); entry != record->_AddEnhance->end())
                _count = entry->second;
            Redraw();
        }
        break;
    case MessageID::Event_EnhanceDirection_Begin:
        if (TriggerBtn)
            TriggerBtn->SetActive(false);
        _effect = true;
        break;
    case MessageID::Event_EnhanceDirection_End:
        // In auto mode the button stays hidden after an attempt;
        // Event_CharacterInfo_Equipment_OffAutoModeEnhance brings it back.
        if (TriggerBtn && !_autoMode)
            TriggerBtn->SetActive(true);
        _effect = false;
        Redraw();
        break;
    case MessageID::Call_Tutorial_Equipment_SelectionItem:
        // The call names no material, so the ID check makes only the first material answer, with
        // one piece.
        if (ItemID == EnhanceMaterialIds[0])
            Add(1);
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_AutoEnchant:
        // A choice is addressed by ItemID, and one whose target is already reached is dropped.
        if (auto choice = data.As<Msg_UICharacter_Equipment_AutoEnchant>();
            choice && choice->ItemID == ItemID && choice->targetPer > choice->currentPer)
        {
            float current = choice->currentPer;
            // Takes pieces one by one until the target is reached or the free stock ends. From 20
            // towards 50 at a rate of 12, three pieces give 32, 44 and 56; with only two free, it
            // stops at 44.
            while (current < choice->targetPer && Held() - _count - _pending >= 1)
            {
                ++_pending;
                current += _rate;
            }
            if (_pending > 0)
            {
                const int32_t pieces = _pending;
                // Cleared before Add, whose answer raises `_count`: a leftover would be subtracted
                // from the free stock a second time in the next automatic choice.
                _pending = 0;
                Add(pieces);
            }
            // The shortfall goes to the material with the next ID, starting from the percent
            // reached here, 44 in the example above. This relies on consecutive material IDs; an
            // ID above EnhanceMaterialIds[1] passes nothing on.
            if (current < choice->targetPer && ItemID <= EnhanceMaterialIds[1])
            {
                auto next = std::make_shared<Msg_UICharacter_Equipment_AutoEnchant>();
                next->targetPer = choice->targetPer;
                next->currentPer = current;
                next->ItemID = ItemID + 1;
                SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_AutoEnchant, next);
            }
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        if (TriggerBtn)
            TriggerBtn->SetActive(true);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_EnhanceItem::Redraw()
{
    // The template sets the material after the component woke.
    ShowMaterial();
    if (!_userData || !_equipment || !_row)
        return;
    const auto level = UICharacterInfo_Equipment_EnhanceCalcu::FindRow(_equipment->Level);
    // Without a table row for the piece's level the rate is 0 and its text is empty.
    _rate = level ? enhancement_rate::MaterialRate(_row->value1, level->success_max_cost) : 0.0f;
    if (engine::ui::Text* rate = Rate.Get())
        rate->SetText(level ? engine::ui::FormatNumber(_rate) + "%" : std::string());
    if (UIMaterialString* use = UseCount.Get())
        use->SetMultiCount(_count);
    // Shows what remains after the choice: 12 held with 3 chosen gives 9.
    if (UIMaterialString* count = Count.Get())
        count->Set(Held() - _count);
    if (_count > 0)
    {
        if (CountPanel)
            CountPanel->SetActive(true);
        _panelShown = true;
        auto chosen = std::make_shared<Msg_CharacterInfoEquipmentSelectionItem>();
        chosen->ItemID = ItemID;
        // The full total goes out, not the last increment, and it is repeated on each redraw with
        // a choice, so a listener has to replace its figure and not add to it.
        chosen->Count = _count;
        chosen->Rate = _rate;
        SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_EnchantItem_RoadValue, chosen);
    }
    else if (_panelShown)
    {
        // The flag limits the withdrawal to the first redraw after the count fell to 0. It is
        // cleared before the send, so a redraw set off by that message sends no second one.
        _panelShown = false;
        SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_EnchantItem_AllCancel);
        if (CountPanel)
            CountPanel->SetActive(false);
    }
}

void UICharacterInfo_Equipment_Button_EnhanceItem::Add(int32_t pieces)
{
    // At the maximum rate, or with zero pieces, the hold is reset so that a button kept down stops
    // asking.
    if (pieces == 0 || _maxRate)
    {
        _hold.Reset();
        return;
    }
    const int32_t left = Held() - _count;
    if (left <= 0)
        return;
    auto selected = std::make_shared<Msg_UICharacter_Equipment_ItemSelected>();
    selected->ItemID = ItemID;
    // Count is the number chosen so far, GetCount the number wanted on top of it.
    selected->Count = _count;
    selected->Rate = _rate;
    // Caps the request at what is left: with 10 held and 8 chosen, a step of 5 becomes 2.
    selected->GetCount = std::min(pieces, left);
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_EnhanceItem, selected);
}

void UICharacterInfo_Equipment_Button_EnhanceItem::OnPress()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // A press only starts the hold; the pieces are requested by the release or by Update.
    _hold.Press();
}

void UICharacterInfo_Equipment_Button_EnhanceItem::OnRelease()
{
    if (!_hold.Pressed())
        return;
    if (const int32_t tap = _hold.Release())
        Add(tap);
}

void UICharacterInfo_Equipment_Button_EnhanceItem::Update()
{
    UIButtonBase::Update();
    // A zero step must not reach Add, which takes 0 as the order to reset the hold and would end a
    // press on a frame where no step is due.
    if (const int32_t step = _hold.Update(engine::Time::DeltaTime()))
        Add(step);
}
