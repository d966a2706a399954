/*
 * Builds the object trees of the team editor's two tabs, its list items, its board slot and its
 * two popups in code, and binds the created objects to the fields of the widget components.
 * BuildTeamTabParts adds to an editor root that already has its tab windows, while
 * RegisterTeamTabTemplates stores builders under the names by which lists and popups are later
 * instantiated. The builders set positions, first looks and references; texts and marks that
 * depend on the player's data are left to the widgets. Siblings are drawn in the order they are
 * created, so the order of the calls decides what covers what.
 */
#include "team/TeamTabTemplates.h"
#include "team/TeamTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "team/UIPvPTeamSlot_Button_AttackTeam.h"
#include "team/UIPvPTeamSlot_Button_DefenceTeam.h"
#include "team/UIPvPTeamAI_Button.h"
#include "team/UIPvPTeam_Button_GetTeamInfo.h"
#include "team/UITeam_Button_AutoSelection.h"
#include "team/UITeam_Button_CharacterDetail.h"
#include "team/UITeam_Button_CharacterEditEnd.h"
#include "team/UITeam_Button_CharacterRelease.h"
#include "team/UITeam_Button_LeaderChange.h"
#include "team/UITeam_Button_PlacementChange.h"
#include "team/UITeam_Button_Tap.h"
#include "team/UITeam_Button_TeamSettingSaveButton.h"
#include "team/UITeam_Button_FormationSettingSaveButton.h"
#include "team/UITeam_List_List.h"
#include "team/UITeam_List_ListItem.h"
#include "team/UITeam_List_Button_Close.h"
#include "team/UITeamEditorFormationSlot.h"
#include "team/UITeamFormationSettingTap.h"
#include "team/UITeamFormationList.h"
#include "team/UITeamFormationListSlot.h"
#include "team/UITeam_Button_FormationUpgrade.h"
#include "team/UITeam_Button_FormationDetail.h"
#include "team/UITeam_Formation.h"
#include "team/sort/UITeamSortButtons.h"
#include "team/UITeamTap.h"
#include "team/UITeamTeamSettingTap.h"
#include "team/UITeamSlot.h"
#include "team/UITeamManagement.h"
#include "team/UITeamManagementTeamCharSlot.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UICommonSDImage.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UIProgressBarBase.h"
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
using namespace kit;

// These names are used twice, as the registration key and as the SlotObject from which a list
// makes its items, so the constant keeps both ends the same.
constexpr const char* FormationSlotTemplate = "UI/CommonUI/UITeamFormationListSlot";
constexpr const char* TeamListItemTemplate = "UI/CommonUI/UITeam_List_ListItem";
constexpr const char* BoardSlotTemplate = "UI/CommonUI/UITeamEditorFormationSlot";

/// A progress bar whose fill is a gold handle.
UIProgressBarBase* ExpBar(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    // The bar itself is the track, and the stretched child becomes the scrollbar's handle, so
    // setting the scrollbar's value is what moves the gold part.
    GameObject* bar = Placed("ExpBar", parent, anchor, position, size);
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, Theme::PrimaryButton);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    // A scrollbar can normally be dragged; this one only displays a value, so it must not react to
    // the player.
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    return bar->AddComponent<UIProgressBarBase>();
}

// The formation tab ---------------------------------------------------------------------------

void BuildFormationSlot(GameObject& root)
{
    // Both anchors sit on the parent's top left corner, so the size delta below is the item's real
    // size, 210 by 140, whatever the size of the list's content.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({210, 140});
    auto* item = root.AddComponent<UITeamFormationListSlot>();
    item->Button = root.AddComponent<engine::ui::Button>();
    // The root takes the taps with a clear face, while the visible face belongs to the Window
    // child. The button therefore works over the whole item without being drawn itself.
    Fill(&root, engine::Color::Clear(), true);
    GameObject* window = Stretched("Window", &root);
    item->Window = window;
    PanelFace(window, Theme::Panel);
    // Created first inside the window, so the frame lies beneath the icon and the texts that
    // follow.
    item->Selection = kit::Inactive(Stretched("Selection", window));
    Picture(item->Selection.Get(), "Sprites/frame_selection");
    item->Icon = Picture(Placed("Icon", window, {0.5f, 1}, {0, -6}, {80, 80}), "");
    item->Name = TextAt("Name", window, {0.5f, 0}, {0, 26}, {200, 24}, 17, TextAnchor::MiddleCenter);
    item->Level = TextAt("Level", window, {0.5f, 0}, {0, 4}, {200, 22}, 15, TextAnchor::MiddleCenter);
    // The marks from here on start hidden, so an item that has not been given its formation yet
    // shows none of them.
    item->Equip = kit::Inactive(Placed("Equip", window, {0, 1}, {8, -8}, {36, 26}));
    Fill(item->Equip.Get(), Theme::PrimaryButton);
    ui_template::Label(item->Equip.Get(), "Text", 16, TextAnchor::MiddleCenter)->SetText("E");
    item->New = kit::Inactive(Placed("New", window, {1, 1}, {-8, -8}, {24, 24}));
    Picture(item->New.Get(), "Sprites/red_dot");
    item->PvP3vs3 = kit::Inactive(Placed("PvP3vs3", window, {0, 1}, {8, -40}, {70, 24}));
    Fill(item->PvP3vs3.Get(), Theme::Slate);
    item->PvP3vs3Number = ui_template::Label(item->PvP3vs3.Get(), "Text", 14, TextAnchor::MiddleCenter);
    // Must stay the last child of the window: the dim sheet covers the siblings made before it,
    // and its lock icon then stands above everything.
    item->Lock = kit::Inactive(Stretched("Lock", window));
    Fill(item->Lock.Get(), Theme::Dim);
    Picture(Placed("LockIcon", item->Lock.Get(), {0.5f, 0.5f}, {0, 10}, {44, 44}), "Sprites/icon_lock");
}

void BuildEffectPanel(GameObject* parent)
{
    // Ends above the heroine list's Auto and sort buttons.
    GameObject* panel = Placed("FormationSettingTap", parent, {0.5f, 1}, {-170, -272}, {760, 150});
    PanelFace(panel, Theme::Panel, true);
    auto* tap = panel->AddComponent<UITeamFormationSettingTap>();
    tap->FormationEffectName = TextAt("FormationEffectName", panel, {0, 1}, {16, -8}, {420, 30}, 22);
    tap->FormationLevel = TextAt("FormationLevel", panel, {1, 1}, {-16, -8}, {120, 30}, 20, TextAnchor::MiddleRight);
    tap->ExpBar = ExpBar(panel, {1, 1}, {-150, -44}, {260, 14});
    tap->FormationExp = TextAt("FormationExp", panel, {1, 1}, {-16, -38}, {110, 24}, 16, TextAnchor::MiddleRight);

    // Full and NotFull take the same 760 by 96 area at the foot of the panel, so only one of them
    // should be active at a time. The panel starts with NotFull shown.
    GameObject* full = kit::Inactive(Placed("Full", panel, {0, 0}, {0, 0}, {760, 96}));
    tap->Full = full;
    tap->CurrentStatValue = TextAt("CurrentStatValue", full, {0, 1}, {16, -4}, {728, 28}, 18);
    GameObject* pre = Placed("PreStat", full, {0, 0}, {16, 8}, {320, 56});
    tap->PreStat = pre;
    Fill(pre, Theme::InnerPanel);
    tap->Full_CurrentStatLevel = TextAt("Full_CurrentStatLevel", pre, {0, 0.5f}, {10, 0}, {60, 40}, 20);
    tap->Full_CurrentStatNameValue = TextAt("Full_CurrentStatNameValue", pre, {0, 0.5f}, {70, 0}, {150, 40}, 18);
    tap->Full_CurrentStatValue = TextAt("Full_CurrentStatValue", pre, {1, 0.5f}, {-10, 0}, {100, 40}, 20,
                                        TextAnchor::MiddleRight);
    // The arrow fills the gap between the two boxes: PreStat runs from 16 to 336, the arrow from
    // 344 to 392, and NextStat starts at 400.
    tap->Arrow = Placed("Arrow", full, {0, 0}, {344, 8}, {48, 56});
    ui_template::Label(tap->Arrow.Get(), "Text", 30, TextAnchor::MiddleCenter)->SetText(">");
    // This box holds the next level and the stat's name. The value is a child of Full instead, so
    // it stays visible when NextStat is hidden, which the max-level text relies on.
    GameObject* next = Placed("NextStat", full, {0, 0}, {400, 8}, {320, 56});
    tap->NextStat = next;
    Fill(next, Theme::InnerPanel);
    tap->Full_NextStatLevel = TextAt("Full_NextStatLevel", next, {0, 0.5f}, {10, 0}, {60, 40}, 20);
    tap->Full_NextStatNameValue = TextAt("Full_NextStatNameValue", next, {0, 0.5f}, {70, 0}, {150, 40}, 18);
    // The max-level text stands where the next value would.
    tap->Full_NextStatValue = TextAt("Full_NextStatValue", full, {0, 0}, {600, 20}, {110, 40}, 20,
                                     TextAnchor::MiddleRight);

    GameObject* notFull = Placed("NotFull", panel, {0, 0}, {0, 0}, {760, 96});
    tap->NotFull = notFull;
    // Made before the boxes and holding nothing but the check marks, so the child at index k is
    // the mark of box k. Another child put in front of them would shift that match.
    GameObject* checks = Placed("NotFull_SlotCheck", notFull, {0, 0.5f}, {16, 0}, {240, 48});
    tap->NotFull_SlotCheck = checks;
    for (int k = 0; k < 4; ++k)
    {
        // Boxes stand at 16, 72, 128 and 184. The marks use 56 times k without the 16, because
        // their parent already starts at 16, so both land on the same spot.
        GameObject* box = Placed(("Box" + std::to_string(k)).c_str(), notFull, {0, 0.5f},
                                 {16.0f + 56.0f * static_cast<float>(k), 0}, {48, 48});
        Fill(box, Theme::InnerPanel);
        // The parent of the check marks already exists, so a box added after it would be drawn
        // over its mark. Moving the box to the front of the child order puts it behind. The boxes
        // end up in reverse order, which does not show because they do not overlap.
        box->SetAsFirstSibling();
        GameObject* check = kit::Inactive(Placed(("Check" + std::to_string(k)).c_str(), checks, {0, 0.5f},
                                          {56.0f * static_cast<float>(k), 0}, {48, 48}));
        Picture(check, "Sprites/mark_check");
    }
    tap->NotFull_SlotValue =
        TextAt("NotFull_SlotValue", notFull, {0, 0.5f}, {260, 0}, {80, 40}, 22, TextAnchor::MiddleCenter);
}

void BuildFormationTab(GameObject& root, GameObject* tab, GameObject* subWindow)
{
    // ScrollView hands back its content through this pointer; the list needs it as the place for
    // its items.
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("FormationList", tab, {0.5f, 1}, {0, -84}, {1180, 180}, true, &content);
    // The clear face lets a drag that starts between two items still move the list.
    Fill(view, engine::Color::Clear(), true);
    auto* list = view->AddComponent<UITeamFormationList>();
    list->ContentWindow = content;
    // The list gets a template name and not an object, so that template must be registered before
    // the list makes its first item.
    list->SlotObject = FormationSlotTemplate;
    // Five items of 210 take 1050 of the view's 1180 width, before any spacing.
    list->ScrollableMaxItemCount = 5;
    BuildEffectPanel(tab);

    // Normal and MaxLevel are two full-size looks of one button. Normal is shown at first with the
    // price in it, and MaxLevel is made later, so it covers Normal when it is switched on.
    auto* upgrade = ButtonAt<UITeam_Button_FormationUpgrade>("Button_FormationUpgrade", tab, {1, 1},
                                                             {-170, -272}, {250, 72}, Theme::PrimaryButton);
    GameObject* up = &upgrade->GameObject();
    upgrade->Normal = Stretched("Normal", up);
    TextAt("Text", upgrade->Normal.Get(), {0.5f, 1}, {0, -4}, {240, 32}, 20, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_formation_levelup"));
    Picture(Placed("Diamond", upgrade->Normal.Get(), {0.5f, 0}, {-50, 6}, {28, 28}), "Sprites/icon_diamond");
    upgrade->Cost = TextAt("Cost", upgrade->Normal.Get(), {0.5f, 0}, {20, 6}, {110, 30}, 20);
    upgrade->MaxLevel = kit::Inactive(Stretched("MaxLevel", up));
    ButtonFace(upgrade->MaxLevel.Get(), Theme::Slate, false);
    ui_template::Label(upgrade->MaxLevel.Get(), "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_maxlevel"));
    // The effect is larger than the button, 300 by 120 against 250 by 72, so it reaches past the
    // edges on every side.
    upgrade->ExpFx = kit::Inactive(Placed("ExpFx", up, {0.5f, 0.5f}, {0, 0}, {300, 120}));
    Picture(upgrade->ExpFx.Get(), "Sprites/fx_formation_levelup");

    LabelButton<UITeam_Button_FormationDetail>("Button_FormationDetail", tab, {1, 1}, {-20, -272}, {140, 72},
                                               Theme::Slate, Text("ui_team_detail"));

    // Hangs under the tab's sub-window and not under the tab itself, so it shows and hides
    // together with that sub-window.
    auto* save = LabelButton<UITeam_Button_FormationSettingSaveButton>(
        "Button_FormationSave", subWindow, {1, 1}, {-10, -14}, {170, 48}, Theme::Blue,
        Text("ui_save"), 20);
    // Stretched over the finished button as its last child, so it dims the label too.
    save->Disable = Stretched("Disable", &save->GameObject());
    Fill(save->Disable.Get(), Theme::Dim);
    (void)root;
}

// The team tab --------------------------------------------------------------------------------

void BuildTeamSettingPanel(GameObject* subWindow)
{
    // Starts at 84 below the top, which leaves a gap under the save button that ends at 62 (14
    // plus 48).
    GameObject* panel = Placed("TeamSettingTap", subWindow, {1, 1}, {-10, -84}, {170, 380});
    PanelFace(panel, Theme::Panel, true);
    auto* tap = panel->AddComponent<UITeamTeamSettingTap>();
    TextAt("LeaderTitle", panel, {0.5f, 1}, {0, -4}, {160, 24}, 16, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_skilltype_leader"));
    // The panels for a usable and a locked leader skill share one place and size. Both start
    // hidden, so neither shows before the widget has a team to judge by.
    GameObject* enable = kit::Inactive(Placed("EnableLeaderSkill", panel, {0.5f, 1}, {0, -30}, {160, 150}));
    tap->EnableLeaderSkill = enable;
    tap->LeaderSkillName = TextAt("LeaderSkillName", enable, {0.5f, 1}, {0, 0}, {160, 24}, 15,
                                  TextAnchor::MiddleCenter);
    auto* explication = TextAt("LeaderSkillExplication", enable, {0.5f, 1}, {0, -26}, {156, 120}, 13,
                               TextAnchor::UpperLeft);
    tap->LeaderSkillExplication = explication;
    GameObject* lock = kit::Inactive(Placed("LockLeaderSkill", panel, {0.5f, 1}, {0, -30}, {160, 150}));
    tap->LockLeaderSkill = lock;
    Fill(lock, Theme::Dim);
    Picture(Placed("LockIcon", lock, {0.5f, 1}, {0, -8}, {44, 44}), "Sprites/icon_lock");
    tap->LeaderSkillNotice = TextAt("LeaderSkillNotice", lock, {0.5f, 1}, {0, -56}, {156, 90}, 13,
                                    TextAnchor::UpperCenter);
    tap->FormationEffectName = TextAt("FormationEffectName", panel, {0.5f, 1}, {0, -190}, {160, 50}, 15,
                                      TextAnchor::MiddleCenter);
    tap->FormationEffectExplication = TextAt("FormationEffectExplication", panel, {0.5f, 1}, {0, -244},
                                             {156, 130}, 13, TextAnchor::UpperLeft);

    // Same place and size as the formation tab's save button, which lives in the other sub-window,
    // so changing the tab does not make the button jump.
    auto* save = LabelButton<UITeam_Button_TeamSettingSaveButton>(
        "Button_TeamSave", subWindow, {1, 1}, {-10, -14}, {170, 48}, Theme::Blue,
        Text("ui_save"), 20);
    save->Disable = Stretched("Disable", &save->GameObject());
    Fill(save->Disable.Get(), Theme::Dim);
}

void BuildTeamSlot(GameObject* parent, int index)
{
    const std::string name = "TeamSlot" + std::to_string(index);
    // Slots are 84 high and 92 apart, which leaves a gap of 8. The fourth starts at 276 and ends
    // at 360, inside the column's 380.
    GameObject* root = Placed(name.c_str(), parent, {0, 1}, {0, -92.0f * static_cast<float>(index)}, {160, 84});
    auto* slot = root->AddComponent<UITeamSlot>();
    slot->Index = index;
    ButtonFace(root, Theme::InnerPanel);
    // The listener keeps this reference instead of the bare pointer and asks it again at each
    // click, so a click that comes after the slot is gone does nothing.
    engine::Ref<UITeamSlot> self(slot);
    root->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [self]
        {
            if (auto* s = self.Get())
                s->OnClickSlot();
        });
    GameObject* enable = Stretched("EnableWindow", root);
    slot->EnableWindow = enable;
    slot->TeamName = TextAt("TeamName", enable, {0, 1}, {14, -6}, {140, 30}, 17);
    // The field lies over the team name with a clear face and has a text of its own, so TeamName
    // and the input's text are two separate labels on nearly the same spot. Showing both at once
    // would print the name twice.
    GameObject* field = Placed("TeamNameInput", enable, {0, 1}, {4, -4}, {152, 34});
    Fill(field, engine::Color::Clear(), true);
    auto* input = field->AddComponent<engine::ui::InputField>();
    slot->TeamNameInput_Text = ui_template::Label(field, "Text", 17, TextAnchor::MiddleLeft);
    // The input draws what is typed through this label, so the label has to exist before it is
    // bound here.
    input->SetTextComponent(slot->TeamNameInput_Text.Get());
    // A name longer than 12 characters cannot be typed, which suits the narrow row.
    input->SetCharacterLimit(12);
    slot->TeamNameInput = input;
    Picture(Placed("PowerIcon", enable, {0, 0}, {8, 10}, {22, 22}), "Sprites/icon_power");
    slot->TeamPower = TextAt("TeamPower", enable, {0, 0}, {34, 6}, {120, 30}, 16);
    slot->SelectionWindow = kit::Inactive(Stretched("SelectionWindow", root));
    Picture(slot->SelectionWindow.Get(), "Sprites/frame_selection");
    // Made after the normal look and the selection frame, so the dim sheet covers both on a locked
    // slot.
    slot->LockWindow = kit::Inactive(Stretched("LockWindow", root));
    Fill(slot->LockWindow.Get(), Theme::Dim);
    Picture(Placed("LockIcon", slot->LockWindow.Get(), {0.5f, 0.5f}, {0, 0}, {36, 36}), "Sprites/icon_lock");
    // Comes after the lock sheet, so the red dot is not dimmed by it. The offset of 4 on both axes
    // pushes it slightly past the slot's top right corner.
    GameObject* notice = Placed("ContentNotice", root, {1, 1}, {4, 4}, {24, 24});
    auto* badge = notice->AddComponent<UICommonContentNotice>();
    badge->WarningMark = kit::Inactive(Stretched("WarningMark", notice));
    Picture(badge->WarningMark.Get(), "Sprites/red_dot");
    slot->ContentNotice = badge;
}

void BuildTeamCharSlot(GameObject* parent, int index)
{
    const std::string name = "CharSlot" + std::to_string(index);
    // Rows are 40 high and 44 apart: they start at 0, 44, 88 and 132, and the last ends at 172.
    GameObject* root = Placed(name.c_str(), parent, {0, 1}, {0, -44.0f * static_cast<float>(index)}, {160, 40});
    auto* slot = root->AddComponent<UITeamManagementTeamCharSlot>();
    slot->Index = index;
    // The slot's button does nothing when tapped, but takes the tap over the whole row: a clear
    // tap area, so that a tap on an empty slot does not fall through to the screen below.
    Fill(root, Theme::Shade(0.0f), true);
    root->AddComponent<engine::ui::Button>();
    // Hidden at first, so a row without a heroine shows nothing, while the tap area on the root
    // stays in place.
    GameObject* enable = kit::Inactive(Stretched("EnableWindow", root));
    slot->EnableWindow = enable;
    Fill(enable, Theme::InnerPanel);
    slot->CharacterImage = kit::Inactive(Placed("CharacterImage", enable, {0, 0.5f}, {2, 0}, {36, 36}));
    // Shares its anchor and offset with the portrait and is made after it, so the small mark lies
    // on the portrait's left side instead of behind it.
    slot->LeaderMark = kit::Inactive(Placed("LeaderMark", enable, {0, 0.5f}, {2, 0}, {20, 20}));
    Picture(slot->LeaderMark.Get(), "Sprites/mark_leader");
    slot->CharacterName = TextAt("CharacterName", enable, {0, 1}, {24, 0}, {130, 20}, 13);
    slot->CharacterGrade = TextAt("CharacterGrade", enable, {0, 0}, {24, 0}, {50, 20}, 12);
    slot->CharacterPower = TextAt("CharacterPower", enable, {1, 0}, {-4, 0}, {80, 20}, 12, TextAnchor::MiddleRight);
}

/// A side button of the 1v1 mode: its on and off looks, its team's power and its warning.
template <class B> void BuildPvPSideButton(const char* name, GameObject* parent, float y, const std::string& label)
{
    // Any type given for B must have the fields Off, On, Power and ContentNotice, since the
    // template fills them by name. The two side buttons thus keep the same look and differ only in
    // their component, height and label.
    B* side = ButtonAt<B>(name, parent, {0, 1}, {0, y}, {160, 52}, Theme::InnerPanel);
    side->Off = Stretched("Off", &side->GameObject());
    ButtonFace(side->Off.Get(), Theme::InnerPanel, false);
    // Lies over Off and is only a frame, so the face beneath still shows through on the chosen
    // side. It starts hidden until the button learns which side is edited.
    side->On = kit::Inactive(Stretched("On", &side->GameObject()));
    Picture(side->On.Get(), "Sprites/frame_selection");
    // engine::Color::Clear() of the selection frame's border, which hides a first letter drawn over it.
    TextAt("Label", &side->GameObject(), {0, 1}, {16, -4}, {136, 24}, 16)->SetText(label);
    Picture(Placed("PowerIcon", &side->GameObject(), {0, 0}, {8, 4}, {20, 20}), "Sprites/icon_power");
    side->Power = TextAt("Power", &side->GameObject(), {0, 0}, {32, 2}, {120, 24}, 15);
    GameObject* notice = Placed("ContentNotice", &side->GameObject(), {1, 1}, {4, 4}, {24, 24});
    auto* badge = notice->AddComponent<UICommonContentNotice>();
    // The mark is a child of the notice, so hiding the mark leaves the notice component active and
    // able to show it again.
    badge->WarningMark = kit::Inactive(Stretched("WarningMark", notice));
    Picture(badge->WarningMark.Get(), "Sprites/red_dot");
    side->ContentNotice = badge;
}

/// The 1v1 mode's side buttons, its three play style buttons and the saved-team list opener,
/// below the side's heroines.
void BuildPvPTeamButtons(GameObject* side)
{
    // The four heroine rows end at 172, so the buttons continue from 180: attack to 232, defence
    // from 236 to 288, play styles from 294 to 328, and the list opener from 334 to 370 of the
    // column's 380.
    BuildPvPSideButton<UIPvPTeamSlot_Button_AttackTeam>("AttackTeamButton", side, -180, Text("ui_pvp_attack_team"));
    BuildPvPSideButton<UIPvPTeamSlot_Button_DefenceTeam>("DefenceTeamButton", side, -236, Text("ui_pvp_defense_team"));
    GameObject* ai = Placed("AIButtons", side, {0, 1}, {0, -294}, {160, 34});
    // The position in this table gives both the object name and the place in the row, so moving an
    // entry changes which style AIButton0, AIButton1 or AIButton2 stands for.
    const std::pair<Type_AI, const char*> styles[] = {
        {Type_AI::Attack, "ui_pvp_ai_attack"}, {Type_AI::Defense, "ui_pvp_ai_defense"}, {Type_AI::Balance, "ui_pvp_ai_balance"}};
    for (size_t i = 0; i < 3; ++i)
    {
        const std::string name = "AIButton" + std::to_string(i);
        // Three buttons of 52 at steps of 54 start at 0, 54 and 108 and end at 160, exactly the
        // row's width.
        auto* button = ButtonAt<UIPvPTeamAI_Button>(name.c_str(), ai, {0, 0.5f}, {54.0f * static_cast<float>(i), 0},
                                                    {52, 34}, Theme::Slate);
        // The type is what ties a button to its style; the name and the label play no part in it.
        button->AIType = styles[i].first;
        button->Off = Stretched("Off", &button->GameObject());
        ButtonFace(button->Off.Get(), Theme::Slate, false);
        button->On = kit::Inactive(Stretched("On", &button->GameObject()));
        ButtonFace(button->On.Get(), Theme::PrimaryButton, false);
        // Added after both looks, so the text stays readable whichever of them is on.
        ui_template::Label(&button->GameObject(), "Text", 13, TextAnchor::MiddleCenter)->SetText(Text(styles[i].second));
    }
    LabelButton<UIPvPTeam_Button_GetTeamInfo>("Button_GetTeamInfo", side, {0, 1}, {0, -334}, {160, 36}, Theme::Slate,
                                              Text("ui_pvp_load_team"), 15);
}

void BuildLeftPanel(GameObject& root)
{
    GameObject* left = Placed("UITeamManagement", &root, {0, 1}, {10, -84}, {160, 380});
    auto* management = left->AddComponent<UITeamManagement>();
    // The stage slots start visible and the two arena columns below start hidden. All three
    // stretch over the same column, so they must not be shown together.
    GameObject* stage = Stretched("StageTeamLeftSlots", left);
    management->StageTeamLeftSlots = stage;
    for (int i = 0; i < 4; ++i)
        BuildTeamSlot(stage, i);
    // The arena modes show the edited side's heroines; their side buttons come with the arena.
    for (const char* name : {"PvPTeamLeftSlots", "PvP3vs3TeamLeftSlots"})
    {
        // The object's name also decides which field receives it. It is compared as a std::string,
        // by content, because comparing two character pointers would compare their addresses.
        GameObject* side = kit::Inactive(Stretched(name, left));
        for (int i = 0; i < 4; ++i)
            BuildTeamCharSlot(side, i);
        (std::string(name) == "PvPTeamLeftSlots" ? management->PvPTeamLeftSlots
                                                 : management->PvP3vs3TeamLeftSlots) = side;
    }
    // Has to follow the loop, which sets the field read here and makes the rows these buttons
    // stand under.
    BuildPvPTeamButtons(management->PvPTeamLeftSlots.Get());
    // The 3v3 widgets come from a template of their own, which has to be registered before the
    // editor is built. Without it the column still works with its four heroine rows.
    if (engine::Templates::Exists(team_template::PvP3vs3TeamSlots))
        engine::Templates::Instantiate(team_template::PvP3vs3TeamSlots, management->PvP3vs3TeamLeftSlots.Get());
}

void BuildListButtons(GameObject& root)
{
    GameObject* row = Placed("ListButtons", &root, {0, 0}, {190, 250}, {700, 36});
    LabelButton<UITeam_Button_AutoSelection>("Button_AutoSelection", row, {0, 0.5f}, {0, 0}, {150, 34}, Theme::Slate,
                                             Text("ui_story_auto"), 16);
    // The sort buttons start at 160, which is the Auto button's width of 150 and a gap of 10.
    BuildHeroineSortButtons(row, 160);
}

void BuildTabButtons(GameObject& root, UITeamTap& tap)
{
    const char* keys[] = {"ui_team_tab_team", "ui_team_tab_formation"};
    for (int i = 0; i < 2; ++i)
    {
        const std::string name = "Button_Tap" + std::to_string(i + 1);
        // The tabs stand at 400 and 570, so the 160 wide buttons leave a gap of 10.
        auto* button = ButtonAt<UITeam_Button_Tap>(name.c_str(), &root, {0, 1}, {400.0f + 170.0f * static_cast<float>(i), -14},
                                                   {160, 48});
        // The tab number counts from one, like the object name, while the loop counts from zero.
        button->Index = i + 1;
        engine::ui::Image* image = Picture(Stretched("Back", &button->GameObject()), "Sprites/ui_option_tab");
        engine::ui::Text* label = ui_template::Label(&button->GameObject(), "Text", 20, TextAnchor::MiddleCenter);
        label->SetText(Text(keys[i]));
        // Both labels start muted, as no tab is chosen while the tree is being built.
        label->SetColor(Theme::Muted);
        // Image and text are appended together, so entry 0 of both vectors belongs to the tab with
        // Index 1. The two vectors must stay equally long and in tab order.
        tap.TapButtonImage.emplace_back(image);
        tap.TapButtonText.emplace_back(label);
    }
}

// The popups ----------------------------------------------------------------------------------

void BuildTeamListItem(GameObject& root)
{
    // Anchored to one corner like the formation item, so the row keeps its 760 by 100 size inside
    // the list's content.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({760, 100});
    auto* item = root.AddComponent<UITeam_List_ListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    item->TeamName = TextAt("TeamName", &root, {0, 1}, {16, -6}, {300, 28}, 18);
    Picture(Placed("PowerIcon", &root, {0, 0}, {16, 12}, {22, 22}), "Sprites/icon_power");
    item->Power = TextAt("Power", &root, {0, 0}, {42, 8}, {200, 30}, 16);
    // The common row of a team: its formation, then its four heroines.
    GameObject* info = engine::Templates::Instantiate("UI/CommonUI/UICommonTeamInfo", &root);
    // Without the common template the row still shows the team's name and power; the team info and
    // the two formation references then stay unset.
    if (!info)
        return;
    info->SetName("CommonTeamInfo");
    RectTransform& rt = RectTransform::Of(*info);
    rt.SetAnchors({1, 0.5f}, {1, 0.5f});
    // The pivot sits on the right edge, so both the offset and the scale below work from there:
    // the row shrinks to 68 percent towards the right, and its right edge stays 10 inside the
    // item.
    rt.SetPivot({1, 0.5f});
    rt.SetAnchoredPosition({-10, 0});
    info->Transform().SetLocalScale({0.68f, 0.68f, 1});
    auto* team = info->GetComponent<UICommonTeamInfo>();
    item->CommonTeamInfo = team;
    // The item wants the objects to show or hide, while the common row offers the components on
    // them. An unset component is skipped, as there is no object to take from it.
    if (team->FormationIcon)
        item->FormationIcon = &team->FormationIcon.Get()->GameObject();
    if (team->FormationLevel)
        item->FormationLevel = &team->FormationLevel.Get()->GameObject();
}

void BuildTeamList(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {820, 560});
    title->SetText(Text("ui_lobby_team"));
    // The dialog frame always brings a message text; the scroll view takes its place here, so it
    // is switched off.
    text->GameObject().SetActive(false);
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("TeamList", frame, {0.5f, 1}, {0, -70}, {790, 470}, false, &content);
    auto* list = view->AddComponent<UITeam_List_List>();
    list->ContentWindow = content;
    list->SlotObject = TeamListItemTemplate;
    list->ScrollableMaxItemCount = 5;
    engine::ui::Button* close = ui_template::CloseButton(frame);
    // The close component sits on the close button itself and gets that same button as its field.
    // The formation popup below closes in the same way.
    close->GameObject().AddComponent<UITeam_List_Button_Close>()->Button = close;
}

void BuildFormationPopup(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {700, 460});
    auto* popup = root.AddComponent<UITeam_Formation>();
    // The frame's title and message are reused as the formation's name and description, so this
    // popup needs no texts of its own.
    popup->Name = title;
    popup->Description = text;
    // The text's parent is moved, not the text, so the message box goes with it. It is pinned 20
    // above the bottom edge, which frees the space under the title for the grid.
    RectTransform& notice = RectTransform::Of(*text->GameObject().Parent());
    notice.SetAnchors({0.5f, 0}, {0.5f, 0});
    notice.SetPivot({0.5f, 0});
    notice.SetAnchoredPosition({0, 20});
    notice.SetSizeDelta({640, 80});
    // Eight columns of 70 and four rows of 56 make a grid of 560 by 224.
    GameObject* grid = Placed("Grid", frame, {0.5f, 1}, {0, -70}, {8 * 70, 4 * 56});
    // Columns are the outer loop, so a cell's index in popup->Cells is x times 4 plus z: x 2 and z
    // 1 give 9. Swapping the loops would keep the picture but send every lookup by that index to a
    // wrong cell.
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 4; ++z)
        {
            const std::string name = "Cell" + std::to_string(x) + "_" + std::to_string(z);
            // A back of 64 by 50 inside a step of 70 by 56 leaves 3 on each side, hence the added
            // 3. Offsets count from the lower left corner, so z 0 is the bottom row.
            GameObject* back = Placed(("Back" + name).c_str(), grid, {0, 0},
                                      {70.0f * static_cast<float>(x) + 3, 56.0f * static_cast<float>(z) + 3}, {64, 50});
            Fill(back, Theme::InnerPanel);
            // The lit cell is a hidden child of its back, so the empty grid stays visible and a
            // formation only has to switch on the cells it uses.
            GameObject* cell = kit::Inactive(Stretched(name.c_str(), back));
            Picture(cell, "Sprites/team_cell");
            popup->Cells.emplace_back(cell);
        }
    engine::ui::Button* close = ui_template::CloseButton(frame);
    close->GameObject().AddComponent<UITeam_List_Button_Close>()->Button = close;
}

void BuildBoardSlot(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({150, 190});
    auto* slot = root.AddComponent<UITeamEditorFormationSlot>();
    GameObject* figure = Placed("SDRenderTexture", &root, {0.5f, 0}, {0, 0}, {150, 190});
    auto* sd = figure->AddComponent<UICommonSDImage>();
    // The figure's object is also its own window, so hiding the image hides this object and leaves
    // the info bar beside it alone.
    sd->Window = figure;
    slot->SDRenderTexture = sd;
    // Hangs 30 below the slot's bottom edge, beneath the figure's feet.
    GameObject* bar = Placed("InfoBar", &root, {0.5f, 0}, {0, -30}, {110, 44});
    slot->InfoBar = bar;
    Fill(bar, Theme::Slate);
    slot->Level = TextAt("Level", bar, {0.5f, 1}, {0, 0}, {110, 22}, 14, TextAnchor::MiddleCenter);
    // Covers the level line exactly, with the same place and size, and has a level text of its
    // own. On the leader's slot the gold strip therefore replaces the plain level instead of
    // standing next to it.
    slot->LeaderMark = kit::Inactive(Placed("LeaderMark", bar, {0.5f, 1}, {0, 0}, {110, 22}));
    Fill(slot->LeaderMark.Get(), Theme::PrimaryButton);
    slot->LeaderLevel = ui_template::Label(slot->LeaderMark.Get(), "Text", 14, TextAnchor::MiddleCenter);
    slot->Power = TextAt("Power", bar, {0.5f, 0}, {0, 0}, {110, 22}, 14, TextAnchor::MiddleCenter);
    // Floats 40 above the slot's top edge, clear of the figure, and is a separate button from the
    // slot itself.
    GameObject* change = Placed("LeaderChange", &root, {0.5f, 1}, {0, 40}, {120, 36});
    ButtonFace(change, Theme::PrimaryButton);
    slot->LeaderChange = change;
    // Held by the listener in the same way as in BuildTeamSlot, so a late click finds null and is
    // ignored.
    engine::Ref<UITeamEditorFormationSlot> self(slot);
    change->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [self]
        {
            if (auto* s = self.Get())
                s->OnClickLeaderChange();
        });
}

} // namespace

void BuildTeamSlotMenu(GameObject& menu)
{
    // The five buttons fill the 420 width: three of 90 at 6, 102 and 198, the detail button from
    // 294 to 368, and the close button from 374 to 414, with gaps of 6 throughout. A wider button
    // means new offsets for those after it.
    RectTransform::Of(menu).SetSizeDelta({420, 56});
    LabelButton<UITeam_Button_CharacterRelease>("Button_Release", &menu, {0, 0.5f}, {6, 0}, {90, 44}, Theme::Slate,
                                                Text("ui_team_release"));
    LabelButton<UITeam_Button_PlacementChange>("Button_Move", &menu, {0, 0.5f}, {102, 0}, {90, 44}, Theme::Slate,
                                               Text("ui_team_move"));
    LabelButton<UITeam_Button_LeaderChange>("Button_Leader", &menu, {0, 0.5f}, {198, 0}, {90, 44}, Theme::PrimaryButton,
                                            Text("ui_battle_detail_leader"));
    LabelButton<UITeam_Button_CharacterDetail>("Button_Detail", &menu, {0, 0.5f}, {294, 0}, {74, 44}, Theme::Slate,
                                               "i");
    LabelButton<UITeam_Button_CharacterEditEnd>("Button_Close", &menu, {1, 0.5f}, {-6, 0}, {40, 44}, Theme::Slate,
                                                "X");
}

void BuildTeamTabParts(GameObject& root)
{
    // The tab parts are added to an existing frame, so the root must already have a "Tap" child
    // with its UITeamTap. If either is absent, nothing is built.
    GameObject* tabs = root.Find("Tap");
    auto* tap = tabs ? tabs->GetComponent<UITeamTap>() : nullptr;
    if (!tap)
        return;
    // These three windows are expected under "Tap" once the switcher is there, since the builders
    // below use them as parents.
    GameObject* teamSub = tabs->Find("TapSubWindow_Team");
    GameObject* formationTab = tabs->Find("TapWindow_Formation");
    GameObject* formationSub = tabs->Find("TapSubWindow_Formation");
    // The formation tab's widgets follow the editor's messages from the start: built shown,
    // they wake and listen, and the tab switcher hides them until their tab is chosen.
    formationTab->SetActive(true);
    formationSub->SetActive(true);
    // Also fills the switcher's image and text vectors, which it needs to recolour the tabs.
    BuildTabButtons(root, *tap);
    BuildLeftPanel(*teamSub);
    BuildTeamSettingPanel(teamSub);
    BuildFormationTab(root, formationTab, formationSub);
    // Added to the root and not to a tab window, so switching windows does not by itself hide the
    // list buttons. Coming last, they are drawn over the parts built above.
    BuildListButtons(root);
}

// Stores the builders without running them, so no object is made here. It has to be called before
// an editor, a list or a popup asks for one of these names.
void RegisterTeamTabTemplates()
{
    engine::Templates::Register(FormationSlotTemplate, BuildFormationSlot);
    engine::Templates::Register(TeamListItemTemplate, BuildTeamListItem);
    engine::Templates::Register(BoardSlotTemplate, BuildBoardSlot);
    engine::Templates::Register("UI/UITeam_List", BuildTeamList);
    // The key is put together from the detail button's own constant, so the popup that button asks
    // for and the template registered here cannot drift apart.
    engine::Templates::Register(std::string("UI/") + UITeam_Button_FormationDetail::PopupName, BuildFormationPopup);
}
