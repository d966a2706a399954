/*
 * Builds the extra battle panels in code, as object trees with their components and references
 * filled in. Install picks the panels by scene and creates them directly under the HUD, while the
 * two popups are only registered as build functions that run when their template is instantiated.
 * The builders share one order: the object is switched off, components are added and wired, and
 * then it is switched on, so that a component does not wake with empty references. New panels
 * should keep to that order.
 */
#include "battle/view/panels/BattlePanelInstaller.h"

#include <string>

#include "battle/view/panels/UIBattleMazeBuffSelection.h"
#include "battle/view/panels/UIBattleMazeBuffSelection_Button_Buff.h"
#include "battle/view/panels/UIBattleMazeBuffSelection_ButtonReset.h"
#include "battle/view/panels/UIBattleGuildRaidBuff.h"
#include "battle/view/panels/UIBattleGuildRaidBuffItem.h"
#include "battle/view/panels/UIBattleGuildRaidTimeInfo.h"
#include "battle/view/panels/UIBattleGuildRaid_Button_BuffInfo.h"
#include "battle/view/panels/UIBattleMazeSeasonTimeInfo.h"
#include "battle/view/panels/UIBattleMazeSurvivalValkyrie.h"
#include "battle/view/panels/UIBattleMaze_Button_BuffInfo.h"
#include "battle/view/panels/UIBattleMaze_Button_ValkyrieInfo.h"
#include "battle/view/panels/UIBattleTowerSeasonTimeInfo.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "game/GameUtil.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"
#include "ui/UIListItemBase.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::TextAnchor;
using namespace ui_template;

// An alpha of 140 out of 255, about 55 percent, leaves the covered button visible through the dim.
constexpr engine::Color DimColor = engine::Color::FromBytes(0, 0, 0, 140);
constexpr engine::Color WarningColor = engine::Color::FromBytes(150, 40, 40);

/// A HUD piece at `position` from the top right corner, inactive while `wire` sets it up and
/// woken afterwards, as a template builds it.
template <typename T, typename Wire>
T* Piece(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
         const Wire& wire)
{
    GameObject* object = Placed(name, parent, anchor, position, size);
    // Has to come before AddComponent: on an active object the component could wake before wire
    // has filled its fields.
    object->SetActive(false);
    T* piece = object->AddComponent<T>();
    wire(*piece, *object);
    object->SetActive(true);
    return piece;
}

/// A square mode button with a caption and its dim cover (hidden until the first turn says).
template <typename T> T* ModeButton(const char* name, GameObject* hud, Vector2 position, const char* caption)
{
    // T needs a Button and a Dim member. The anchor is the parent's top right corner, so negative
    // offsets move the button inwards: {-16, -120} is 16 from the right edge and 120 below the
    // top.
    return Piece<T>(name, hud, {1.0f, 1.0f}, position, {88, 88},
                    [caption](T& button, GameObject& o)
                    {
                        ButtonFace(&o, TitleColor);
                        button.Button = o.AddComponent<engine::ui::Button>();
                        Label(&o, "Caption", 18, TextAnchor::UpperCenter)->SetText(caption);
                        GameObject* dim = Stretched("Dim", &o);
                        Panel(dim, DimColor);
                        dim->SetActive(false);
                        button.Dim = dim;
                    });
}

// T needs a Window and a Value member. The warning hangs 96 below the middle of the top edge.
template <typename T> void SeasonWarning(const char* name, GameObject* hud)
{
    Piece<T>(name, hud, {0.5f, 1.0f}, {0, -96}, {420, 40},
             [](T& info, GameObject& o)
             {
                 GameObject* window = Stretched("Window", &o);
                 Panel(window, WarningColor);
                 // Only the inner window is hidden. The piece itself is switched on by Piece, so
                 // its component is awake and can open the window later.
                 window->SetActive(false);
                 info.Window = window;
                 info.Value = Label(window, "Value", 22, TextAnchor::MiddleCenter);
             });
}

void BuffSelection(GameObject* hud)
{
    Piece<UIBattleMazeBuffSelection>(
        "UIBattleMazeBuffSelection", hud, {0.5f, 0.5f}, {0, 0}, {900, 420},
        [](UIBattleMazeBuffSelection& selection, GameObject& o)
        {
            // Unlike the season warning's window, this one is left active here; showing and hiding
            // it is up to the selection component, which holds the reference.
            GameObject* window = Stretched("Window", &o);
            Panel(window, FrameColor);
            selection.Window = window;
            for (int i = 0; i < 3; ++i)
            {
                const std::string name = "BuffButton" + std::to_string(i);
                // The three buttons are centred at x = -280, 0 and 280. Each is 240 wide, which
                // leaves gaps of 40 and puts the outer edges at -400 and 400, inside the panel's
                // 900.
                GameObject* b =
                    Placed(name.c_str(), window, {0.5f, 0.5f}, {-280.0f + 280.0f * i, 30}, {240, 260});
                ButtonFace(b, TitleColor);
                // These components do not wake yet, because the panel above them is still
                // inactive; they can be wired in any order within this function.
                auto* button = b->AddComponent<UIBattleMazeBuffSelection_Button_Buff>();
                button->Button = b->AddComponent<engine::ui::Button>();
                auto* icon =
                    Placed("Icon", b, {0.5f, 1.0f}, {0, -16}, {96, 96})->AddComponent<engine::ui::Image>();
                button->Icon = icon;
                GameObject* info = Placed("BuffInfo", b, {0.5f, 0.0f}, {0, 16}, {220, 120});
                button->BuffInfo = Label(info, "Text", 18, TextAnchor::MiddleCenter);
                // Added from left to right, so the index in BuffButtons matches the number in the
                // object's name.
                selection.BuffButtons.emplace_back(button);
            }
            GameObject* reset = Placed("ButtonReset", window, {0.5f, 0.0f}, {0, 24}, {220, 56});
            reset->SetActive(false);
            ButtonFace(reset, YesColor);
            auto* resetButton = reset->AddComponent<UIBattleMazeBuffSelection_ButtonReset>();
            resetButton->Button = reset->AddComponent<engine::ui::Button>();
            resetButton->ResetCost = Label(reset, "ResetCost", 22, TextAnchor::MiddleCenter);
            // This only sets the button's own state. It becomes active in the scene together with
            // the panel, when Piece switches that on.
            reset->SetActive(true);
        });
}

/// The frame of a list popup with its close button, which closes the topmost popup.
GameObject* ListFrame(GameObject& root, Vector2 size)
{
    // The caller has to switch the root off before calling this, since the window component is
    // added to it here. The root fills its parent, and only the centred frame has the given size;
    // the callers place their content in the returned frame.
    engine::ui::RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
    Panel(frame, FrameColor);
    engine::ui::Button* close = CloseButton(frame);
    // The back component sits on the close button's own object and is pointed at that same button.
    close->GameObject().AddComponent<UIWindowBackButton>()->Button = close;
    return frame;
}

void BuildGuildRaidBuff(GameObject& root)
{
    // Stays off until the popup and all its lines are wired; the last line of the function
    // switches it on.
    root.SetActive(false);
    GameObject* frame = ListFrame(root, {640, 360});
    auto* popup = root.AddComponent<UIBattleGuildRaidBuff>();
    for (int i = 0; i < UIBattleGuildRaidBuff::BuffCount; ++i)
    {
        const std::string name = "BuffItem" + std::to_string(i);
        // Lines hang from the top of the frame, 96 apart and 80 high, which leaves gaps of 16: the
        // first is at -72, the second at -168. A larger BuffCount needs a taller frame than the
        // 360 set above.
        GameObject* line = Placed(name.c_str(), frame, {0.5f, 1.0f}, {0, -72.0f - 96.0f * i}, {580, 80});
        Panel(line, TitleColor);
        auto* item = line->AddComponent<UIBattleGuildRaidBuffItem>();
        item->Icon = Placed("Icon", line, {0.0f, 0.5f}, {12, 0}, {64, 64})->AddComponent<engine::ui::Image>();
        GameObject* info = Placed("Info", line, {1.0f, 0.5f}, {-12, 0}, {480, 72});
        item->Info = Label(info, "Text", 20, TextAnchor::MiddleLeft);
        // BuffItems is filled by index, one entry for each of the BuffCount lines, so the loop and
        // the container have to share that constant.
        popup->BuffItems[static_cast<size_t>(i)] = item;
    }
    root.SetActive(true);
}

void BuildSurvival(GameObject& root)
{
    // As in the guild raid popup, the root is off while it is filled, so the popup component finds
    // its count label and slots when it wakes.
    root.SetActive(false);
    GameObject* frame = ListFrame(root, {800, 330});
    auto* popup = root.AddComponent<UIBattleMazeSurvivalValkyrie>();
    // The revival potions held: the potion's icon, its name and the count.
    GameObject* potions = Placed("Potions", frame, {0.0f, 1.0f}, {24, -20}, {420, 48});
    Panel(potions, TitleColor);
    auto* icon = Placed("Icon", potions, {0.0f, 0.5f}, {6, 0}, {40, 40})->AddComponent<engine::ui::Image>();
    // Without a reward sprite for the potion the icon is left as created, and the rest of the row
    // is still built.
    if (const auto sprite = GameUtil::GetRewardSprite(static_cast<int>(ID_Currency::Item), ID_Item::MazeRevivalPotion))
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(sprite->name));
    Label(Placed("Name", potions, {0.0f, 0.5f}, {54, 0}, {260, 40}), "Text", 20, TextAnchor::MiddleLeft)
        ->SetText(kit::Text("item_name_3001"));
    // Only the label is made here; the number in it is left to the popup component, which gets the
    // reference.
    popup->ItemCount = Label(Placed("ItemCount", potions, {1.0f, 0.5f}, {-10, 0}, {96, 40}), "Text", 22,
                             TextAnchor::MiddleRight);
    // The team, four to a row, in the maze lobby's own heroine slots.
    for (int32_t i = 0; i < Data_Maze::TeamSlotCount; ++i)
    {
        // The slot comes from a template that RegisterTemplates does not register, so it may be
        // unavailable. A slot that cannot be made is skipped: CharacterSlots gets fewer entries,
        // but the others keep their places, as the position is worked out from i.
        GameObject* slot = engine::Templates::Instantiate(BattlePanelInstaller::SurvivalSlotTemplate, frame);
        if (slot == nullptr)
            continue;
        slot->SetName("Slot" + std::to_string(i));
        auto& rect = engine::ui::RectTransform::Of(*slot);
        // Anchors and pivot all move to the top left corner, so the position below is the offset
        // between the frame's corner and the slot's own.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        // The remainder gives the column and the whole division the row. Slot 5 is in column 1 of
        // row 1: x = 24 + 190 = 214 and y = -84 - 116 = -200.
        rect.SetAnchoredPosition({24.0f + 190.0f * static_cast<float>(i % 4), -84.0f - 116.0f * static_cast<float>(i / 4)});
        popup->CharacterSlots.emplace_back(slot->GetComponent<UIListItemBase>());
    }
    root.SetActive(true);
}

} // namespace

// Nothing is built here. This has to run before either popup is instantiated by its template name.
void BattlePanelInstaller::RegisterTemplates()
{
    engine::Templates::Register(GuildRaidBuffTemplate, BuildGuildRaidBuff);
    engine::Templates::Register(SurvivalTemplate, BuildSurvival);
}

// Scenes other than the two named get no panels. Each call builds a new set, so it should run once
// for each HUD.
void BattlePanelInstaller::Install(GameObject* hud, SceneName scene)
{
    switch (scene)
    {
    case SceneName::BattleMazeScene:
        ModeButton<UIBattleMaze_Button_BuffInfo>("UIBattleMaze_Button_BuffInfo", hud, {-16, -120}, "BUFF");
        {
            // Placed 100 below the buff button; with buttons 88 high this leaves a gap of 12.
            auto* survivors = ModeButton<UIBattleMaze_Button_ValkyrieInfo>("UIBattleMaze_Button_ValkyrieInfo",
                                                                           hud, {-16, -220}, "TEAM");
            survivors->Count = Label(&survivors->GameObject(), "Count", 22, TextAnchor::LowerCenter);
        }
        SeasonWarning<UIBattleMazeSeasonTimeInfo>("UIBattleMazeSeasonTimeInfo", hud);
        BuffSelection(hud);
        break;
    case SceneName::BattleStageScene:
        ModeButton<UIBattleGuildRaid_Button_BuffInfo>("UIBattleGuildRaid_Button_BuffInfo", hud, {-16, -120},
                                                      "BUFF");
        // Both warnings take the same place under the top edge, which works because they belong to
        // different kinds of stage and their windows start hidden.
        SeasonWarning<UIBattleGuildRaidTimeInfo>("UIBattleGuildRaidTimeInfo", hud);
        SeasonWarning<UIBattleTowerSeasonTimeInfo>("UIBattleTowerSeasonTimeInfo", hud);
        break;
    default:
        break;
    }
}
