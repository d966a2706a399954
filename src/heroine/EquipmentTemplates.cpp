// The templates of the equipment screens: the info window's equipment tab.

#include <iterator>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "heroine/HeroineTemplateParts.h"
#include "heroine/EnhanceMaterialButtons.h"
#include "heroine/EnhancePopupButtons.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "heroine/UICharacterInfo_Equipment_StatList.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"
#include "ui/UIButtonExit.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIWindowBase.h"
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
using namespace heroine_template;

// Stat rows per piece: more than the scroll threshold, so a long list shows it scrolls.
constexpr int StatRows = 10;
constexpr float StatRowHeight = 34.0f;
constexpr int FrameGrades = 5;
constexpr const char* StatItemTemplate = "UI/CommonUI/UICharacterInfo_Equipment_StatListItem";

/// A clickable rectangle carrying the button component B, with a labelled look.
template <class B> B* LabelledButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                       Vector2 size, engine::Color color, const std::string& label)
{
    B* button = ButtonAt<B>(name, parent, anchor, position, size, color);
    Label(&button->GameObject(), "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    return button;
}

/// Binds the press and release of a hold button.
template <class B> void BindHold(B* button)
{
    auto* trigger = button->GameObject().template AddComponent<engine::ui::EventTrigger>();
    engine::Ref<B> ref(button);
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](const engine::PointerEvent&)
                         {
                             if (auto* b = ref.Get())
                                 b->OnPress();
                         });
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](const engine::PointerEvent&)
                         {
                             if (auto* b = ref.Get())
                                 b->OnRelease();
                         });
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
    LabelledButtonAt<UICharacterInfo_Equipment_Button_Enhance1>("Button_Enhance", window, {1, 0}, {-90, 30}, {160, 50},
                                                         GoldColor, "+");
}

void BuildStatItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({240, 30});
    auto* item = root.AddComponent<UICharacterInfo_Equipment_StatListItem>();
    item->StatName = TextAt("StatName", &root, {0, 0.5f}, {0, 0}, {100, 28}, 16);
    item->StatValue = TextAt("StatValue", &root, {0, 0.5f}, {100, 0}, {60, 28}, 16, TextAnchor::MiddleRight);
    item->Next = Placed("Next", &root, {0, 0.5f}, {164, 0}, {16, 16});
    Fill(item->Next.Get(), GoldColor);
    item->NextBox = Placed("NextBox", &root, {0, 0.5f}, {184, 0}, {60, 28});
    Fill(item->NextBox.Get(), InnerColor);
    item->NextStatValue = TextAt("NextStatValue", item->NextBox.Get(), {0.5f, 0.5f}, {0, 0}, {60, 28}, 16,
                                 TextAnchor::MiddleRight);
}

void BuildEnhancePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, DimColor, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1000, 560});
    auto* controller = root.AddComponent<UICharacterInfo_Equipment>();
    root.AddComponent<UICharacterInfo_Equipment_EnhanceCalcu>();
    controller->EquipmentName = TextAt("EquipmentName", frame, {0.5f, 1}, {0, -8}, {600, 40}, 24, TextAnchor::MiddleCenter);
    for (int slot = 0; slot < 2; ++slot)
    {
        const std::string name = "Slot" + std::to_string(slot);
        auto* cell = LabelledButtonAt<UICharacterInfo_Equipment_Slot>(name.c_str(), frame, {0, 1},
                                                               {30.0f + 130.0f * static_cast<float>(slot), -60}, {110, 110},
                                                               InnerColor, "");
        cell->Index = slot;
        cell->SlotEquipmentGradeImages = GradeFrames();
        cell->Frame = Picture(Stretched("Frame", &cell->GameObject()), "Sprites/frame_grade_1");
        cell->Icon = Picture(Placed("Icon", &cell->GameObject(), {0.5f, 0.5f}, {0, 0}, {90, 90}), "");
        cell->Level = TextAt("Level", &cell->GameObject(), {1, 0}, {-4, 4}, {60, 24}, 18, TextAnchor::LowerRight);
        cell->Selection = Stretched("Selection", &cell->GameObject());
        Picture(cell->Selection.Get(), "Sprites/frame_selection");
    }
    GameObject* stats = Placed("StatList", frame, {0, 1}, {30, -190}, {270, 300});
    Fill(stats, PanelColor, true);
    GameObject* content = GameObject::Create("Content", stats);
    RectTransform::Of(*content).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(*content).SetPivot({0, 1});
    RectTransform::Of(*content).SetSizeDelta({270, 300});
    auto* list = stats->AddComponent<UICharacterInfo_Equipment_StatList>();
    list->ContentWindow = &RectTransform::Of(*content);
    list->SlotObject = StatItemTemplate;
    list->ScrollableMaxItemCount = 9;

    GameObject* normal = Placed("NormalPanel", frame, {1, 1}, {-20, -60}, {640, 480});
    controller->NormalPanel = normal;
    for (size_t i = 0; i < std::size(EnhanceMaterialIds); ++i)
    {
        const int32_t id = EnhanceMaterialIds[i];
        const std::string name = "Material" + std::to_string(id);
        GameObject* row = Placed(name.c_str(), normal, {0.5f, 1}, {0, -40.0f - 80.0f * static_cast<float>(i)}, {600, 70});
        Fill(row, InnerColor);
        auto* add = LabelledButtonAt<UICharacterInfo_Equipment_Button_EnhanceItem>("Add", row, {0, 0.5f}, {50, 0}, {80, 64},
                                                                          SlateColor, "");
        add->ItemID = id;
        add->TriggerBtn = &add->GameObject();
        add->Icon = Picture(Placed("Icon", &add->GameObject(), {0.5f, 0.5f}, {0, 0}, {60, 60}), "");
        add->ItemName = TextAt("ItemName", row, {0, 0.5f}, {100, 12}, {200, 30}, 18);
        add->Rate = TextAt("Rate", row, {0, 0.5f}, {100, -16}, {200, 28}, 16);
        add->Count = TextAt("Count", row, {0, 0.5f}, {310, 0}, {100, 30}, 18)->GameObject().AddComponent<UIMaterialString>();
        add->CountPanel = Placed("CountPanel", row, {1, 0.5f}, {-120, 0}, {100, 50});
        add->UseCount = TextAt("UseCount", add->CountPanel.Get(), {0.5f, 0.5f}, {0, 0}, {100, 30}, 18,
                               TextAnchor::MiddleCenter)->GameObject().AddComponent<UIMaterialString>();
        add->CountPanel->SetActive(false);
        BindHold(add);
        auto* remove = LabelledButtonAt<UICharacterInfo_Equipment_Button_EnchantListCancel>("Remove", row, {1, 0.5f}, {-36, 0},
                                                                                   {56, 56}, SlateColor, "-");
        remove->ItemID = id;
        remove->TriggerBtn = &remove->GameObject();
        BindHold(remove);
    }
    auto* percent = Placed("PercentInfo", normal, {0.5f, 0}, {-150, 90}, {280, 40})
                        ->AddComponent<UICharacterInfo_Equipment_PercentInfo>();
    percent->TotalRate = TextAt("TotalRate", &percent->GameObject(), {0.5f, 0.5f}, {0, 0}, {280, 40}, 22,
                                TextAnchor::MiddleCenter);
    auto* enhance = LabelledButtonAt<UICharacterInfo_Equipment_Button_Enhance>("Button_Enhance", normal, {0.5f, 0}, {150, 40},
                                                                       {240, 64}, GoldColor, "");
    enhance->GoldValue = TextAt("GoldValue", &enhance->GameObject(), {0.5f, 0.5f}, {0, 0}, {220, 40}, 20,
                                TextAnchor::MiddleCenter)->GameObject().AddComponent<UIMaterialString>();
    enhance->Disable = Stretched("Disable", &enhance->GameObject());
    Fill(enhance->Disable.Get(), DimColor);
    for (auto [panel, key] : {std::pair{&controller->GrowthInfo, "GrowthInfo"}, std::pair{&controller->MaterialInfo, "MaterialInfo"},
                              std::pair{&controller->LevelUpInfo, "LevelUpInfo"}})
    {
        GameObject* o = Placed(key, frame, {1, 1}, {-20, -60}, {640, 480});
        Fill(o, PanelColor);
        TextAt("Text", o, {0.5f, 0.5f}, {0, 0}, {600, 40}, 22, TextAnchor::MiddleCenter)->SetText(key);
        o->SetActive(false);
        *panel = o;
    }
    auto* close = LabelledButtonAt<UIButtonExit>("Button_Close", frame, {1, 1}, {-30, -30}, {48, 48}, SlateColor, "X");
    (void)close;
}

} // namespace

void RegisterEquipmentTemplates()
{
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow4Name, BuildEquipmentTab);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Equipment_Button_Enhance1::PopupName,
                                BuildEnhancePopup);
    engine::Templates::Register(StatItemTemplate, BuildStatItem);
}
