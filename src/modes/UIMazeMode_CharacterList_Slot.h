#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/view/panels/UIBattleModePanels.h"
#include "core/EnumName.h"
#include "engine/Ref.h"
#include "model/Data_Maze.h"
#include "modes/UIMazeMode.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One heroine of the maze list: portrait, level, power, name, grade, faction, awakening,
/// rebirth stars, the team number of a living placed heroine, and the dim cover of the dead.
/// The maze battle's survivor panel shows the team with the same slot.
class UIMazeMode_CharacterList_Slot : public UIListItemBase, public UIBattleMazeSurvivalSlot
{
public:
    struct SlotInfo
    {
        std::shared_ptr<UIMazeMode::MazeValkyrieInfo> valkyrie;
        std::shared_ptr<Data_Maze::Valkyrie> _valkrie; // the maze state record; not read by the lobby
    };

    engine::Ref<engine::GameObject> Panel, Dim, TeamNumber, Selected, DetailButton, Rebirth;
    engine::Ref<engine::ui::Image> Portrait, GradeMark, GradeFrame, Affiliation, Awaken;
    engine::Ref<engine::ui::Text> Level, Power, Name, TeamNumberText, SlotNumber;
    std::vector<std::string> GradeMarks, GradeFrames, AwakenMarks;

    /// Shows a heroine as the list has her.
    void SetItemInfo(const SlotInfo& info);
    /// Only the slot number `index` + 1.
    void SetEmpty(int32_t index);
    void ShowTeamSlot(int32_t index, bool dead, std::shared_ptr<Data_Character_Valkyrie> valkyrie) override;
    void ShowEmptyTeamSlot(int32_t index) override { SetEmpty(index); }
    void ShowDetailButton(bool show);
    const std::shared_ptr<UIMazeMode::MazeValkyrieInfo>& Info() const { return _info; }

protected:
    void AwakeImpl() override;
    void UpdateInfo() override;
    void ResetImpl() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<UIMazeMode::MazeValkyrieInfo> _info;
};
