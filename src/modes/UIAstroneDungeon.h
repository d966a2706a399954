#pragma once
// The daily dungeon "UIAstrone_Dungeon": the lobby of the three dungeons and the stage view
// with a dungeon's ladder of stages and the battle ready panel.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "modes/AstroneDungeonRules.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace Network
{
class Packet_StageStart;
}

class Table_Stage;
class UIAstroneDungeon_List;
class UICommonSDReadyBattle;
class UIProgressBarBase;

/// The screen's root: switches the two views, hands the selected stage and its stamina cost
/// to the ready panel, checks entries, keys and stamina before a start, and shows the reward
/// gauge with its claim.
class UIAstroneDungeon : public UIBase
{
public:
    static constexpr const char* WindowName = "UIAstrone_Dungeon";
    static constexpr const char* PopupName = "UIAstrone_Dungeon_PopUp";
    /// The entries a day brings, shown as "left out of".
    static constexpr int32_t DailyEntries = 3;
    /// The reward icon's rocking: half a swing's time and its angle.
    static constexpr float Ani_Duration = 0.5f;
    static constexpr float Ani_Degree = 20.0f;

    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    engine::Ref<engine::GameObject> Stage, Lobby;
    engine::Ref<UIAstroneDungeon_List> ListStage;
    engine::Ref<engine::GameObject> ButtonToBack, ButtonToLobby;
    engine::Ref<engine::ui::Button> Button_Reward;
    /// The cover over `Button_Reward`'s face while it takes no tap.
    engine::Ref<engine::GameObject> Button_Reward_Dim;
    engine::Ref<UICommonSDReadyBattle> ReadyBattle;
    engine::Ref<engine::ui::Text> TMP_BattleableCount, TMP_RewardPercent;
    engine::Ref<UIProgressBarBase> RewardGauge;
    engine::Ref<engine::ui::Image> Image_Reward;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// `ButtonToLobby`: back to the dungeon lobby.
    void OnClickToLobby();
    /// `Button_Reward`: claims the full gauge's diamonds.
    void OnClickReward();

    /// A stage's stamina price under the kept discount event (a running type 1 or 5 lowers
    /// it by its percent, rounded up); the plain price without one.
    static int32_t StaminaCost(const Table_Stage& stage, const std::optional<Game_events>& event);

    const std::shared_ptr<const Table_Stage>& Info() const { return _info; }
    int32_t CurTeamIndex() const { return _curTeamIndex; }
    const std::optional<Game_events>& EventInfo() const { return _eventInfo; }
    bool IsRocking() const { return _rocking; }
    /// True while a start request of this screen awaits its answer (input is locked).
    bool IsStarting() const { return static_cast<bool>(_startPacket); }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Refresh();
    void ShowStageView(TapAstrone tab);
    void SelectStage(std::shared_ptr<const Table_Stage> row);
    void KeepHeartEvent(const engine::Payload& list);
    void StartBattle();
    void ShowReward(int32_t cash);
    void Rock(float angle);
    void StopRocking();

    engine::tween::Tween _moveTween;
    /// A rocking chain is held: each swing begins the next.
    bool _rocking = false;
    int32_t _preDia = 0;
    bool _rewardRequested = false;
    std::optional<Game_events> _eventInfo;
    std::shared_ptr<const Table_Stage> _info;
    int32_t _curTeamIndex = 0;
    /// The start request in flight; its failure unlocks the input again.
    std::shared_ptr<Network::Packet_StageStart> _startPacket;
};
