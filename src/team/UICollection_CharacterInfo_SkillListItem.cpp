/*
 * Fills one entry of the skill list and reports clicks on it. Set stores the skill and rank, then
 * shows the one of three layouts that fits the skill's type; SetSelected changes only the
 * highlight and the position of the entry. A click sends a message with no payload.
 */
#include "team/UICollection_CharacterInfo_SkillListItem.h"

#include <algorithm>

#include "records/Msg_BattleSkill.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"

void UICollection_CharacterInfo_SkillListItem::Set(std::shared_ptr<Data_Skill> skill, int32_t rank)
{
    SkillData = std::move(skill);
    Rank = rank;
    // Everything is hidden first, because an item may be filled again with another type; a null
    // skill, or a type not listed below, leaves it blank.
    kit::Show(Selection, false);
    kit::Show(ActiveSkill, false);
    kit::Show(PassiveSkill, false);
    kit::Show(LeaderSkill, false);
    if (!SkillData)
        return;
    switch (SkillData->Type)
    {
    case Type_Skill::Active:
    case Type_Skill::Awaken:
        kit::Show(ActiveSkill, true);
        // A skill without its card picture shows the bare card.
        if (ActiveCardImage)
            kit::Show(ActiveCardImage, ui_sprite::Apply(*ActiveCardImage, ResourceLoad::GetSkillImage(
                                                                                      SkillData->Image_Card().value_or(""))));
        // A rank of 0 or less gives an empty text: 3 shows "3" and 0 shows nothing.
        if (ActiveRank)
            ActiveRank->SetText(rank > 0 ? std::to_string(rank) : std::string());
        break;
    case Type_Skill::Leader:
        kit::Show(LeaderSkill, true);
        break;
    case Type_Skill::Passive:
        kit::Show(PassiveSkill, true);
        // The icon is shown only if a picture could be applied, as for the card.
        if (PassiveIcon)
            kit::Show(PassiveIcon, ui_sprite::Apply(*PassiveIcon, ResourceLoad::GetSkillImage(
                                                                              SkillData->Image_IconName().value_or(""))));
        break;
    default:
        break;
    }
}

void UICollection_CharacterInfo_SkillListItem::SetSelected(bool selected)
{
    kit::Show(Selection, selected);
    // Writes an absolute position, not an offset, so repeated calls do not add up: y is 15 when
    // selected and 0 otherwise. Window's local x and z become 0 as well.
    if (Window)
        Window->Transform().SetLocalPosition({0.0f, selected ? SelectionY : 0.0f, 0.0f});
}

void UICollection_CharacterInfo_SkillListItem::OnClickImpl()
{
    SendMessage(MessageID::Event_CollectionCharacterInfo_OnClick_Skill);
}
