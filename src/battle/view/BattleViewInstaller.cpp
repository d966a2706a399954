#include "battle/view/BattleViewInstaller.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleScenes.h"
#include "battle/view/hud/UIBattleMegaphone.h"
#include "battle/view/hud/UIBattlePhaseInfo.h"
#include "battle/view/hud/UIBattlePvPDirection.h"
#include "battle/view/hud/UIBattlePvPLoading.h"
#include "battle/view/hud/UIBattleStageDirection.h"
#include "battle/view/hud/UIBattleStageLoading.h"
#include "battle/view/hud/UIBattleTutorialLoading.h"
#include "battle/view/unit/BattleUnitHudInstaller.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace
{

using engine::GameObject;

/// A component whose references are set before it wakes, as a template sets them: the object
/// is built inactive and activated once `wire` has run.
template <typename T>
T* Build(const char* name, GameObject* parent, const std::function<void(T&, GameObject&)>& wire = {})
{
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    if (wire)
        wire(*component, *object);
    object->SetActive(true);
    return component;
}

template <typename T> T* Child(const char* name, GameObject& parent)
{
    return GameObject::Create(name, &parent)->AddComponent<T>();
}

engine::skeleton::SkeletonGraphic* Figure(const char* name, GameObject& parent)
{
    auto* figure = Child<engine::skeleton::SkeletonGraphic>(name, parent);
    figure->Initialize(BattleViewInstaller::DirectionSkeleton);
    return figure;
}

/// The loading cover of the stage and maze scenes: backdrop, picture and caption.
template <typename Loader> void StageLoading(GameObject* root)
{
    Build<Loader>("UIBattleLoading", root, [](Loader& loader, GameObject& object) {
        GameObject* window = GameObject::Create("Window", &object);
        window->SetActive(false);
        loader.Window = window;
        loader.Background = Child<engine::ui::Image>("Background", *window);
        loader.LoadingImage = Child<engine::ui::Image>("LoadingImage", *window);
        auto* caption = Child<engine::ui::Text>("LoadingText", *window);
        caption->SetText("Loading");
        caption->SetAlpha(0.0f);
        loader.LoadingText = caption;
    });
}

struct Hud
{
    GameObject* root = nullptr;
    GameObject* phase = nullptr;
    GameObject* reward = nullptr;
    std::vector<engine::Ref<GameObject>> pieces; // switched by the direction per phase
};

Hud TurnHud(GameObject* parent)
{
    Hud hud;
    hud.root = GameObject::Create("InGameUI", parent);
    auto* phase = Build<UIBattlePhaseInfo>("UIBattlePhaseInfo", hud.root, [](UIBattlePhaseInfo& p, GameObject& o) {
        GameObject* window = GameObject::Create("Window", &o);
        p.Window = window;
        p.Phase = Child<engine::ui::Text>("Phase", *window);
    });
    hud.phase = &phase->GameObject();
    auto* mine = Build<UIBattle_TurnInfo_MyTurn>("UIBattle_TurnInfo_MyTurn", hud.root,
                                                 [](UIBattle_TurnInfo_MyTurn&, GameObject& o) {
                                                     Child<engine::ui::Image>("Back", o);
                                                     Child<engine::ui::Text>("Label", o)->SetText("MY TURN");
                                                 });
    auto* theirs = Build<UIBattle_TurnInfo_EnemyTurn>("UIBattle_TurnInfo_EnemyTurn", hud.root,
                                                      [](UIBattle_TurnInfo_EnemyTurn&, GameObject& o) {
                                                          Child<engine::ui::Image>("Back", o);
                                                          Child<engine::ui::Text>("Label", o)->SetText("ENEMY TURN");
                                                      });
    auto* damage = Build<UIBattleTotalDamage>("UIBattleTotalDamage", hud.root, [](UIBattleTotalDamage& p, GameObject& o) {
        GameObject* window = GameObject::Create("Window", &o);
        p.Window = window;
        p.TotalDamage = Child<engine::ui::Text>("TotalDamage", *window);
    });
    auto* loot = Build<UIBattleRewardInfo>("UIBattleRewardInfo", hud.root, [](UIBattleRewardInfo& p, GameObject& o) {
        GameObject* window = GameObject::Create("Window", &o);
        window->SetActive(false);
        p.Window = window;
        p.GoldValue = Child<engine::ui::Text>("GoldValue", *window);
        for (const char* name : {"Box1", "Box2", "Box3", "Box4"})
        {
            auto* box = Child<engine::ui::Image>(name, *window);
            Child<engine::ui::Text>("Count", box->GameObject());
            box->GameObject().SetActive(false);
            p.BoxList.emplace_back(box);
        }
    });
    hud.reward = &loot->GameObject();
    Build<UIBattleMegaphone>("UIBattleMegaphone", hud.root, [](UIBattleMegaphone& p, GameObject& o) {
        GameObject* window = GameObject::Create("Window", &o);
        p.Window = window;
        auto* fx = Child<engine::skeleton::SkeletonGraphic>("Fx", *window);
        fx->Initialize(BattleViewInstaller::DirectionSkeleton);
        p.Fx = fx;
    });
    hud.pieces = {engine::Ref<GameObject>(&mine->GameObject()), engine::Ref<GameObject>(&theirs->GameObject()),
                  engine::Ref<GameObject>(&damage->GameObject())};
    return hud;
}

template <typename Direction> void StageDirection(GameObject* root, const Hud& hud, bool withReward)
{
    Build<Direction>("UIBattleDirection", root, [&hud, withReward](Direction& d, GameObject& o) {
        d.InGameUI = hud.root;
        d.DirectionUIList = hud.pieces;
        d.PhaseText = GameObject::Create("PhaseText", &o);
        if (withReward)
            d.RewardInfo = hud.reward;
        d.TurnDirection = Figure("TurnDirection", o);
        d.ScreenFx = Figure("ScreenFx", o);
    });
}

void PvPDirection(GameObject* root, const Hud& hud)
{
    Build<UIBattlePvPDirection>("UIBattleDirection", root, [&hud](UIBattlePvPDirection& d, GameObject& o) {
        d.InGameUI = hud.root;
        d.DirectionUIList = hud.pieces;
        GameObject* announcement = GameObject::Create("PvPBuffDirection", &o);
        announcement->SetActive(false);
        d.PvPBuffDirection = announcement;
        GameObject* notice = GameObject::Create("PvPBuffNotice", &o);
        notice->SetActive(false);
        d.PvPBuffNotice = notice;
        for (const char* name : {"NoticeText0", "NoticeText1"})
            d.PvPBuffNoticeText.emplace_back(GameObject::Create(name, notice));
        d.BuffNoticeCharacter = Child<engine::ui::Image>("BuffNoticeCharacter", *notice);
    });
}

void Banners(GameObject* root)
{
    Build<UIBattleStageStartAction>("UIBattleStageStartAction", root, [](UIBattleStageStartAction& a, GameObject& o) {
        a.Block = GameObject::Create("Block", &o);
        GameObject* banner = GameObject::Create("Banner", &o);
        Child<engine::ui::Image>("Picture", *banner);
        Child<engine::ui::Text>("Title", *banner)->SetText("BATTLE START");
        a.ActionObjectList = {engine::Ref<GameObject>(banner)};
    });
    Build<UIBattleFinishAction>("UIBattleFinishAction", root, [](UIBattleFinishAction& f, GameObject& o) {
        f.FinishAnimation_Win = Figure("FinishAnimation_Win", o);
        f.FinishAnimation_Lose = Figure("FinishAnimation_Lose", o);
    });
}

} // namespace

void BattleViewInstaller::Install()
{
    BattleUnitHudInstaller::RegisterTemplates();
    BattleScenes::SetInstaller("view", [](BattleSceneParts& parts) {
        GameObject* root = GameObject::Create("BattleView", parts.Root);
        const Hud hud = TurnHud(root);
        BattleUnitHudInstaller::Install(root, hud.root);
        switch (parts.Scene)
        {
        case SceneName::BattlePvPScene:
            Build<UIBattlePvPLoading>("UIBattleLoading", root, [](UIBattlePvPLoading& loader, GameObject& o) {
                GameObject* window = GameObject::Create("Window", &o);
                window->SetActive(false);
                loader.Window = window;
            });
            PvPDirection(root, hud);
            break;
        case SceneName::BattleTutorialScene:
            // The tutorial's own direction comes with the tutorial battle's presentation.
            StageLoading<UIBattleTutorialLoading>(root);
            break;
        case SceneName::BattleMazeScene:
            StageLoading<UIBattleMazeLoading>(root);
            StageDirection<UIBattleMazeDirection>(root, hud, false);
            break;
        default:
            StageLoading<UIBattleStageLoading>(root);
            StageDirection<UIBattleStageDirection>(root, hud, true);
            break;
        }
        Banners(root);
    });
}
