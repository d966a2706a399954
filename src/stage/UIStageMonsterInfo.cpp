/*
 * Shows one enemy in a cell, looked up by id in the enemy table, with the level supplied by the
 * caller. The id is also handed to the skill button.
 */
#include "stage/UIStageMonsterInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

void UIStageMonsterInfo::Set(int32_t id, int32_t level)
{
    const auto row = Table_Manager::Instance().GetData<Table_Enemy>(id);
    // An id without a table row gives an empty name and a hidden portrait, but the level is still
    // written.
    kit::SetText(MonsterName, row ? TextManager::Instance().GetText(row->name) : std::string());
    kit::SetText(MonsterLevel, std::to_string(level));
    if (MonsterImage)
    {
        // A portrait the pack lacks hides the picture rather than drawing an empty box.
        const auto sprite = row ? ResourceLoad::GetCharacterPotraitImage(row->image_key, 0) : nullptr;
        stage_widgets::ApplyOrKeep(*MonsterImage, sprite);
        // Set on every call, so a cell hidden for one monster shows its picture again when reused
        // for another that has a portrait.
        MonsterImage->GameObject().SetActive(sprite != nullptr);
    }
    if (SkillInfoButton)
        SkillInfoButton->SetMonsterID(id);
}
