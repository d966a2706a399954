#pragma once
// Cycles the picker's order: world and difficulty, each ascending then descending.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "stage/UIFastMission_List.h"

class Data_Character_Monster;
class Data_Stage;
class UICommonSDReadyBattle;

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Image;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

/// Cycles the picker's order: world and difficulty, each ascending then descending.
class UIFastMission_Button_DifficultyOrder : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> SortText;
    engine::Ref<engine::GameObject> Arrow;

    UIFastMission_List::SortType CurrentSort() const { return _sortType; }

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    void UpdateLabel();

    UIFastMission_List::SortType _sortType = UIFastMission_List::SortType::AscWorld;
};
