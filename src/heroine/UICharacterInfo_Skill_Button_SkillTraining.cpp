/*
 * Shows the gold price of the next skill level and sends the training request. Both the user model
 * and the selected skill must have arrived, in either order, before Draw or a click does anything.
 * A click checks materials, then gold, and stops at the first shortage; nothing is deducted here.
 */
#include "heroine/UICharacterInfo_Skill_Button_SkillTraining.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/ID_Item.h"
#include "game/TextManager.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchSkill.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_Button_SkillTraining::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_Button_SkillTraining::OnMessage(MessageID msgID, MessageListener* sender,
                                                           const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (skill_tab::TakeSelection(msgID, data, _userData, _skill))
        Draw();
}

void UICharacterInfo_Skill_Button_SkillTraining::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_Button_SkillTraining::Draw()
{
    if (!_skill || !_userData)
        return;
    // Tested before the next-level cost is read, since there is no next level to price. The button
    // hides itself then, and the activation below brings it back when a skill below the maximum is
    // drawn.
    if (_skill->IsMaxLevel())
    {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    const int32_t gold = _skill->NextLevel_RequiredGold();
    if (UIMaterialString* value = GoldValue.Get())
        value->SetCost(gold, _userData->Gold());
    if (UIMaterialImage* back = GoldButtonBack.Get())
        back->Set(gold, _userData->Gold());
}

void UICharacterInfo_Skill_Button_SkillTraining::OnClickImpl()
{
    if (!_skill || !_userData)
        return;
    const int32_t item = _skill->NextLevel_RequiredItemID();
    const auto lack = [this](int32_t itemID) {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                             kit::FillPlaces(TextManager::Instance().GetText("ui_popup_lackmaterial"),
                                                      {skill_tab::ItemName(itemID)}));
    };
    // Item ID 0 stands for no item and counts as 0 owned, so it passes when the required count is
    // 0 too. Owning exactly the needed amount passes: 3 of 3 goes on, 2 of 3 shows the toast.
    if ((item != 0 ? _userData->GetItemCount(item) : 0) < _skill->NextLevel_RequiredItemCount())
        return lack(item);
    const int32_t kits = _skill->NextLevel_RequiredKitCount();
    // Kits are looked up only when the next level needs at least one.
    if (kits >= 1 && _userData->GetItemCount(ID_Item::Skill_Max_Kit) < kits)
        return lack(ID_Item::Skill_Max_Kit);
    if (_userData->Gold() < _skill->NextLevel_RequiredGold())
        return SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
    auto packet = std::make_shared<Network::Packet_ResearchSkill>(_skill->CharacterID);
    packet->RequestData()->skill_index = _skill->SkillIndex();
    // Cast to the base pointer first, so the payload carries a Packet_Base and not the concrete
    // packet type.
    SendMessageImmediate(MessageID::Request_Net_Packet,
                         engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}
