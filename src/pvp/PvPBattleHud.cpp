#include "pvp/PvPBattleHud.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pvp/UIPvPBattleBattleInfo.h"
#include "pvp/UIPvPBattleTeamHpBar.h"
#include "pvp/UIPvPBattleTeamHpInfo.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

/// Where the pieces stand on the 1280 × 720 canvas. The top row belongs to the HUD (the
/// opponent's hand at the left, the turn marks in the middle, the controls and the damage
/// counter at the right); the bars sit under it, clear of the units' own bars over the field.
namespace Layout
{
constexpr Vector2 BarSize{340.0f, 48.0f};
constexpr float BarTop = -124.0f;
constexpr float BarSide = 16.0f;
constexpr float PortraitSize = 44.0f;
constexpr Vector2 GaugeSize{280.0f, 16.0f};
constexpr Vector2 ClockSize{120.0f, 62.0f};
constexpr float ClockTop = -60.0f;
constexpr Vector2 FigureSize{720.0f, 400.0f};
constexpr engine::Color FxColor{0.0f, 0.0f, 0.0f, 0.35f};
} // namespace Layout

/// A component whose references are set before it wakes: the object is built inactive and
/// activated once `wire` has run.
template <typename T> T* Build(GameObject* object, const std::function<void(T&, GameObject&)>& wire)
{
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    wire(*component, *object);
    object->SetActive(true);
    return component;
}

engine::skeleton::SkeletonGraphic* Figure(const char* name, GameObject* parent, const char* data)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, Layout::FigureSize);
    auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
    figure->Initialize(data);
    figure->SetRaycastTarget(false);
    return figure;
}

void Banner(GameObject* canvas)
{
    Build<UIPvPBattleBattleInfo>(Stretched("UIPvPBattleBattleInfo", canvas),
                                 [](UIPvPBattleBattleInfo& info, GameObject& o) {
                                     // The dimmed field lies under the banner.
                                     GameObject* fx = Stretched("Fx", &o);
                                     Fill(fx, Layout::FxColor);
                                     info.Fx = fx;
                                     GameObject* battleInfo = Stretched("BattleInfo", &o);
                                     info.BattleInfo = battleInfo;
                                     info.SkeletonGraphic =
                                         Figure("SkeletonGraphic", battleInfo, PvPBattleHud::BannerSkeleton);
                                     info.TurnDirection = Figure("TurnDirection", &o, PvPBattleHud::TurnSkeleton);
                                 });
}

/// One side's bar, mirrored for the opponent: the portrait at the outer end, the name over the
/// gauge, whose fill shrinks towards the outer end.
void HpBar(GameObject* canvas, bool ally)
{
    const float outer = ally ? 0.0f : 1.0f;
    const float side = ally ? 1.0f : -1.0f;
    GameObject* o = Placed(ally ? "UIPvPBattleTeamHpBar_Ally" : "UIPvPBattleTeamHpBar_Enemy", canvas, {outer, 1.0f},
                           {Layout::BarSide * side, Layout::BarTop}, Layout::BarSize);
    Build<UIPvPBattleTeamHpBar>(o, [ally, outer, side](UIPvPBattleTeamHpBar& bar, GameObject& root) {
        bar.Ally = ally;
        GameObject* window = Stretched("Window", &root);
        bar.Window = window;
        Picture(window, ally ? "Sprites/pvp_hp_frame_ally" : "Sprites/pvp_hp_frame_enemy");
        bar.LeaderIamge = Picture(Placed("LeaderIamge", window, {outer, 0.5f}, {2.0f * side, 0.0f},
                                         {Layout::PortraitSize, Layout::PortraitSize}),
                                  "");
        const float inner = Layout::PortraitSize + 8.0f;
        auto* name = ui_template::Label(Placed("UserName", window, {outer, 1.0f}, {inner * side, -3.0f},
                                               {Layout::GaugeSize.x, 22.0f}),
                                        "Text", 17, ally ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
        bar.UserName = name;
        GameObject* gauge = Placed("Gauge", window, {outer, 0.0f}, {inner * side, 6.0f}, Layout::GaugeSize);
        Picture(gauge, "Sprites/pvp_hp_track");
        GameObject* fill = Placed("HpBar", gauge, {outer, 0.5f}, {0.0f, 0.0f}, Layout::GaugeSize);
        Picture(fill, ally ? "Sprites/pvp_hp_fill_ally" : "Sprites/pvp_hp_fill_enemy");
        bar.HpBar = fill;
    });
}

void Clock(GameObject* canvas)
{
    GameObject* o = Placed("UIPvPBattleTeamHpInfo", canvas, {0.5f, 1.0f}, {0.0f, Layout::ClockTop}, Layout::ClockSize);
    Build<UIPvPBattleTeamHpInfo>(o, [](UIPvPBattleTeamHpInfo& info, GameObject& root) {
        // The clock's plate shows with the mark, so that nothing stands there before the
        // encounter.
        GameObject* vs = Stretched("VS", &root);
        Picture(Placed("Mark", vs, {0.5f, 1.0f}, {0.0f, 0.0f}, {48.0f, 38.0f}), "Sprites/pvp_vs");
        info.VS = vs;
        GameObject* plate = Placed("TimePlate", vs, {0.5f, 0.0f}, {0.0f, 0.0f}, {96.0f, 24.0f});
        Picture(plate, "Sprites/pvp_clock_plate");
        info.Time = ui_template::Label(plate, "Time", 18, TextAnchor::MiddleCenter);
    });
}

} // namespace

namespace PvPBattleHud
{

void Build(GameObject& sceneRoot)
{
    GameObject* canvas = GameObject::Create(CanvasName, &sceneRoot);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(SortingOrder);
    canvas->AddComponent<PvPBattleHudCover>();
    canvas->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    HpBar(canvas, true);
    HpBar(canvas, false);
    Clock(canvas);
    Banner(canvas);
}

} // namespace PvPBattleHud

void PvPBattleHudCover::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_PvPBattle_GameResult_Info);
}

void PvPBattleHudCover::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvPBattle_GameResult_Info)
        GameObject().SetActive(false);
}
