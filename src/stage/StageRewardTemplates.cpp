// The stage reward popup's template: the first-clear list and the reward window by grade.

#include <string>

#include "core/game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "stage/StageTemplates.h"
#include "stage/UIStageReward.h"
#include "ui/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

constexpr engine::Color RewardSlate = engine::Color::FromBytes(70, 82, 106);
constexpr engine::Color RewardGold = engine::Color::FromBytes(196, 150, 60);
constexpr const char* RewardCellTemplate = "UI/CommonUI/UICommonRewardSlot";
constexpr int RewardLineCells = 5;

engine::ui::Text* RewardLabel(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                              int fontSize, TextAnchor align = TextAnchor::MiddleCenter)
{
    return ui_template::Label(ui_template::Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

void CloseButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                 const std::string& label, engine::Color color)
{
    GameObject* o = ui_template::Placed(name, parent, anchor, position, size);
    ui_template::Fill(o, color, true);
    ui_template::Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(label);
    o->AddComponent<UIStageReward_Button_Close>()->Button = o->AddComponent<engine::ui::Button>();
}

void BuildStageFirstReward(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    ui_template::Fill(&root, engine::Color(0, 0, 0, 0.55f), true);
    GameObject* window = ui_template::Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    ui_template::ShowHideClips(root, window);
    auto* popup = root.AddComponent<UIStageFirstReward>();
    popup->TMP_Title = RewardLabel("TMP_Title", window, {0.5f, 1}, {0, -12}, {800, 44}, 30);
    // The first-clear rows, six to a line.
    GameObject* view = ui_template::Placed("ScrollView", window, {0, 1}, {20, -70}, {440, 440});
    RectTransform& content = StageVerticalView(view);
    popup->ScrollView = view->GetComponent<engine::ui::ScrollRect>();
    auto* grid = content.GameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({64, 64});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(6);
    popup->Items = &content.GameObject();
    // The reward window beside it: the first clear and the three random grades.
    GameObject* lines = ui_template::Placed("UIStageRewardWindow", window, {1, 1}, {-20, -70}, {500, 440});
    auto* rewards = lines->AddComponent<UIStageRewardWindow>();
    for (size_t grade = 0; grade < rewards->RewardLines.size(); ++grade)
    {
        GameObject* line = ui_template::Placed(("RewardLine_" + std::to_string(grade)).c_str(), lines, {0, 1},
                                               {0, -110.0f * static_cast<float>(grade)}, {500, 100});
        ui_template::Fill(line, RewardSlate);
        auto* component = line->AddComponent<UIStageRewardLine>();
        for (int i = 0; i < RewardLineCells; ++i)
        {
            GameObject* cell = ui_template::Placed(("Cell_" + std::to_string(i)).c_str(), line, {0, 0.5f},
                                                   {10.0f + 72.0f * static_cast<float>(i), 0}, {64, 64});
            if (GameObject* slot = engine::Templates::Instantiate(RewardCellTemplate, cell))
            {
                RectTransform::Of(*slot).SetSizeDelta({64, 64});
                component->Cells.emplace_back(slot->GetComponent<UICommonRewardSlot>());
            }
        }
        if (grade == 0)
        {
            GameObject* acquired = ui_template::Placed("Acquired", line, {1, 0.5f}, {-10, 0}, {110, 40});
            ui_template::Fill(acquired, RewardGold);
            ui_template::Label(acquired, "Text", 18, TextAnchor::MiddleCenter)
                ->SetText(TextManager::Instance().GetText("ui_stage_reward_acquired"));
            acquired->SetActive(false);
            component->Acquired = acquired;
        }
        else
            component->Percent = RewardLabel("Percent", line, {1, 0.5f}, {-10, 0}, {110, 40}, 24, TextAnchor::MiddleRight);
        rewards->RewardLines[grade] = component;
    }
    CloseButton("YesButton", window, {0.5f, 0}, {0, 16}, {220, 56}, TextManager::Instance().GetText("ui_ok"), RewardGold);
    CloseButton("CloseButton", window, {1, 1}, {-8, -8}, {44, 44}, "X", RewardSlate);
}

} // namespace

void RegisterStageRewardTemplates()
{
    engine::Templates::Register("UI/" + std::string(UIStageFirstReward::WindowName), BuildStageFirstReward);
}
