#pragma once
// The ready panel's recommended-heroine companion and its selection buttons.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UICommonSDReadyBattle_RecommendMode_Button_Selection.h"

namespace engine
{
class GameObject;
}

class Table_Stage;
class UICommonCharacterSlot;

/// Points out the heroine a stage asks for (its `need_character_id`): her portrait, a hand
/// over the team's slots, and a cover over the start button while the team lacks her. It sits
/// on the ready panel's scene object; the panel saves the team when a selection button picks
/// the slot she goes into.
class UICommonSDReadyBattle_RecommendMode : public UIBase
{
public:
    engine::Ref<engine::GameObject> Fingers, RecommendCharacter, StartButtonDim;
    engine::Ref<UICommonCharacterSlot> RecommendCharacterSlot;
    int32_t RecommendCharacterID = 0;

    /// Shows the recommendation the first time a stage asking for a heroine is shown; the
    /// stage id is remembered so it is pointed out once.
    void SetStageInfo(const std::shared_ptr<const Table_Stage>& stageTable, std::shared_ptr<Data_User> user);
    /// Shows the needed heroine and, while the team at `curTeamIndex` lacks her, covers the
    /// start button.
    void CheckRecommendCharacter(const std::shared_ptr<const Table_Stage>& stageTable,
                                 const std::shared_ptr<Data_User>& user, int32_t curTeamIndex);
    int32_t GetNeedCharacterID() const { return RecommendCharacterID; }

private:
    /// Fills the portrait and the id from the heroine's row; false when she has none.
    bool SetCharacter(int32_t characterID);
};
