/*
 * Shows what the selected skill's next level needs beside what the user owns. A selection message
 * or a user data update leads to a full redraw, which needs both the skill and the user data and
 * hides everything while one is absent.
 */
#include "heroine/UICharacterInfo_Skill_NeedMaterial.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/ID_Item.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_NeedMaterial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_NeedMaterial::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The helper gets both members to work on and its result tells whether a redraw is due.
    if (skill_tab::TakeSelection(msgID, data, _userData, _skill))
        Draw();
}

void UICharacterInfo_Skill_NeedMaterial::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_NeedMaterial::Draw()
{
    kit::Show(Ready, false);
    kit::Show(MaxLevel, false);
    if (!_skill || !_userData)
        return;
    const bool max = _skill->IsMaxLevel();
    kit::Show(MaxLevel, max);
    kit::Show(Ready, !max);
    const int32_t item = _skill->NextLevel_RequiredItemID();
    // A skill without a level cost leaves the icon as it was.
    if (_skill->HasLevelCost())
        skill_tab::ShowItem(NeedMaterial1_Icon, item);
    // Item 0 means no item, so its owned count is given as 0 without asking the user data.
    skill_tab::ShowCount(NeedMaterial1_Amount, _skill->NextLevel_RequiredItemCount(),
                         item != 0 ? _userData->GetItemCount(item) : 0);
    const int32_t kits = _skill->NextLevel_RequiredKitCount();
    // The kit row appears only when kits are needed: 0 hides the window and skips its icon and
    // amount, 2 shows it.
    kit::Show(NeedMaterial2Window, kits >= 1);
    if (kits >= 1)
    {
        skill_tab::ShowItem(NeedMaterial2_Icon, ID_Item::Skill_Max_Kit);
        skill_tab::ShowCount(NeedMaterial2_Amount, kits, _userData->GetItemCount(ID_Item::Skill_Max_Kit));
    }
}
