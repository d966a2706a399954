/*
 * Drives the upgrade popup's confirm button. Each set-up message stores the skill and works out
 * the dimming from the user's items, kits and gold; a click turns the stored skill into a training
 * request. User data is requested right after subscribing, since the cost check needs it.
 */
#include "heroine/UICharacterInfo_Skill_Popup_UpgradeButton.h"

#include <cstdint>

#include "core/ID_Item.h"
#include "engine/GameObject.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "heroine/UISkillUpgradeParts.h"
#include "model/Data_Skill.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchSkill.h"
#include "ui/kit/Helpers.h"

namespace
{

using skill_upgrade::Trainable;

void Request(MessageListener& sender, const Data_Skill& skill)
{
    auto packet = std::make_shared<Network::Packet_ResearchSkill>(skill.CharacterID);
    packet->RequestData()->skill_index = skill.SkillIndex();
    // The payload is made from a base packet pointer, as payloads are read back by type: the popup
    // reads its reply as `Packet_Base` too.
    sender.SendMessageImmediate(MessageID::Request_Net_Packet,
                                engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

} // namespace

void UICharacterInfo_Skill_Popup_UpgradeButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
    // Subscribed first, so that the answer reaches it.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void UICharacterInfo_Skill_Popup_UpgradeButton::OnMessage(MessageID msgID, MessageListener* sender,
                                                          const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CharacterInfo_Skill_SetUpgradePopup)
        return;
    const auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    _skill = skill;
    // Cleared first so that dimming from the previous skill does not carry over when a check below
    // returns early.
    kit::Show(Dim, false);
    if (skill->IsMaxLevel())
    {
        kit::Show(Dim, true);
        return;
    }
    if (!Trainable(*skill) || !skill->HasLevelCost() || !_userData)
        return;
    const int32_t kits = skill->NextLevel_RequiredKitCount();
    // All three parts must be covered, and an equal amount is enough. Needing 10 items, 0 kits and
    // 500 gold, a user with 10 items and 500 gold passes whatever the kit count; with 499 gold the
    // button is dimmed.
    const bool enough = _userData->GetItemCount(skill->NextLevel_RequiredItemID()) >= skill->NextLevel_RequiredItemCount() &&
                        (kits <= 0 || _userData->GetItemCount(ID_Item::Skill_Max_Kit) >= kits) &&
                        _userData->Gold() >= skill->NextLevel_RequiredGold();
    kit::Show(Dim, !enough);
}

void UICharacterInfo_Skill_Popup_UpgradeButton::OnClickImpl()
{
    if (_skill)
        Request(*this, *_skill);
}
