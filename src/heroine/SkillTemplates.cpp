// The skill tab of the heroine info window.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UITemplateParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

constexpr engine::Color InnerColor = engine::Color::FromBytes(48, 58, 80);
constexpr engine::Color SlateColor = engine::Color::FromBytes(70, 82, 106);
constexpr engine::Color GoldColor = engine::Color::FromBytes(196, 150, 60);
constexpr engine::Color LockColor = engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
constexpr engine::Color Clear = engine::Color(0, 0, 0, 0);
constexpr int ValueLines = 6;

engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

template <class B> B* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               engine::Color color = Clear)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Fill(o, color, true);
    auto* button = o->AddComponent<B>();
    button->Button = o->AddComponent<engine::ui::Button>();
    return button;
}

UIMaterialString* AmountAt(const char* name, GameObject* parent, Vector2 position)
{
    GameObject* o = Placed(name, parent, {0, 0.5f}, position, {140, 30});
    Label(o, "Text", 18, TextAnchor::MiddleLeft);
    return o->AddComponent<UIMaterialString>();
}

UICommonRewardSlot* RewardAt(GameObject* parent, Vector2 position)
{
    GameObject* reward = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (reward == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*reward);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({56, 56});
    return reward->GetComponent<UICommonRewardSlot>();
}

void BuildSkillTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UICharacterInfo_Skill>();

    // The trainable slots: two active skills and the awakening skill.
    for (int index = 0; index < 3; ++index)
    {
        const std::string name = "ActiveSkillSlot" + std::to_string(index);
        auto* slot = ButtonAt<UICharacterInfo_Skill_ActiveSkillSlot>(
            name.c_str(), &root, {0, 1}, {20.0f + 110.0f * static_cast<float>(index), -20}, {100, 100}, InnerColor);
        slot->SkillIndex = index;
        GameObject* body = &slot->GameObject();
        slot->Selection = Stretched("Selection", body);
        Picture(slot->Selection.Get(), "Sprites/frame_selection");
        slot->Selection->SetActive(false);
        slot->SkillIcon = Picture(Placed("SkillIcon", body, {0.5f, 1}, {0, -6}, {64, 64}), "");
        slot->SkillLevel = TextAt("SkillLevel", body, {0.5f, 0}, {0, 2}, {96, 26}, 18, TextAnchor::MiddleCenter);
    }

    // The leader and passive skills beside them.
    auto* leaderButton = ButtonAt<UICharacterInfo_Skill_Button_LeaderSkill>("LeaderSkill", &root, {0, 1}, {360, -20},
                                                                              {280, 100}, InnerColor);
    auto* leader = leaderButton->GameObject().AddComponent<UICharacterInfo_Skill_Leader>();
    leader->Normal = Stretched("Normal", &leaderButton->GameObject());
    leader->SkillName = TextAt("SkillName", leader->Normal.Get(), {0, 1}, {10, -6}, {260, 28}, 18);
    leader->SkillExplanation = TextAt("SkillExplanation", leader->Normal.Get(), {0, 1}, {10, -36}, {260, 60}, 14);
    leader->Lock = Stretched("Lock", &leaderButton->GameObject());
    Fill(leader->Lock.Get(), LockColor);
    leader->SkillLockNotice = TextAt("SkillLockNotice", leader->Lock.Get(), {0.5f, 0.5f}, {0, 0}, {260, 80}, 16,
                                     TextAnchor::MiddleCenter);
    auto* passiveButton = ButtonAt<UICharacterInfo_Skill_Button_PassiveSkill>("PassiveSkill", &root, {0, 1},
                                                                                {540, -130}, {100, 100}, InnerColor);
    auto* passive = passiveButton->GameObject().AddComponent<UICharacterInfo_Skill_Passive>();
    passive->Normal = Stretched("Normal", &passiveButton->GameObject());
    passive->SkillIcon = Picture(Placed("SkillIcon", passive->Normal.Get(), {0.5f, 0.5f}, {0, 0}, {72, 72}), "");
    passive->Lock = Stretched("Lock", &passiveButton->GameObject());
    Fill(passive->Lock.Get(), LockColor);
    Picture(Placed("LockMark", passive->Lock.Get(), {0.5f, 0.5f}, {0, 0}, {40, 40}), "Sprites/icon_lock");

    // The selected skill's name and its value lines at this level and the next.
    auto* name = ButtonAt<UICharacterInfo_Skill_Button_ActiveSkill>("ActiveSkill", &root, {0, 1}, {20, -130},
                                                                     {510, 40}, SlateColor);
    name->SkillName = TextAt("SkillName", &name->GameObject(), {0, 0.5f}, {12, 0}, {480, 36}, 20);
    GameObject* view = Placed("StatScroll", &root, {0, 1}, {20, -180}, {620, 220});
    view->AddComponent<engine::ui::Mask>();
    Fill(view, Clear, true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& rect = RectTransform::Of(*content);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({620, 46.0f * ValueLines});
    scroll->SetContent(&rect);
    scroll->SetViewport(&RectTransform::Of(*view));
    auto* active = view->AddComponent<UICharacterInfo_Skill_Active>();
    active->StatScroll = scroll;
    for (int index = 0; index < ValueLines; ++index)
    {
        const std::string lineName = "ActiveStat" + std::to_string(index);
        GameObject* holder = Placed(lineName.c_str(), content, {0, 1}, {0, -46.0f * static_cast<float>(index)},
                                    {620, 42});
        auto* stat = holder->AddComponent<UICharacterInfo_Skill_ActiveStat>();
        stat->StatIndex = index;
        GameObject* window = Stretched("Window", holder);
        Fill(window, InnerColor);
        stat->Window = window;
        stat->StatName = TextAt("StatName", window, {0, 0.5f}, {12, 0}, {220, 36}, 18);
        stat->PreStatValue = TextAt("PreStatValue", window, {0, 0.5f}, {240, 0}, {150, 36}, 18);
        stat->Next = Placed("Next", window, {0, 0.5f}, {395, 0}, {40, 36});
        Label(stat->Next.Get(), "Text", 18, TextAnchor::MiddleCenter)->SetText(">");
        stat->NextStat = Placed("NextStat", window, {0, 0.5f}, {440, 0}, {170, 36});
        stat->NextStatValue = Label(stat->NextStat.Get(), "Text", 18, TextAnchor::MiddleLeft);
        stat->NextStatValue->SetColor(GoldColor);
        window->SetActive(false);
    }

    // The cost of the next level and the training button.
    GameObject* costs = Placed("NeedMaterial", &root, {0, 0}, {20, 20}, {420, 120});
    Fill(costs, InnerColor);
    auto* need = costs->AddComponent<UICharacterInfo_Skill_NeedMaterial>();
    need->Ready = Stretched("Ready", costs);
    need->NeedMaterial1_Icon = RewardAt(need->Ready.Get(), {10, 0});
    need->NeedMaterial1_Amount = AmountAt("NeedMaterial1_Amount", need->Ready.Get(), {72, 0});
    need->NeedMaterial2Window = Placed("NeedMaterial2Window", need->Ready.Get(), {0, 0.5f}, {210, 0}, {210, 60});
    need->NeedMaterial2_Icon = RewardAt(need->NeedMaterial2Window.Get(), {0, 0});
    need->NeedMaterial2_Amount = AmountAt("NeedMaterial2_Amount", need->NeedMaterial2Window.Get(), {62, 0});
    need->MaxLevel = Stretched("MaxLevel", costs);
    Label(need->MaxLevel.Get(), "Text", 26, TextAnchor::MiddleCenter)->SetText("MAX");
    need->Ready->SetActive(false);
    need->MaxLevel->SetActive(false);

    auto* training = ButtonAt<UICharacterInfo_Skill_Button_SkillTraining>("Button_SkillTraining", &root, {1, 0},
                                                                            {-200, 20}, {180, 120});
    GameObject* back = Stretched("GoldButtonBack", &training->GameObject());
    Fill(back, GoldColor);
    auto* backLook = back->AddComponent<UIMaterialImage>();
    training->GoldButtonBack = backLook;
    Picture(Placed("GoldIcon", &training->GameObject(), {0, 0.5f}, {14, -20}, {32, 32}), "Sprites/icon_gold");
    GameObject* gold = Placed("GoldValue", &training->GameObject(), {0, 0.5f}, {52, -20}, {120, 32});
    Label(gold, "Text", 20, TextAnchor::MiddleLeft);
    training->GoldValue = gold->AddComponent<UIMaterialString>();
    Label(Placed("Title", &training->GameObject(), {0.5f, 1}, {0, -10}, {170, 40}), "Text", 22,
          TextAnchor::MiddleCenter)
        ->SetText("Training");
}

} // namespace

void RegisterSkillTemplates()
{
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow3Name, BuildSkillTab);
}
