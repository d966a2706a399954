#pragma once
// The PvP loading curtain "UIPVP3vs3_Loading": both sides, the first strike and the round,
// carried over the scene change into the arena battle, and the scene reload between the
// rounds of a 3v3 match.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIPVP3vs3Loading_Team;

class Msg_BattlePvPReady;
struct Msg_PvPBattleLoading;
namespace engine
{
class GameObject;
}
namespace engine::skeleton
{
class Animator;
}
namespace engine::ui
{
class Image;
}

/// The curtain's root. Opening: "Start" plays (real time) and, once it has played through,
/// Event_PvPBattle_LoadingReady goes out once. It moves itself under the global canvas when
/// filled, so it outlives the scene change. Closing, on Event_PvPBattle_LoadingEnd: "End"
/// plays, then Call_Battle_LoadingEnd and Event_PvPBattle_LoadingFinish go out once, the
/// curtain hides and is destroyed 0.2 real seconds later. Between 3v3 rounds it holds the
/// next round's ready record and loads the battle scene anew once the old one is unloaded;
/// without a held record a scene pop loads nothing.
class UIPVP3vs3Loading : public UIBase
{
public:
    static constexpr float AnimationDelay = 0.5f;
    static constexpr float RemoveDelay = 0.2f;

    engine::Ref<engine::skeleton::Animator> Animator;
    std::vector<engine::Ref<engine::ui::Image>> RoundNumbers;
    std::vector<std::string> RoundNumberSprites; // sprite names, the first round's first
    std::vector<engine::Ref<UIPVP3vs3Loading_Team>> Teams;
    engine::Ref<engine::GameObject> Round;
    engine::Ref<engine::GameObject> Vs;
    /// What hides while the curtain waits for its removal.
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool Begin() const { return _begin; }
    bool HoldsReadyRecord() const { return _pvpReadyMsg != nullptr; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    void Fill(const std::shared_ptr<Msg_PvPBattleLoading>& info);
    void Finish();

    bool _animationEndCheck = false;
    bool _begin = true;
    bool _finished = false;
    std::shared_ptr<Msg_BattlePvPReady> _pvpReadyMsg;
};
