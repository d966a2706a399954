#pragma once
// The tower floors screen "UIPhantomTower": the tower's decoration and name, and the floor
// ladder with the ready panel.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "modes/UIPhantomTower_Stage.h"
#include "modes/UIPhantomTower_Sector.h"
#include "net/Packet_GameEvents.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class ScrollRect;
class Text;
} // namespace engine::ui
class Data_Stage_Tower;
class UICommonSDReadyBattle;

/// The ladder: built once per screen on the current floor, which is chosen and shown in the
/// ready panel. A chosen floor sets the panel's cost (its hearts, 0 off the current floor of
/// a tower not all cleared, lowered by the last running tower heart discount, kept for the
/// screen's life) and then the floor. The start checks the hearts, locks input and sends the
/// floor start with the panel's team; a failed start of its own releases input again.
class UIPhantomTower_List : public UIBase
{
public:
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    /// The floor widgets the ladder holds; a tower's floors past them are not shown.
    static constexpr int32_t MaxFloors = 10;
    /// The distance from one floor widget to the next, and the ladder's margin under the
    /// first and over the last.
    static constexpr float FloorSpace = 130.0f;
    static constexpr float LadderMargin = 20.0f;
    static constexpr float LadderHeight(int32_t floors)
    {
        return 2 * LadderMargin + FloorSpace * static_cast<float>(floors);
    }

    engine::Ref<engine::ui::ScrollRect> Scroll;
    engine::Ref<UIPhantomTower_Sector> Sector;
    engine::Ref<UICommonSDReadyBattle> ReadyBattle;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The hearts the chosen floor needs now.
    int32_t NeedHearts(const Data_Stage_Tower& floor) const;
    /// The ladder's vertical scroll position for the tower's current floor (0 bottom, 1 top).
    float ScrollPosition() const;

    const std::shared_ptr<Data_Stage_Tower>& ChosenFloor() const { return _stageinfo; }
    int32_t CurTeamIndex() const { return _curTeamIndex; }
    const std::optional<Game_events>& EventInfo() const { return _eventInfo; }
    const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& Floors() const { return _listStageInfo; }

protected:
    void AddMessageListener() override;

private:
    void Build(const UIPhantomTowerInfo& info);
    void Choose(std::shared_ptr<Data_Stage_Tower> floor);
    void ShowChosen();
    void StartBattle();

    std::shared_ptr<Data_Tower> _towerdata;
    std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>> _listStageInfo;
    std::shared_ptr<Data_Stage_Tower> _stageinfo;
    int32_t _curTeamIndex = 0;
    std::optional<Game_events> _eventInfo;
    bool _requested = false;
};
