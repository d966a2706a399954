/*
 * Drives the heroine hint through two entry points that share the heroine id and the same scene
 * objects. SetStageInfo points her out once per stage id, remembered through SaveManager, while
 * CheckRecommendCharacter ignores that memory and works out cover and hand from the team on each
 * call. Both start by hiding the portrait and the cover, so a stage without a needed heroine shows
 * neither.
 */
#include "stage/UICommonSDReadyBattle_RecommendMode.h"

#include <string>

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/kit/Helpers.h"

bool UICommonSDReadyBattle_RecommendMode::SetCharacter(int32_t characterID)
{
    // An id without a table row changes nothing: the portrait and RecommendCharacterID keep their
    // earlier values.
    const auto row = Table_Manager::Instance().GetData<Table_Character>(characterID);
    if (!row)
        return false;
    if (RecommendCharacterSlot)
        RecommendCharacterSlot->Set(row->grade, row->image_key, 0, 0);
    RecommendCharacterID = characterID;
    return true;
}

void UICommonSDReadyBattle_RecommendMode::SetStageInfo(const std::shared_ptr<const Table_Stage>& stageTable,
                                                       std::shared_ptr<Data_User> user)
{
    _userData = std::move(user);
    kit::Show(Fingers, false);
    kit::Show(RecommendCharacter, false);
    kit::Show(StartButtonDim, false);
    if (!stageTable || stageTable->need_character_id < 1)
        return;
    const std::string id = std::to_string(stageTable->id);
    if (SaveManager::ContainsStringListItem(SaveManager::Key::StageRecommendCharacter, id))
        return;
    // Stored before the portrait is looked up, so the stage counts as pointed out even if the
    // heroine has no row.
    SaveManager::AddStringListItem(SaveManager::Key::StageRecommendCharacter, id);
    kit::Show(Fingers, true);
    kit::Show(RecommendCharacter, SetCharacter(stageTable->need_character_id));
}

void UICommonSDReadyBattle_RecommendMode::CheckRecommendCharacter(const std::shared_ptr<const Table_Stage>& stageTable,
                                                                  const std::shared_ptr<Data_User>& user,
                                                                  int32_t curTeamIndex)
{
    kit::Show(StartButtonDim, false);
    kit::Show(RecommendCharacter, false);
    if (!stageTable || stageTable->need_character_id < 1)
        return;
    if (!SetCharacter(stageTable->need_character_id))
        return;
    kit::Show(RecommendCharacter, true);
    const auto stage = user ? user->GetStageData(stageTable->id) : nullptr;
    // A missing user or stage record counts as uncleared, which shows the hand.
    kit::Show(Fingers, !(stage && stage->IsCleared()));
    const auto team = user ? user->GetTeamByIndex(curTeamIndex) : nullptr;
    // A negative slot index means she is absent; a missing team is treated the same and covers the
    // button.
    if (team && team->GetCharacterSlotIndexByID(RecommendCharacterID) >= 0)
    {
        kit::Show(StartButtonDim, false);
        kit::Show(Fingers, false);
    }
    else
        kit::Show(StartButtonDim, true);
}
