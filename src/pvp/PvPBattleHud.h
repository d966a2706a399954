#pragma once
// What the arena puts on the arena battle's screen: the opening banner, the two team health
// bars and the versus mark with the clock.

#include "core/MessageListener.h"

namespace engine
{
class GameObject;
}

/// Hides its object once the battle's result screen takes over (on the result record), so
/// that the bars, the clock and the round marks do not show through or over the result.
class PvPBattleHudCover : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

namespace PvPBattleHud
{
/// The banner's and the turn announcement's skeleton data.
inline constexpr const char* BannerSkeleton = "UISkeletons/fx_ui_pvp_banner_SkeletonData";
inline constexpr const char* TurnSkeleton = "UISkeletons/fx_ui_turn_direction_SkeletonData";
/// The canvas the pieces stand on; below the battle HUD's canvases, so that the HUD, the
/// finish banner and the cut-ins draw over the bars.
inline constexpr const char* CanvasName = "UIPvPBattleCanvas";
inline constexpr int SortingOrder = -2;

/// Builds the canvas under `sceneRoot` with "UIPvPBattleBattleInfo" (the banner and the turn
/// announcement over the middle of the screen), "UIPvPBattleTeamHpBar_Ally" at the upper left,
/// "UIPvPBattleTeamHpBar_Enemy" at the upper right and "UIPvPBattleTeamHpInfo" between them.
void Build(engine::GameObject& sceneRoot);
} // namespace PvPBattleHud
