#pragma once
// One listed stage of the picker.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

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

/// One listed stage of the picker.
class UIFastMission_List_Item : public UIListItemBase
{
public:
    class FastMissionInfo : public engine::PayloadObject
    {
    public:
        std::shared_ptr<Data_Stage> DataStage;
        bool IsCheck = false;
    };

    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> StageName, Difficulty, ActivePoint;
    engine::Ref<engine::GameObject> Check;
    /// The difficulty's colour by degree − 1.
    std::vector<engine::Color> DifficultyColor;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    /// The monster whose portrait stands for `stage`: its boss; a stage without one (most
    /// story stages have a boss only every few stages) shows the first monster of its last
    /// phase rather than no face at all. None for a stage without monsters.
    static std::shared_ptr<Data_Character_Monster> PortraitMonster(const Data_Stage& stage);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<FastMissionInfo> _info;
};
