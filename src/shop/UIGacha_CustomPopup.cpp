/*
 * Turns a banner id into a list of its groups, then lets the heroine detail window browse that
 * list and pick from it. Fill builds `_checkGroups`; OpenDetail and StepGroup search it and keep
 * `_currentGroupID` and `_selectionGroupTable` in step, and a pick sends whatever the latter
 * holds. Closing takes two steps: the server's answer pops the detail and sets
 * `_selectionCharacter`, and the detail's hidden event then pops the picker. Fill has to run
 * before the other two, as they know no groups but the ones it stored.
 */
#include "shop/UIGacha_CustomPopup.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "shop/GachaShared.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_GachaCustomGroup.h"
#include "shop/UIGachaReward_Slot.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;

// The result is empty when the character table has no row for the group's heroine, so callers test
// it before use.
std::shared_ptr<const Table_Character> HeroRow(const Table_Gacha_custom_group& group)
{
    return Table_Manager::Instance().GetData<Table_Character>(group.tavrin1_id);
}
} // namespace

void UIGacha_CustomPopup::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIGacha_CustomPopup::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id :
         {M::Event_Gacha_SelectionCustomGachaID, M::Event_Gacha_OnClick_CustomCharacterGroup,
          M::Event_CollectionCharacterInfo_NextCharacter, M::Event_CollectionCharacterInfo_PrevCharacter,
          M::Event_Gacha_OnClick_Character, M::Response_Net_Packet, M::Event_UI_Hidden})
        AddListener(id);
}

void UIGacha_CustomPopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Null when the message carries something other than an int32_t; the two cases that need a
    // number then do nothing.
    const int32_t* value = data.As<int32_t>();
    switch (msgID)
    {
    case M::Event_Gacha_SelectionCustomGachaID:
        if (value)
            Fill(*value);
        break;
    case M::Event_Gacha_OnClick_CustomCharacterGroup:
        if (value)
            OpenDetail(*value);
        break;
    case M::Event_CollectionCharacterInfo_NextCharacter:
        StepGroup(1);
        break;
    case M::Event_CollectionCharacterInfo_PrevCharacter:
        StepGroup(-1);
        break;
    // The pick confirmed in the detail window. With a group selected only the request goes out and
    // both windows stay open until the answer arrives; without one there is nothing to wait for,
    // so two pops are sent at once.
    case M::Event_Gacha_OnClick_Character:
        if (_selectionGroupTable)
        {
            auto packet = std::make_shared<Network::Packet_GachaCustomGroup>(_selectionGroupTable->id);
            if (auto request = packet->RequestData())
                request->custom_group = _selectionGroupTable->group;
            SendMessage(M::Request_Net_Packet,
                        engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
        }
        else
        {
            SendMessage(M::Call_UI_Pop);
            SendMessage(M::Call_UI_Pop);
        }
        break;
    case M::Response_Net_Packet:
        if (data.As<Network::Packet_GachaCustomGroup>())
        {
            // The flag is raised before the pop, so that it is already set when the detail's
            // hidden event arrives.
            _selectionCharacter = true;
            SendMessage(M::Call_UI_Pop);
        }
        break;
    // The flag tells a confirmed pick from a detail window that was simply closed: in the second
    // case it is false and the picker stays open for another choice.
    case M::Event_UI_Hidden:
        if (const std::string* name = data.As<std::string>();
            name && *name == DetailWindow && _selectionCharacter)
        {
            _selectionCharacter = false;
            SendMessage(M::Call_UI_Pop);
        }
        break;
    default:
        break;
    }
}

void UIGacha_CustomPopup::Fill(int32_t bannerID)
{
    _customGachaID = bannerID;
    _checkGroups.clear();
    for (const auto& button : Characters)
        if (auto* b = button.Get())
            b->GameObject().SetActive(false);
    size_t used = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Gacha_custom_group>())
    {
        if (row->id != bannerID)
            continue;
        // Groups beyond the number of buttons are left out of `_checkGroups` too, so stepping
        // cannot reach them either. With 4 buttons and 6 groups, the last 2 are not offered.
        if (used >= Characters.size())
            break;
        if (auto hero = HeroRow(*row))
            if (auto* button = Characters[used].Get())
            {
                button->GameObject().SetActive(true);
                button->Set(row->group, hero, false);
            }
        // A group whose heroine has no row gets no button but stays reachable by stepping.
        ++used;
        _checkGroups.push_back(row);
    }
}

// Prefers the player's own copy of the heroine; otherwise it builds a new one from her table row,
// so that the detail can also show a heroine who is not owned. Null is left only for one who is
// neither owned nor in the table.
std::shared_ptr<Data_Character_Valkyrie>
UIGacha_CustomPopup::HeroineOf(const Table_Gacha_custom_group& group) const
{
    if (_userData)
        if (auto owned = _userData->GetValkyrie(group.tavrin1_id))
            return owned;
    auto row = HeroRow(group);
    return row ? std::make_shared<Data_Character_Valkyrie>(row) : nullptr;
}

void UIGacha_CustomPopup::OpenDetail(int32_t group)
{
    _currentGroupID = group;
    _selectionGroupTable = nullptr;
    for (const auto& row : _checkGroups)
        if (row->group == group)
        {
            _selectionGroupTable = row;
            break;
        }
    if (!_selectionGroupTable || !HeroRow(*_selectionGroupTable))
        return;
    // The window is pushed first, and its contents follow as messages to be delivered after the
    // push. HeroineOf cannot give null here, because the heroine's row was checked just above.
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string(DetailWindow));
    SendMessageImmediate(M::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(
                                                          M::Call_CollectionCharacterInfo_SetValkyrieData,
                                                          engine::Payload(HeroineOf(*_selectionGroupTable))));
    // The size of the list goes along with the pick mode message, counting groups without a
    // heroine row as well.
    SendMessageImmediate(
        M::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(M::Call_CollectionCharacterInfo_CustomGacha,
                                           engine::Payload(static_cast<int32_t>(_checkGroups.size()))));
}

void UIGacha_CustomPopup::StepGroup(int delta)
{
    if (_checkGroups.empty())
        return;
    const int count = static_cast<int>(_checkGroups.size());
    int position = 0;
    for (int i = 0; i < count; ++i)
        if (_checkGroups[static_cast<size_t>(i)]->group == _currentGroupID)
        {
            position = i;
            break;
        }
    // A group whose heroine has no row is counted but stepped over, so the detail always
    // shows the group that a pick would send.
    for (int tries = 0; tries < count; ++tries)
    {
        // Adding `count` before the second remainder keeps the position in range, since C++ gives
        // a negative remainder for a negative number: from 0 with delta -1 and 3 groups, (-1 + 3)
        // % 3 is 2, the last group.
        position = ((position + delta) % count + count) % count;
        if (HeroRow(*_checkGroups[static_cast<size_t>(position)]))
            break;
    }
    _currentGroupID = _checkGroups[static_cast<size_t>(position)]->group;
    for (const auto& row : _checkGroups)
        if (row->group == _currentGroupID)
        {
            _selectionGroupTable = row;
            break;
        }
    // If no group has a heroine row, the loop above makes a full round and ends where it began;
    // this test then keeps the detail as it is.
    if (HeroRow(*_selectionGroupTable))
        SendMessage(M::Call_CollectionCharacterInfo_SetValkyrieData,
                    engine::Payload(HeroineOf(*_selectionGroupTable)));
}
