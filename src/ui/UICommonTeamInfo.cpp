/*
 * Passes team data on to the character cells by position and shows the formation's icon and level.
 * Every cell access goes through `Slot`, so a bad index or an unset cell is skipped quietly. A
 * formation given by id is resolved to its image name first and then takes the same path as one
 * given by name.
 */
#include "ui/UICommonTeamInfo.h"

#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UISprite.h"

UICommonCharacterSlot* UICommonTeamInfo::Slot(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= InfoSlots.size())
        return nullptr;
    return InfoSlots[static_cast<size_t>(index)].Get();
}

void UICommonTeamInfo::Set(int index, int level, int grade, int awaken, int rebirth, const std::string& resourceKey,
                           int skin, bool leader, int upgrade)
{
    if (UICommonCharacterSlot* slot = Slot(index))
        slot->Set(level, grade, awaken, rebirth, resourceKey, skin, leader, upgrade);
}

void UICommonTeamInfo::SetBlank(int index)
{
    if (UICommonCharacterSlot* slot = Slot(index))
        slot->SetBlank();
}

void UICommonTeamInfo::SetFormationInfo(int formationID, int level)
{
    if (auto row = Table_Manager::Instance().GetData<Table_Formation_Info>(formationID))
        SetFormationInfo(row->image_file, level);
}

void UICommonTeamInfo::SetFormationInfo(const std::string& formationIcon, int level)
{
    if (FormationIcon)
    {
        // An icon that cannot be applied hides the image instead of leaving the previous
        // formation's picture up. The level below is written either way.
        const bool found = ui_sprite::Apply(*FormationIcon, ResourceLoad::GetIcon(formationIcon));
        FormationIcon->GameObject().SetActive(found);
    }
    if (FormationLevel)
        FormationLevel->SetText(GameUtil::ToLevelText(level));
}
