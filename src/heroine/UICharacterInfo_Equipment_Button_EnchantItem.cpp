/*
 * Lets the player pick enchant scrolls of one item, a piece at a time, and shows how many remain
 * and what rate each gives. Presses and the frame update feed a hold, which decides when AddOne
 * sends a request. The request doesn't alter the choice held here; that moves only through Follow,
 * as messages come in, and the kind of change it returns selects what is redrawn.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnchantItem.h"

#include "core/Msg_CharacterInfoEquipmentSelectionItem.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Audio.h"
#include "heroine/EnchantWidgetsParts.h"
#include "model/Data_User.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using enchant_widgets::ShowIcon;

using M = MessageID;

using SelectionItem = Msg_CharacterInfoEquipmentSelectionItem;

} // namespace

void UICharacterInfo_Equipment_Button_EnchantItem::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowScroll();
    kit::Show(Disable, true);
}

void UICharacterInfo_Equipment_Button_EnchantItem::ShowScroll()
{
    // A row already loaded for this ItemID is kept, so frequent redraws skip the table lookup; a
    // changed ItemID loads again.
    if (_row && _row->id == ItemID)
        return;
    _row = Table_Manager::Instance().GetData<Table_Item>(ItemID);
    if (_row)
        ShowIcon(Icon.Get(), _row->item_image_name);
}

void UICharacterInfo_Equipment_Button_EnchantItem::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
    AddListener(M::Event_CharacterInfo_Equipment_Enchant_MaxRate);
}

void UICharacterInfo_Equipment_Button_EnchantItem::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Null is accepted here and clears the model, after which Held gives 0; UpdateUserData ignores
    // null and keeps the old one.
    _userData = std::move(userData);
    RedrawRate();
}

void UICharacterInfo_Equipment_Button_EnchantItem::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (userData)
        _userData = std::move(userData);
    RedrawRate();
}

int32_t UICharacterInfo_Equipment_Button_EnchantItem::Held() const
{
    return _userData ? _userData->GetItemCount(ItemID) : 0;
}

void UICharacterInfo_Equipment_Button_EnchantItem::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_Equipment_Enchant_MaxRate)
    {
        // Stops further adding until a new row, a cancel or an apply clears it.
        _maxRate = true;
        return;
    }
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Piece:
        RedrawDisable();
        break;
    case EnchantChoice::Change::Row:
        _maxRate = false;
        RedrawDisable();
        RedrawRate();
        break;
    case EnchantChoice::Change::Cancel:
        _maxRate = false;
        RedrawRate();
        break;
    case EnchantChoice::Change::Apply:
        _maxRate = false;
        break;
    case EnchantChoice::Change::Scroll:
        RedrawRate();
        break;
    case EnchantChoice::Change::Shown:
        // After the result the piece may carry the picked row; the counts follow the reply.
        RedrawDisable();
        RedrawRate();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_EnchantItem::RedrawDisable()
{
    // Adding needs a piece and a picked row the piece doesn't already carry. Once blocked, a hold
    // in progress is reset too, or it would go on adding scrolls.
    const bool blocked = !_choice.equipment || !_choice.selected || _choice.Carried();
    kit::Show(Disable, blocked);
    SetButtonEnable(!blocked);
    if (blocked)
        _hold.Reset();
}

void UICharacterInfo_Equipment_Button_EnchantItem::RedrawRate()
{
    ShowScroll();
    // Cleared before the early return below, so the rate of an earlier row doesn't stay on show
    // when nothing is picked.
    _rate = 0.0f;
    if (engine::ui::Text* rate = Rate.Get())
        rate->SetText({});
    // Shows what is left after the choice: 5 held with 2 chosen gives 3.
    if (_userData)
        if (UIMaterialString* count = Count.Get())
            count->Set(Held() - Chosen());
    if (!_choice.selected || !_row)
        return;
    _rate = enchant_rules::ScrollRate(_row->value1, *_choice.selected);
    if (engine::ui::Text* rate = Rate.Get())
        rate->SetText(enchant_rules::ScrollRateText(_rate));
}

void UICharacterInfo_Equipment_Button_EnchantItem::AddOne()
{
    // With 3 held and 3 chosen nothing is left, so no request goes out.
    if (_maxRate || Held() - Chosen() <= 0)
        return;
    auto item = std::make_shared<SelectionItem>();
    item->ItemID = ItemID;
    // A new total, not a step: with 2 chosen the request says 3.
    item->Count = Chosen() + 1;
    item->Rate = _rate;
    SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_EnchantItem, item);
}

void UICharacterInfo_Equipment_Button_EnchantItem::OnPress()
{
    if (Disable && Disable->ActiveSelf())
        return;
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    _hold.Press();
}

void UICharacterInfo_Equipment_Button_EnchantItem::OnRelease()
{
    if (!_hold.Pressed())
        return;
    // The amount counts only as yes or no, so a release adds one scroll at most.
    if (_hold.Release() > 0)
        AddOne();
}

void UICharacterInfo_Equipment_Button_EnchantItem::Update()
{
    UIButtonBase::Update();
    // Held past the first delay, one scroll at each interval whatever the hold's step size.
    if (_hold.Update(engine::Time::DeltaTime()) > 0)
        AddOne();
}
