#include "shop/GachaTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplateParts.h"
#include "shop/Gacha.h"
#include "shop/UIGacha.h"
#include "shop/UIGachaReward.h"
#include "shop/UIGachaReward_Slot.h"
#include "shop/UIGacha_Production.h"
#include "ui/PopupTemplateParts.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UITemplateParts.h"
#include "ui/UIWindowBase.h"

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
using namespace heroine_template;

constexpr const char* SlotTemplate = "UI/CommonUI/UIGachaReward_Slot";
constexpr const char* ProductionSkeleton = "UISkeletons/Gacha_2_SkeletonData";
constexpr engine::Color UrColor = engine::Color::FromBytes(240, 90, 120);
constexpr engine::Color SsrColor = engine::Color::FromBytes(250, 200, 60);
constexpr engine::Color SrColor = engine::Color::FromBytes(190, 120, 230);

GameObject* Effect(const char* name, GameObject* parent, Vector2 position, Vector2 size, engine::Color color)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, size);
    Fill(o, color);
    o->SetActive(false);
    return o;
}

// The summon screen: the carousel and the screen's panel in "UI", the production holder
// over them and the heroine introduction on top.
void BuildGacha(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* gacha = root.AddComponent<UIGacha>();
    Fill(&root, Backdrop, true);
    GameObject* ui = Stretched("UI", &root);
    gacha->UI = ui;
    TextAt("Title", ui, {0, 1}, {140, -36}, {400, 48}, 30)->SetText(Text("ui_gacha_title"));
    BackButton(*ui);

    GameObject* holder = Stretched("UIGacha_Production", &root);
    auto* production = holder->AddComponent<UIGacha_Production>();
    production->Window = gacha;
    GameObject* skip = Placed("Skip", holder, {1, 1}, {-100, -40}, {160, 56});
    Fill(skip, SlateColor, true);
    ui_template::Label(skip, "Text", 22, TextAnchor::MiddleCenter)->SetText("SKIP");
    production->Skip = skip;
    production->ButtonSkip = skip->AddComponent<engine::ui::Button>();
    skip->SetActive(false);

    GameObject* intro = engine::Templates::Instantiate("UI/CommonUI/UICommonGachaCharacterProduction", &root);
    if (intro != nullptr)
    {
        gacha->GachaReward = intro->GetComponent<UICommonGachaCharacterProduction>();
        intro->SetActive(false);
    }
}

// The production: the skeleton with its ten lines, the opening and ending effects. Built at
// a hundredth of the screen, as the holder scales the copy a hundred times.
void BuildProduction(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({12.8f, 7.2f});
    auto* gacha = root.AddComponent<Gacha>();
    GameObject* body = Placed("Body", &root, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    body->Transform().SetLocalScale({0.01f, 0.01f, 1});
    Fill(Stretched("Back", body), engine::Color(0.02f, 0.03f, 0.08f, 0.92f), true);
    GameObject* figure = Placed("Skeleton", body, {0.5f, 0.5f}, {0, 0}, {720, 400});
    auto* skeleton = figure->AddComponent<engine::skeleton::SkeletonGraphic>();
    skeleton->Initialize(ProductionSkeleton);
    skeleton->SetRaycastTarget(false);
    gacha->Effect_Start = Effect("Effect_Start", body, {0, 0}, {900, 40}, engine::Color(1, 1, 1, 0.35f));
    gacha->Effect_End_1 = Effect("Effect_End_1", body, {0, 0}, {600, 600}, engine::Color(0.5f, 0.7f, 1, 0.25f));
    gacha->Effect_End_2 = Effect("Effect_End_2", body, {0, 0}, {700, 700}, engine::Color(0.75f, 0.5f, 0.9f, 0.3f));
    gacha->Effect_End_3 = Effect("Effect_End_3", body, {0, 0}, {800, 800}, engine::Color(1, 0.8f, 0.25f, 0.35f));
}

void BuildRewardSlot(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({200, 280});
    auto* slot = root.AddComponent<UIGachaReward_Slot>();
    slot->Image_Frame = Fill(Stretched("Image_Frame", &root), engine::Color::White());
    slot->Sprites_Frame = Numbered("frame_grade_", Grades);
    slot->Image_Illust = Fill(Placed("Image_Illust", &root, {0.5f, 0.5f}, {0, 10}, {180, 240}), engine::Color::White());
    slot->Image_Token = Fill(Placed("Image_Token", &root, {0.5f, 0.5f}, {0, 10}, {150, 150}), engine::Color::White());
    slot->Image_Grade = Fill(Placed("Image_Grade", &root, {0.5f, 0}, {0, 24}, {100, 40}), engine::Color::White());
    slot->Sprites_Grade = Numbered("mark_grade_", Grades);
    GameObject* intro = Stretched("Animation_GachaIntro", &root);
    Fill(intro, engine::Color(1, 1, 1, 0.15f));
    auto* animator = intro->AddComponent<engine::skeleton::Animator>();
    animator->AddState(UIGachaReward_Slot::IntroState,
                       engine::skeleton::AnimationClip{UIGachaReward_Slot::IntroState, 0.4f, false, {}});
    slot->Animation_GachaIntro = animator;
    slot->FX_R = Effect("FX_R", &root, {0, -120}, {190, 8}, SrColor);
    slot->FX_SSR = Effect("FX_SSR", &root, {0, -120}, {190, 8}, SsrColor);
    slot->FX_UR = Effect("FX_UR", &root, {0, -120}, {190, 8}, UrColor);
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "FX_Once" + std::to_string(i);
        slot->FX_Once.emplace_back(Effect(name.c_str(), &root, {0, 130}, {190, 6}, engine::Color(1, 1, 1, 0.5f)));
    }
}

// The reveal popup: ten slots in two rows of five and the exit button.
void BuildReward(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* reward = root.AddComponent<UIGachaReward>();
    Fill(&root, DimColor, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 20}, {1200, 640});
    GameObject* items = Placed("Items", frame, {0.5f, 0.5f}, {0, 20}, {1140, 580});
    auto* grid = items->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({200, 280});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    reward->Items = items;
    reward->Slot = SlotTemplate;
    const ui_template::ButtonParts exit = ui_template::PushButton("Button_Exit", &root, {0, 20}, GoldColor);
    exit.label->SetText(Text("ui_ok"));
    reward->Button_Exit = exit.button;
}

} // namespace

void RegisterGachaTemplates()
{
    engine::Templates::Register("UI/UIGacha", BuildGacha);
    engine::Templates::Register("UIResource/Gacha_2", BuildProduction);
    engine::Templates::Register(SlotTemplate, BuildRewardSlot);
    engine::Templates::Register("UI/UIGachaReward", BuildReward);
}
