/*
 * Builds the battle HUD's unit views in code: info bars, condition icons, floating texts and the
 * boss bar. RegisterTemplates stores the bar and icon builders under names, and Install creates
 * the text and bar controllers under view and the boss bar under hud. The bar controller
 * instantiates its bars by name as it awakes, so the templates have to be registered by then. Node
 * and Add make the objects, and Common fills the fields the two bar types share.
 */
#include "battle/view/unit/BattleUnitHudInstaller.h"

#include <string>

#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "battle/view/unit/BattleCharacterText.h"
#include "battle/view/unit/BattleCharacterTextController.h"
#include "battle/view/unit/InfoBarStack.h"
#include "battle/view/unit/UIBattleCharacterInfoBar_Boss.h"
#include "battle/view/unit/UIBattleCharacterInfoBar_Normal.h"
#include "battle/view/unit/UIBattleConditionIcon.h"
#include "battle/view/unit/UIBattleHpBar.h"
#include "core/EnumName.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;

using InfoBarStack::BarHeight;
using InfoBarStack::BarWidth;
constexpr int ConditionPages = 2;

GameObject* Node(const char* name, GameObject* parent, engine::Vector2 size = {}, engine::Vector2 at = {})
{
    GameObject* o = GameObject::Create(name, parent);
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return o;
}

template <typename T> T* Add(const char* name, GameObject* parent, engine::Vector2 size = {}, engine::Vector2 at = {})
{
    return Node(name, parent, size, at)->AddComponent<T>();
}

UIBattleHpBar* HpBar(const char* name, GameObject* parent, const char* fillSprite)
{
    auto* bar = Add<UIBattleHpBar>(name, parent, {BarWidth, BarHeight});
    GameObject& root = bar->GameObject();
    // The trail is made before the fill and so lies beneath it, showing only where the fill has
    // become shorter.
    auto* trail = Add<engine::ui::Image>("DamageBar", &root, {BarWidth, BarHeight});
    trail->SetSprite("ui_ingame_hpbar_trail");
    auto* fill = Add<engine::ui::Image>("Bar", &root, {BarWidth, BarHeight});
    fill->SetSprite(fillSprite);
    // Both fills hang from the bar's left edge, so a narrower fill gives way on the right.
    for (engine::ui::Image* image : {trail, fill})
    {
        RectTransform& rect = RectTransform::Of(image->GameObject());
        rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect.SetPivot({0.0f, 0.5f});
    }
    bar->DamageBar = &RectTransform::Of(trail->GameObject());
    bar->Bar = &RectTransform::Of(fill->GameObject());
    bar->Bars = {fill};
    bar->BarSprites = {std::string(fillSprite), "ui_ingame_hpbar_mid", "ui_ingame_hpbar_low"};
    return bar;
}

/// What both bars share: the condition window, the awakening gauge and the level.
template <typename Bar> void Common(Bar& bar, GameObject& root, int gaugeSlots)
{
    // For a normal bar, StackBars lifts this window, so what should move with the bar has to hang
    // from it and not from the root.
    GameObject* window = Node("BarWindow", &root);
    bar.BarWindow = window;
    bar.ConditionWindow = Node("ConditionWindow", window, {}, {0, InfoBarStack::ConditionY});
    GameObject* gaugeWindow = Node("SkillGageWindow", window, {}, {0, InfoBarStack::GaugeY});
    bar.SkillGageWindow = gaugeWindow;
    GameObject* gauge = Node("SkillGage", gaugeWindow);
    bar.SkillGage = gauge;
    for (int i = 0; i < gaugeSlots; ++i)
    {
        // The points centred under the health bar.
        const float x = (static_cast<float>(i) - static_cast<float>(gaugeSlots - 1) / 2.0f) * InfoBarStack::GaugePointStep;
        // With ten slots the first is 4.5 steps left of the centre and the last 4.5 steps right.
        GameObject* slot = Node("Slot", gauge, InfoBarStack::GaugePointSize, {x, 0});
        Add<engine::ui::Image>("Back", slot)->SetSprite("ui_ingame_awake_back");
        auto* point = Add<engine::ui::Image>("Point", slot, InfoBarStack::GaugePointSize);
        point->SetSprite("ui_ingame_awake_point");
        // Index 0 moves the point ahead of the back image, making it the slot's first child
        // although it was created second.
        point->GameObject().SetSiblingIndex(0);
        point->GameObject().SetActive(false);
        Node("Flash", &point->GameObject(), InfoBarStack::GaugePointSize)->SetActive(false);
    }
    bar.NomalSkillGageColor = {1.0f, 1.0f, 1.0f, 1.0f};
    bar.FullSkillGageColor = {1.0f, 0.85f, 0.2f, 1.0f};
    bar.FullGageFx = Node("FullGageFx", window);
    bar.ConditionIconObject = BattleUnitHudInstaller::ConditionIconTemplate;
}

void NormalBar(GameObject& root, bool withPreview)
{
    RectTransform::Of(root);
    auto* bar = root.AddComponent<UIBattleCharacterInfoBar_Normal>();
    // Has to come first, since the code below reads the BarWindow and ConditionWindow it sets.
    Common(*bar, root, 10);
    GameObject* window = bar->BarWindow.Get();
    GameObject* normal = Node("NormalBarWindow", window, {BarWidth, BarHeight});
    // The shield window has double height because it holds two bars, HpBar2 for health and
    // ShieldBar.
    GameObject* shield = Node("ShieldBarWindow", window, {BarWidth, BarHeight * 2});
    bar->NormalBarWindow = normal;
    bar->ShieldBarWindow = shield;
    bar->HpBar1 = HpBar("HpBar1", normal, "ui_ingame_hpbar_high");
    bar->HpBar2 = HpBar("HpBar2", shield, "ui_ingame_hpbar_high");
    bar->ShieldBar = HpBar("ShieldBar", shield, "ui_ingame_shieldbar");
    for (int i = 0; i < ConditionPages; ++i)
        bar->ConditionPageList.emplace_back(Node("ConditionPage", bar->ConditionWindow.Get()));
    // The marks start at the bar's left edge and run right at x 0, 7, 14, 21 and 28, six units
    // wide with a gap of one.
    GameObject* marks = Node("RebirthMarks", window, {}, {-BarWidth / 2, 10});
    bar->RebirthMarks = marks;
    for (int i = 0; i < 5; ++i)
        Add<engine::ui::Image>("Mark", marks, {6, 6}, {static_cast<float>(i) * 7.0f, 0})->SetSprite("ui_ingame_rebirth");
    bar->Level = Add<engine::ui::Text>("Level", window, InfoBarStack::LevelSize, {InfoBarStack::LevelX, 0});
    if (withPreview)
    {
        // The row shares its height with the condition window. Its three cards sit at -1, 0 and 1
        // times PreviewCardStep, centred on the bar.
        GameObject* preview = Node("PrevCards", window, {}, {0, InfoBarStack::ConditionY});
        bar->PrevCardsTransform = preview;
        // The slots show only the cards a monster has placed; until then they stay hidden.
        for (int i = 0; i < 3; ++i)
            Add<engine::ui::Image>("Card", preview, InfoBarStack::PreviewCardSize,
                                   {static_cast<float>(i - 1) * InfoBarStack::PreviewCardStep, 0})
                ->GameObject()
                .SetActive(false);
    }
}

void ConditionIcon(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({14, 14});
    auto* icon = root.AddComponent<UIBattleConditionIcon>();
    icon->Icon = Add<engine::ui::Image>("Icon", &root, {14, 14});
    auto* gauge = Add<engine::ui::Image>("TurnGage", &root, {14, 14});
    gauge->SetSprite("ui_ingame_condition_gauge");
    icon->TurnGage = gauge;
    icon->Turn = Add<engine::ui::Text>("Turn", &root, {14, 14});
    GameObject* fx = Node("TutorialFx", &root);
    fx->SetActive(false);
    icon->TutorialFx = fx;
}

void FloatingText(GameObject& root, Type_Text kind)
{
    RectTransform::Of(root);
    auto* text = root.AddComponent<BattleCharacterText>();
    // The label hangs from the motion object and not the root: the animation can move it without
    // disturbing the root position that SetLift writes, and switching the motion off hides the
    // label.
    auto* motion = Add<engine::skeleton::Animator>("Motion", &root);
    // This state's length is the text's lifetime, since BattleCharacterText goes back to its pool
    // once normalizedTime reaches 1.
    motion->AddState("Show", {"show", BattleUnitHudInstaller::TextMotionLength, false, {}});
    text->Animation = motion;
    text->StartPos = BattleUnitHudInstaller::StartsAtTheBody(kind) ? BattleCharacterText::Type_StartPos::Body
                                                                     : BattleCharacterText::Type_StartPos::Head;
    text->Text = Add<engine::ui::Text>("Text", &motion->GameObject(), {120, 24});
    // Layout in the text controller centres its box on the anchor, so the label has to be centred
    // as well.
    text->Text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
}

void BossBar(GameObject* hud)
{
    GameObject* root = Node("UIBattleCharacterInfoBar_Boss", hud, {}, {0, 320});
    root->SetActive(false);
    auto* bar = root->AddComponent<UIBattleCharacterInfoBar_Boss>();
    Common(*bar, *root, 10);
    GameObject* window = bar->BarWindow.Get();
    GameObject* normal = Node("NormalBarWindow", window, {400, 14});
    GameObject* shield = Node("ShieldBarWindow", window, {400, 26});
    bar->NormalBarWindow = normal;
    bar->ShieldBarWindow = shield;
    bar->HpBar1 = HpBar("HpBar1", normal, "ui_ingame_bossbar_high");
    bar->HpBar2 = HpBar("HpBar2", shield, "ui_ingame_bossbar_high");
    bar->ShieldBar = HpBar("ShieldBar", shield, "ui_ingame_shieldbar");
    bar->AwakePointBar = bar->SkillGageWindow;
    GameObject* name = Node("BossNameWindow", window, {}, {0, 16});
    bar->BossNameWindow = name;
    bar->BossLevelText = Add<engine::ui::Text>("BossLevelText", name, {40, 14}, {-180, 0});
    bar->BossNameText = Add<engine::ui::Text>("BossNameText", name, {200, 14});
    root->SetActive(true);
}

} // namespace

// Damage, shield and recovery texts start at the body; a kind not listed, such as Dodge or
// Condition, starts at the head.
bool BattleUnitHudInstaller::StartsAtTheBody(Type_Text kind)
{
    switch (kind)
    {
    case Type_Text::PhysicalDamage:
    case Type_Text::PhysicalCriticalDamage:
    case Type_Text::MagicDamage:
    case Type_Text::MagicCriticalDamage:
    case Type_Text::DotDamage:
    case Type_Text::Shield:
    case Type_Text::Recovery: return true;
    default: return false;
    }
}

void BattleUnitHudInstaller::RegisterTemplates()
{
    // Both names build the same tree; AddBar asks for the boss's by its own name and takes only
    // ordinary bars from the spares.
    engine::Templates::Register(InfoBarTemplate, [](GameObject& root) { NormalBar(root, true); });
    engine::Templates::Register(NormalBossInfoBarTemplate, [](GameObject& root) { NormalBar(root, true); });
    engine::Templates::Register(ConditionIconTemplate, ConditionIcon);
}

BattleCharacterInfoBarController* BattleUnitHudInstaller::Install(GameObject* view, GameObject* hud)
{
    GameObject* texts = Node("BattleCharacterTextController", view);
    texts->SetActive(false);
    // The pool has to be on the object before it wakes, because the text controller's AwakeImpl
    // looks it up there.
    auto* pool = texts->AddComponent<ObjectSpawnPool>();
    // The kind is captured by value because the builder may run after the loop has ended. Each
    // name is put together as Release does it, so the two must change together.
    for (const auto& entry : EnumEntries<Type_Text>())
        if (entry.value != Type_Text::None)
            pool->AddObject(std::string(BattleCharacterTextController::ObjectName) + std::string(entry.name),
                            [kind = entry.value](GameObject& root) { FloatingText(root, kind); });
    auto* textController = texts->AddComponent<BattleCharacterTextController>();
    // LayerOf returns 0 to 4, one for each of these five nodes; a sixth layer needs LayerCount
    // raised too.
    for (size_t i = 0; i < BattleCharacterTextController::LayerCount; ++i)
        textController->SortTrasnforms.emplace_back(Node("TextLayer", texts));
    texts->SetActive(true);

    GameObject* bars = Node("BattleCharacterInfoBarController", view);
    // AwakeImpl preloads from HPBarObject, which is set only after AddComponent, so the object
    // stays inactive until then.
    bars->SetActive(false);
    auto* barController = bars->AddComponent<BattleCharacterInfoBarController>();
    barController->HPBarObject = InfoBarTemplate;
    barController->NormalBossHPBarObject = NormalBossInfoBarTemplate;
    bars->SetActive(true);
    // Can be set after both objects are active, because Layout reads the handle anew every frame
    // and does without bars while it is null.
    textController->InfoBars = barController;

    BossBar(hud);
    return barController;
}
