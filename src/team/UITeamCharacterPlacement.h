#pragma once
// The placement grid on which the four team slots stand.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIBase.h"

class Data_Character;
class UITeamCharacterSlot;
namespace engine
{
class GameObject;
}

/// Stands each slot widget on the grid cell its formation names (`Placement`: columns, each
/// a column of cells), lifts the buttons of slots in the upper half of the grid by up to 30
/// and draws the lowest slot in front. A new formation moves the widgets in 0.2 s and fixes
/// the draw order 0.24 s later, both in game time.
class UITeamCharacterPlacement : public UIBase
{
public:
    static constexpr float MoveDuration = 0.2f;
    static constexpr float SortDelay = 0.24f;
    static constexpr float ButtonLift = 30.0f;

    engine::Ref<engine::GameObject> Placement;
    std::vector<engine::Ref<UITeamCharacterSlot>> SlotList;
    engine::Ref<engine::GameObject> CloseButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnClickClose();

    /// The lift of a cell at height `y` over the grid's range: none in the lower half, and
    /// none when every cell shares one height.
    static float ButtonOffset(float y, float minY, float maxY);
    /// Cell `z` of column `x`; none outside the grid.
    engine::GameObject* CellAt(int32_t x, int32_t z) const;
    void SortSlots();

protected:
    void AddMessageListener() override;

private:
    void MeasureGrid();
    void ShowTeam(const std::shared_ptr<UITeamWindowRecords::TeamInfo>& team);
    void MoveToFormation(const UITeamWindowRecords::FormationInfo& formation);

    std::shared_ptr<UITeamWindowRecords::TeamInfo> _currentTeamInfo;
    std::shared_ptr<Data_Character> _selectedCharacter;
    float _placementMinY = 10000.0f;
    float _placementMaxY = -10000.0f;
    engine::tween::Tween _sortCall;
    std::vector<engine::tween::Tween> _moves;
};
