#pragma once
// The PvP loading curtain "UIPVP3vs3_Loading": both sides, the first strike and the round,
// carried over the scene change into the arena battle, and the scene reload between the
// rounds of a 3v3 match.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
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
class Text;
}

/// One heroine frame: her illustration, or with `FullIllust` her full body with the default
/// face on her default outfit (skin 0) and no face on any other.
class UIPVP3vs3Loading_Portrait : public engine::Component
{
public:
    bool FullIllust = false;
    engine::Ref<engine::ui::Image> Body;
    engine::Ref<engine::ui::Image> Face;

    /// Draws `heroine`; none hides the frame.
    void Set(const std::shared_ptr<Data_Character_Valkyrie>& heroine);
    /// The heroine drawn; 0 when the frame is hidden.
    int32_t ShownID() const { return _shownID; }

private:
    int32_t _shownID = 0;
};

/// One side's panel: name, grade emblem, power, the first- or second-strike marker, the
/// leader in her own frame and the other heroines in slot order from the first frame on.
class UIPVP3vs3Loading_Team : public UIBase
{
public:
    bool Ally = true;
    std::vector<engine::Ref<UIPVP3vs3Loading_Portrait>> Portraits;
    engine::Ref<UIPVP3vs3Loading_Portrait> LeaderPortraits;
    engine::Ref<engine::GameObject> Offence;
    engine::Ref<engine::GameObject> Deffence;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Image> RankGradeIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
};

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
