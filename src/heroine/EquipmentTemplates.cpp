// The templates of the equipment screens: the info window's equipment tab.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterInfoEquipmentTap.h"
#include "heroine/UICharacterInfoTapHost.h"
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

constexpr engine::Color PanelColor = engine::Color::FromBytes(34, 42, 60);
constexpr engine::Color InnerColor = engine::Color::FromBytes(48, 58, 80);
constexpr engine::Color Clear = engine::Color(0, 0, 0, 0);
// Stat rows per piece: more than the scroll threshold, so a long list shows it scrolls.
constexpr int StatRows = 10;
constexpr float StatRowHeight = 34.0f;
constexpr int FrameGrades = 5;

engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

std::vector<std::string> GradeFrames()
{
    std::vector<std::string> names;
    for (int i = 1; i <= FrameGrades; ++i)
        names.push_back("Sprites/frame_grade_" + std::to_string(i));
    return names;
}

void BuildEquipmentTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tap = root.AddComponent<UICharacterInfoEquipmentTap>();
    GameObject* window = Stretched("Window", &root);
    tap->Window = window;
    tap->SlotEquipmentGradeImages = GradeFrames();
    for (size_t slot = 0; slot < UICharacterInfoEquipmentTap::SlotCount; ++slot)
    {
        const std::string name = "Equipment" + std::to_string(slot);
        GameObject* panel =
            Placed(name.c_str(), window, {0, 1}, {20.0f + 320.0f * static_cast<float>(slot), -20}, {300, 520});
        Fill(panel, PanelColor);
        GameObject* cell = Placed("Cell", panel, {0.5f, 1}, {0, -16}, {110, 110});
        Fill(cell, InnerColor);
        tap->Equipment_Frames[slot] = Picture(Stretched("Frame", cell), "Sprites/frame_grade_1");
        tap->Equipment_Icons[slot] = Picture(Placed("Icon", cell, {0.5f, 0.5f}, {0, 0}, {90, 90}), "");
        tap->Equipment_Levels[slot] = TextAt("Level", cell, {1, 0}, {-4, 4}, {60, 24}, 18, TextAnchor::LowerRight);
        tap->Equipment_Names[slot] =
            TextAt("Name", panel, {0.5f, 1}, {0, -136}, {280, 30}, 20, TextAnchor::MiddleCenter);

        GameObject* view = Placed("StatScroll", panel, {0.5f, 0}, {0, 16}, {280, 7 * StatRowHeight - 4});
        view->AddComponent<engine::ui::Mask>();
        Fill(view, Clear, true);
        auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        GameObject* content = GameObject::Create("Stats", view);
        RectTransform& rect = RectTransform::Of(*content);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({280, StatRows * StatRowHeight});
        scroll->SetContent(&rect);
        scroll->SetViewport(&RectTransform::Of(*view));
        tap->Equipment_Stats[slot] = content;
        tap->Equipment_StatScrollRects[slot] = scroll;
        for (int row = 0; row < StatRows; ++row)
        {
            const std::string rowName = "Stat" + std::to_string(row);
            GameObject* line =
                Placed(rowName.c_str(), content, {0, 1}, {0, -StatRowHeight * static_cast<float>(row)}, {280, 30});
            Fill(line, InnerColor);
            TextAt("Name", line, {0, 0.5f}, {10, 0}, {160, 28}, 18);
            TextAt("Value", line, {1, 0.5f}, {-10, 0}, {110, 28}, 18, TextAnchor::MiddleRight);
            line->SetActive(false);
        }
    }
}

} // namespace

void RegisterEquipmentTemplates()
{
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow4Name, BuildEquipmentTab);
}
