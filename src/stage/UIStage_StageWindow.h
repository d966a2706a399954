#pragma once
// The stage window "UIStage_Ready": the stage, its ready panel, and the start request.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameDefine.h"
#include "engine/Ref.h"
#include "model/EventController.h"
#include "net/Packet_GameEvents.h"
#include "stage/UIStage_List_Item.h"
#include "ui/UIBase.h"

class UICommonSDReadyBattle;
class UICommonSDReadyBattle_RecommendMode;
class UICommonSDImage;

/// Shows one stage with the ready panel and sends the stage start once the event world's
/// close time and daily cap and the player's stamina allow it, with the team the panel
/// announced.
class UIStage_StageWindow : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStage_Ready";
    static constexpr int32_t EventWorldID = 100;
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    engine::Ref<UICommonSDReadyBattle> ReadyBattle;
    /// The panel's recommended-heroine companion; this window leaves it unused.
    engine::Ref<UICommonSDReadyBattle_RecommendMode> ReadyBattleRecommendMode;
    engine::Ref<UICommonSDImage> Character;
    engine::Ref<engine::ui::Text> TMP_Name, TMP_Level, TMP_StageName, TMP_WorldName, TMP_Rareness;
    engine::Ref<engine::ui::Image> Image_Node, Image_Affiliation, Image_Box;
    std::array<std::string, 4> Sprites_Node;
    std::vector<std::string> Sprites_Affiliation;
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The stage's cost under the window's stamina event (the first running one).
    int32_t CalculateActivePoint(const Data_Stage& stageData) const;
    /// The start button's checks, then the request.
    void OnClickStart();
    /// Starts `stage` with team `teamIndex` when the player has `cost` stamina: the input is
    /// locked and the start request sent; otherwise the lack-of-stamina dialog. False when
    /// refused.
    static bool SendStageStart(MessageListener& sender, const Data_User& user, const Data_Stage& stage, int32_t cost,
                               int32_t teamIndex);

    int32_t CurTeamIndex() const { return _curTeamIndex; }
    const std::optional<GameDefine::DateTime>& CloseTime() const { return _closeTime; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void SetStageInfo();
    void SetCharacterInfo();

    std::shared_ptr<UIStage_List_Item::StageInfo> _info;
    /// The running stamina events, from the game event keeper's answer.
    std::vector<EventController::GameEventInfo> _events;
    int32_t _curTeamIndex = 0;
    std::optional<GameDefine::DateTime> _closeTime;
};
