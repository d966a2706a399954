#include "battle/view/BattleViewInstaller.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/cards/BattleCardsInstaller.h"
#include "battle/view/background/BattleBackgroundTemplates.h"
#include "battle/view/background/BattleBlackScreenController.h"
#include "battle/view/background/BattleObjectAlphaByBlackScreen.h"
#include "battle/view/background/BattleShadowController.h"
#include "battle/view/background/BattleStageBackgroundLayerController.h"
#include "battle/view/camera/BattleCameraController.h"
#include "battle/view/camera/BattleFixCamera.h"
#include "battle/view/camera/InGameResolutionCamera.h"
#include "battle/view/camera/InGameResolutionCamreaPos.h"
#include "battle/view/controls/BattleControlsInstaller.h"
#include "battle/view/cutin/BattleCelAnimationController.h"
#include "battle/view/cutin/CelAniSkipManager.h"
#include "battle/view/detail/BattleDetailInfoController.h"
#include "battle/view/detail/BattleDetailTemplates.h"
#include "battle/view/fx/BattleCharacterCharacterFx.h"
#include "battle/view/fx/BattleCharacterConditionFxController.h"
#include "battle/view/fx/BattleEffectController.h"
#include "battle/view/fx/BattleProjectilController.h"
#include "battle/view/fx/BattleResourceController.h"
#include "battle/view/fx/FxTemplates.h"
#include "battle/view/sound/BattleCharacterSoundController.h"
#include "battle/view/sound/BattleConditionSoundController.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ObjectSpawnPool.h"
#include "game/ProduceSkipHook.h"
#include "battle/view/hud/UIBattleMegaphone.h"
#include "battle/view/hud/UIBattlePhaseInfo.h"
#include "battle/view/hud/UIBattle_TurnInfo_MyTurn.h"
#include "battle/view/hud/UIBattle_TurnInfo_EnemyTurn.h"
#include "battle/view/hud/UIBattleTotalDamage.h"
#include "battle/view/hud/UIBattleRewardInfo.h"
#include "battle/view/hud/UIBattlePvPDirection.h"
#include "battle/view/hud/UIBattleStageStartAction.h"
#include "battle/view/hud/UIBattleFinishAction.h"
#include "battle/view/hud/UIBattlePvPLoading.h"
#include "battle/view/hud/UIBattleStageDirection.h"
#include "battle/view/hud/UIBattleMazeDirection.h"
#include "battle/view/hud/UIBattleStageLoading.h"
#include "battle/view/hud/UIBattleMazeLoading.h"
#include "battle/view/hud/UIBattleTutorialLoading.h"
#include "battle/view/panels/BattlePanelInstaller.h"
#include "battle/view/tutorial/BattleTutorialHudTemplates.h"
#include "battle/view/tutorial/UIBattleTutorialDirection.h"
#include "battle/BattleTutorialController.h"
#include "battle/view/unit/BattleUnitHudInstaller.h"
#include "engine/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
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

/// Where a HUD piece stands on the 1280 × 720 HUD canvas: its anchor (also its pivot) on the
/// screen, its offset from there (y upwards) and its size.
struct HudPlace
{
    engine::Vector2 anchor;
    engine::Vector2 position;
    engine::Vector2 size;
};

/// The one table of the turn HUD's layout. The upper left holds the phase and loot counters,
/// the top centre the opening banner and, once it has left, the two turn indicators, the
/// upper right the battle controls with the damage counter under them; the units' bars keep
/// the space over the field, the cards the bottom.
namespace HudLayout
{
constexpr HudPlace Phase{{0.0f, 1.0f}, {20.0f, -16.0f}, {220.0f, 36.0f}};
constexpr HudPlace Loot{{0.0f, 1.0f}, {20.0f, -56.0f}, {300.0f, 32.0f}};
constexpr float LootGoldWidth = 120.0f; // the gold figure; the box slots follow it
constexpr float LootBoxSize = 28.0f;
constexpr HudPlace MyTurn{{0.5f, 1.0f}, {-96.0f, -16.0f}, {180.0f, 36.0f}};
constexpr HudPlace EnemyTurn{{0.5f, 1.0f}, {96.0f, -16.0f}, {180.0f, 36.0f}};
constexpr HudPlace TotalDamage{{1.0f, 1.0f}, {-16.0f, -76.0f}, {320.0f, 44.0f}};
constexpr HudPlace Speaker{{0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}};
constexpr HudPlace TurnAnnouncement{{0.5f, 0.5f}, {0.0f, 120.0f}, {480.0f, 120.0f}};
constexpr HudPlace Banner{{0.5f, 1.0f}, {0.0f, -16.0f}, {320.0f, 40.0f}};
/// The opening banner's own show: it leaves this long after it has faded in.
constexpr float BannerShowSeconds = 1.5f;
constexpr engine::Color PlateColor{0.05f, 0.06f, 0.1f, 0.6f};
} // namespace HudLayout

GameObject& Place(GameObject& object, const HudPlace& place)
{
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.anchor);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
    return object;
}

GameObject* Stretched(GameObject* object)
{
    engine::ui::RectTransform::Of(*object).StretchToParent();
    return object;
}

/// A label that fills its parent.
engine::ui::Text* Label(const char* name, GameObject& parent, int fontSize, engine::ui::TextAnchor align)
{
    auto* text = Child<engine::ui::Text>(name, parent);
    Stretched(&text->GameObject());
    text->SetFontSize(fontSize);
    text->SetAlignment(align);
    return text;
}

/// A translucent plate behind a piece's label.
engine::ui::Image* Plate(const char* name, GameObject& parent)
{
    auto* plate = Child<engine::ui::Image>(name, parent);
    Stretched(&plate->GameObject());
    plate->SetColor(HudLayout::PlateColor);
    plate->SetRaycastTarget(false);
    return plate;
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
    GameObject* totalDamage = nullptr;
    std::vector<engine::Ref<GameObject>> pieces; // switched by the direction per phase
    /// The two turn indicators' groups, clear while the opening banner stands where they go.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> turnIndicators;
};

/// The turn HUD; an arena battle, which has no phases, has no phase counter.
Hud TurnHud(GameObject* parent, bool withPhases)
{
    using engine::ui::TextAnchor;
    Hud hud;
    hud.root = Stretched(GameObject::Create("InGameUI", parent));
    if (withPhases)
    {
        auto* phase = Build<UIBattlePhaseInfo>("UIBattlePhaseInfo", hud.root, [](UIBattlePhaseInfo& p, GameObject& o) {
            Place(o, HudLayout::Phase);
            GameObject* window = Stretched(GameObject::Create("Window", &o));
            p.Window = window;
            Plate("Back", *window);
            p.Phase = Label("Phase", *window, 22, TextAnchor::MiddleCenter);
        });
        hud.phase = &phase->GameObject();
    }
    auto* mine = Build<UIBattle_TurnInfo_MyTurn>("UIBattle_TurnInfo_MyTurn", hud.root,
                                                 [](UIBattle_TurnInfo_MyTurn&, GameObject& o) {
                                                     Place(o, HudLayout::MyTurn);
                                                     Plate("Back", o)->SetColor({0.1f, 0.3f, 0.6f, 0.8f});
                                                     Label("Label", o, 22, TextAnchor::MiddleCenter)->SetText("MY TURN");
                                                 });
    auto* theirs = Build<UIBattle_TurnInfo_EnemyTurn>("UIBattle_TurnInfo_EnemyTurn", hud.root,
                                                      [](UIBattle_TurnInfo_EnemyTurn&, GameObject& o) {
                                                          Place(o, HudLayout::EnemyTurn);
                                                          Plate("Back", o)->SetColor({0.6f, 0.15f, 0.15f, 0.8f});
                                                          Label("Label", o, 22, TextAnchor::MiddleCenter)
                                                              ->SetText("ENEMY TURN");
                                                      });
    auto* damage = Build<UIBattleTotalDamage>("UIBattleTotalDamage", hud.root, [](UIBattleTotalDamage& p, GameObject& o) {
        Place(o, HudLayout::TotalDamage);
        GameObject* window = Stretched(GameObject::Create("Window", &o));
        p.Window = window;
        p.TotalDamage = Label("TotalDamage", *window, 32, TextAnchor::MiddleRight);
    });
    auto* loot = Build<UIBattleRewardInfo>("UIBattleRewardInfo", hud.root, [](UIBattleRewardInfo& p, GameObject& o) {
        Place(o, HudLayout::Loot);
        GameObject* window = Stretched(GameObject::Create("Window", &o));
        window->SetActive(false);
        p.Window = window;
        Plate("Back", *window);
        auto* gold = Child<engine::ui::Text>("GoldValue", *window);
        Place(gold->GameObject(), {{0.0f, 0.5f}, {8.0f, 0.0f}, {HudLayout::LootGoldWidth, HudLayout::Loot.size.y}});
        gold->SetFontSize(20);
        gold->SetAlignment(TextAnchor::MiddleLeft);
        p.GoldValue = gold;
        float x = HudLayout::LootGoldWidth + 8.0f;
        for (const char* name : {"Box1", "Box2", "Box3", "Box4"})
        {
            auto* box = Child<engine::ui::Image>(name, *window);
            Place(box->GameObject(), {{0.0f, 0.5f}, {x, 0.0f}, {HudLayout::LootBoxSize, HudLayout::LootBoxSize}});
            Label("Count", box->GameObject(), 14, TextAnchor::LowerRight);
            box->GameObject().SetActive(false);
            p.BoxList.emplace_back(box);
            x += HudLayout::LootBoxSize + 6.0f;
        }
    });
    hud.reward = &loot->GameObject();
    hud.totalDamage = &damage->GameObject();
    for (GameObject* indicator : {&mine->GameObject(), &theirs->GameObject()})
    {
        auto* group = indicator->AddComponent<engine::ui::CanvasGroup>();
        group->SetAlpha(0.0f);
        hud.turnIndicators.emplace_back(group);
    }
    Build<UIBattleMegaphone>("UIBattleMegaphone", hud.root, [](UIBattleMegaphone& p, GameObject& o) {
        Place(o, HudLayout::Speaker);
        GameObject* window = Stretched(GameObject::Create("Window", &o));
        p.Window = window;
        auto* fx = Child<engine::skeleton::SkeletonGraphic>("Fx", *window);
        Stretched(&fx->GameObject());
        fx->Initialize(BattleViewInstaller::DirectionSkeleton);
        p.Fx = fx;
    });
    hud.pieces = {engine::Ref<GameObject>(&mine->GameObject()), engine::Ref<GameObject>(&theirs->GameObject()),
                  engine::Ref<GameObject>(&damage->GameObject())};
    return hud;
}

/// The direction's two figures: the turn announcement over the field's upper half, and the
/// screen transition over the whole screen, hidden until a transition plays it.
template <typename Direction> void DirectionFigures(Direction& d, GameObject& o)
{
    d.TurnDirection = Figure("TurnDirection", o);
    Place(d.TurnDirection->GameObject(), HudLayout::TurnAnnouncement);
    d.ScreenFx = Figure("ScreenFx", o);
    Stretched(&d.ScreenFx->GameObject());
    d.ScreenFx->GameObject().SetActive(false);
}

template <typename Direction> void StageDirection(GameObject* root, const Hud& hud, bool withReward)
{
    Build<Direction>("UIBattleDirection", root, [&hud, withReward](Direction& d, GameObject& o) {
        d.InGameUI = hud.root;
        d.DirectionUIList = hud.pieces;
        d.PhaseText = GameObject::Create("PhaseText", &o);
        if (withReward)
            d.RewardInfo = hud.reward;
        DirectionFigures(d, o);
    });
}

/// The tutorial battle's direction; the tutorial reveals the HUD root, the total-damage counter
/// and the phase number itself. The redeal button is the one the cards' HUD placed in the scene.
void TutorialDirection(BattleSceneParts& parts, GameObject* root, const Hud& hud)
{
    Build<UIBattleTutorialDirection>("UIBattleDirection", root, [&parts, &hud](UIBattleTutorialDirection& d, GameObject& o) {
        d.InGameUI = hud.root;
        d.TotalDamageUI = hud.totalDamage;
        d.PhaseNumber = hud.phase;
        d.DirectionUIList = hud.pieces;
        DirectionFigures(d, o);
        d.ReceiveCardAgainButton = parts.Root->FindInChildren("UIBattle_Button_ReceiveCardAgain");
    });
    engine::Templates::Instantiate(BattleTutorialHudTemplates::TutorialEndTemplate, hud.root);
}

/// The tutorial battle's two front canvases. The pieces of the field's HUD a step brings in
/// front (the condition icons) draw on the first, over the window stack and so over the
/// tutorial's overlay; the overlay itself moves onto the second, above the first. Both scale as
/// the HUD's canvas does, so a piece moved across keeps its spot on the screen.
void TutorialFrontCanvases(BattleSceneParts& parts)
{
    if (parts.TutorialDriver == nullptr)
        return;
    const auto make = [](GameObject* canvas, int order) {
        if (canvas == nullptr)
            return;
        canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(order);
        canvas->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    };
    make(parts.TutorialDriver->FrontWorldCanvas.Get(), BattleViewInstaller::TutorialFrontWorldSortingOrder);
    make(parts.TutorialDriver->FrontUICanvas.Get(), BattleViewInstaller::TutorialFrontSortingOrder);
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

void Banners(GameObject* root, const Hud& hud)
{
    Build<UIBattleStageStartAction>("UIBattleStageStartAction", root, [&hud](UIBattleStageStartAction& a, GameObject& o) {
        a.Block = GameObject::Create("Block", &o);
        // The banner fades in two seconds after the start and leaves after its show, a small
        // plate at the top centre, clear of the field and of the controls at the upper right.
        GameObject* banner = &Place(*GameObject::Create("Banner", &o), HudLayout::Banner);
        Plate("Picture", *banner);
        Label("Title", *banner, 24, engine::ui::TextAnchor::MiddleCenter)->SetText("BATTLE START");
        engine::Ref<GameObject> shown(banner);
        // The turn indicators share the banner's place: they show once it has left.
        engine::tween::DelayedCall(UIBattleStageStartAction::StartDelay + UIBattleStageStartAction::FadeDuration +
                                       HudLayout::BannerShowSeconds,
                                   [shown, indicators = hud.turnIndicators] {
                                       if (GameObject* b = shown.Get())
                                           b->SetActive(false);
                                       for (const auto& group : indicators)
                                           if (engine::ui::CanvasGroup* g = group.Get())
                                               g->SetAlpha(1.0f);
                                   });
        a.ActionObjectList = {engine::Ref<GameObject>(banner)};
    });
    Build<UIBattleFinishAction>("UIBattleFinishAction", root, [](UIBattleFinishAction& f, GameObject& o) {
        f.FinishAnimation_Win = Figure("FinishAnimation_Win", o);
        f.FinishAnimation_Lose = Figure("FinishAnimation_Lose", o);
        for (auto* figure : {f.FinishAnimation_Win.Get(), f.FinishAnimation_Lose.Get()})
            Place(figure->GameObject(), HudLayout::TurnAnnouncement);
    });
}

/// The cut-in player over the whole screen (its backdrop and the video's image), and the
/// scene's condition sounds.
void CutInAndSounds(GameObject* root)
{
    Build<BattleCelAnimationController>("BattleCelAnimation", root, [](BattleCelAnimationController& c, GameObject& o) {
        engine::ui::RectTransform::Of(o).StretchToParent();
        auto* back = Child<engine::ui::Image>("Back", o);
        back->SetColor(engine::Color::Black());
        engine::ui::RectTransform::Of(back->GameObject()).StretchToParent();
        c.Back = back;
        auto* image = Child<engine::ui::RawImage>("CelAnimationImage", o);
        engine::ui::RectTransform::Of(image->GameObject()).StretchToParent();
        c.CelAnimationImage = image;
    });
    Build<BattleConditionSoundController>("BattleConditionSound", root);
}

/// The canvas of the loading cover, the direction, the banners, the cut-in player and the
/// stage's tooltip. It draws
/// over the HUD canvas (same order, made after it) and stays when the canvas switch hides the
/// HUD, so the finish banner and a cut-in still show; the window stack's canvas stays above.
GameObject* DirectionCanvas(GameObject* root)
{
    GameObject* canvas = GameObject::Create(BattleViewInstaller::DirectionCanvasName, root);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(BattleControlsInstaller::HudSortingOrder);
    canvas->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    return canvas;
}

engine::Camera* MakeCamera(const char* name, GameObject* parent, float depth, uint32_t mask)
{
    auto* camera = GameObject::Create(name, parent)->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetCullingMask(mask);
    camera->SetOrthographicSize(InGameResolutionCamera::FitSize(InGameResolutionCamera::ReferenceWidth,
                                                                InGameResolutionCamera::ReferenceHeight));
    return camera;
}

/// The camera rig under the scene's camera target: the safe-area shift, the zoom and move rig,
/// the shake node and the cameras it carries (in-game, UI, one per background layer and the
/// black screen's), the fixed camera beside it, and the black screen.
struct CameraRig
{
    std::vector<engine::Ref<engine::Camera>> layerCameras;
    engine::Ref<GameObject> uiCamera; // the HUD's camera
};

CameraRig Cameras(BattleSceneParts& parts, GameObject* root)
{
    using engine::Camera;
    CameraRig rig;
    GameObject* safeArea = GameObject::Create("SafeAreaRig", parts.CameraTarget);
    safeArea->AddComponent<InGameResolutionCamreaPos>();
    GameObject* move = GameObject::Create("CameraMove", safeArea);
    GameObject* shake = GameObject::Create("CameraShake", move);

    GameObject* main = parts.CameraTarget->FindInChildren("Main Camera");
    Camera* inGame = main != nullptr ? main->GetComponent<Camera>() : nullptr;
    if (inGame != nullptr)
        main->SetParent(shake);
    else
        inGame = MakeCamera("Main Camera", shake, 0.0f, Camera::AllLayers);
    inGame->SetOrthographicSize(InGameResolutionCamera::FitSize(InGameResolutionCamera::ReferenceWidth,
                                                                InGameResolutionCamera::ReferenceHeight));
    inGame->SetCullingMask(Camera::AllLayers & ~(Camera::LayerBit(BattleViewInstaller::BackLayer) |
                                                 Camera::LayerBit(BattleViewInstaller::FrontLayer) |
                                                 Camera::LayerBit(BattleViewInstaller::BlackScreenLayer) |
                                                 Camera::LayerBit(BattleViewInstaller::FixLayer) |
                                                 Camera::LayerBit(BattleDetailInfoController::DetailUnitLayer) |
                                                 Camera::LayerBit(BattleDetailInfoController::DetailInfoBarLayer)));
    inGame->GameObject().AddComponent<InGameResolutionCamera>();
    Camera* ui = MakeCamera("UICamera", shake, 2.0f, 0u);
    rig.uiCamera = &ui->GameObject();

    for (const auto& [name, layer, depth] : {std::tuple{"BackgroundCamera_Back", BattleViewInstaller::BackLayer, -3.0f},
                                             std::tuple{"BackgroundCamera_Front", BattleViewInstaller::FrontLayer, -2.0f}})
    {
        Camera* camera = MakeCamera(name, shake, depth, Camera::LayerBit(layer));
        camera->GameObject().AddComponent<InGameResolutionCamera>();
        rig.layerCameras.emplace_back(camera);
    }
    Camera* dim = MakeCamera("BlackScreenCamera", shake, -1.0f, Camera::LayerBit(BattleViewInstaller::BlackScreenLayer));
    GameObject* black = GameObject::Create("BlackScreen", &dim->GameObject());
    black->SetLayer(BattleViewInstaller::BlackScreenLayer);
    auto* sprite = black->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(BattleBackgroundTemplates::WhiteArt);
    sprite->SetSize({64.0f, 36.0f}); // wider than any zoom-out shows
    sprite->SetColor(engine::Color::Clear());
    black->SetActive(false);
    Build<BattleBlackScreenController>("BattleBlackScreenController", root,
                                       [sprite](BattleBlackScreenController& c, GameObject&) { c.BlackScreen = sprite; });

    Build<BattleCameraController>("BattleCameraController", root,
                                  [inGame, ui, move, shake](BattleCameraController& c, GameObject&) {
                                      c.InGameCamera = inGame;
                                      c.UICamera = ui;
                                      c.MoveTranform = move;
                                      c.ShakeTranform = shake;
                                  });
    Camera* fixed = MakeCamera("BattleFixCamera", root, 1.0f, Camera::LayerBit(BattleViewInstaller::FixLayer));
    fixed->GameObject().AddComponent<BattleFixCamera>();
    return rig;
}

/// The background rows, one layer node per camera, and the units' shadows.
void Background(GameObject* root, const CameraRig& rig)
{
    Build<BattleStageBackgroundLayerController>(
        "BattleStageBackgroundLayerController", root, [&rig](BattleStageBackgroundLayerController& c, GameObject& o) {
            for (const auto& [name, layer] :
                 {std::pair{BattleViewInstaller::BackLayerName, BattleViewInstaller::BackLayer},
                  std::pair{BattleViewInstaller::FrontLayerName, BattleViewInstaller::FrontLayer}})
            {
                GameObject* node = GameObject::Create(name, &o);
                node->SetLayer(layer);
                c.LayerList.emplace_back(node);
            }
            c.ParallaxCameraList = rig.layerCameras;
        });
    Build<BattleShadowController>("BattleShadowController", root, [](BattleShadowController& c, GameObject&) {
        c.ShadowObject = BattleBackgroundTemplates::Shadow;
    });
}

/// The effect player, the projectile launcher (each with its pool) and the icon warm-up.
void Effects(GameObject* root)
{
    GameObject* effects = GameObject::Create("BattleEffectController", root);
    effects->AddComponent<ObjectSpawnPool>();
    effects->AddComponent<BattleEffectController>();
    GameObject* projectiles = GameObject::Create("BattleProjectilController", root);
    projectiles->AddComponent<ObjectSpawnPool>();
    projectiles->AddComponent<BattleProjectilController>();
    GameObject::Create("BattleResourceController", root)->AddComponent<BattleResourceController>();
}

} // namespace

void BattleViewInstaller::AddUnitComponents(GameObject& root, bool subModel)
{
    root.AddComponent<BattleCharacterCharacterFx>();
    root.AddComponent<BattleObjectAlphaByBlackScreen>();
    if (!subModel)
    {
        root.AddComponent<BattleCharacterConditionFxController>();
        root.AddComponent<BattleCharacterSoundController>();
    }
}

void BattleViewInstaller::Install()
{
    FxTemplates::Register();
    BattleBackgroundTemplates::Register();
    BattleUnitTemplates::SetComponentHook("view", &BattleViewInstaller::AddUnitComponents);
    // The options hand their cut-in choice to the skip manager.
    ProduceSkipHook::Install([](Data_Option::Value_Produce produce) { CelAniSkipManager::Instance().Set(produce); });
    BattleUnitHudInstaller::RegisterTemplates();
    BattleTutorialHudTemplates::Register();
    BattlePanelInstaller::RegisterTemplates();
    BattleControlsInstaller::RegisterTemplates();
    BattleDetailTemplates::Register();
    BattleScenes::SetInstaller("view", [](BattleSceneParts& parts) {
        GameObject* root = GameObject::Create("BattleView", parts.Root);
        Effects(root);
        const CameraRig rig = Cameras(parts, root);
        Background(root, rig);
        // The HUD is drawn on the canvas that the canvas switch hides while the finish plays.
        GameObject* canvas = BattleControlsInstaller::InstallCanvas(root, rig.uiCamera.Get());
        // The cards' canvas joins the HUD's, under the HUD pieces: the hands and bars draw,
        // take touches and hide with the HUD.
        if (GameObject* cards = parts.Root->Find(BattleCardsInstaller::CanvasName))
        {
            cards->SetParent(canvas);
            cards->SetAsFirstSibling();
        }
        const Hud hud = TurnHud(canvas, parts.Scene != SceneName::BattlePvPScene);
        BattleDetailTemplates::Install(root, BattleUnitHudInstaller::Install(canvas, hud.root));
        BattleControlsInstaller::Install(root, hud.root);
        BattlePanelInstaller::Install(hud.root, parts.Scene);
        // The cards' popups (card info, target choice) draw over every other HUD piece, the
        // units' info bars and their intent marks among them.
        if (GameObject* popups = parts.Root->FindInChildren(BattleCardsInstaller::PopupsName))
            popups->SetParent(canvas);
        GameObject* front = DirectionCanvas(root);
        switch (parts.Scene)
        {
        case SceneName::BattlePvPScene:
            Build<UIBattlePvPLoading>("UIBattleLoading", front, [](UIBattlePvPLoading& loader, GameObject& o) {
                GameObject* window = GameObject::Create("Window", &o);
                window->SetActive(false);
                loader.Window = window;
            });
            PvPDirection(front, hud);
            break;
        case SceneName::BattleTutorialScene:
            StageLoading<UIBattleTutorialLoading>(front);
            TutorialDirection(parts, front, hud);
            TutorialFrontCanvases(parts);
            break;
        case SceneName::BattleMazeScene:
            StageLoading<UIBattleMazeLoading>(front);
            StageDirection<UIBattleMazeDirection>(front, hud, false);
            break;
        default:
            StageLoading<UIBattleStageLoading>(front);
            StageDirection<UIBattleStageDirection>(front, hud, true);
            engine::Templates::Instantiate(BattleTutorialHudTemplates::TooltipTemplate, front);
            break;
        }
        Banners(front, hud);
        CutInAndSounds(front);
    });
    // The graphs ask the cut-in option through the battle's seam.
    BattleCutInSkip::SetCurrent(&CelAniSkipManager::Instance());
}
