// The battle statistics popup's templates: the popup and its rank row.

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "stage/StageTemplates.h"
#include "stage/UIBattleStaistics_List.h"
#include "stage/UIBattleStaistics_List_Item.h"
#include "stage/UIBattleStaistics_TeamInfo.h"
#include "stage/UIBattleStaistict_List_ItemPare.h"
#include "stage/UIBattleStistics.h"
#include "stage/UIBattleStisticsPvP3vs3_Button_Next.h"
#include "stage/UIBattleStisticsPvP3vs3_Button_Prev.h"
#include "stage/UIBattleStistics_Button_Category.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonFace;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

// One constant serves both as the key the row's builder is registered under and as the name the
// popup's list is given, so the two can't drift apart.
constexpr const char* StatRowTemplate = "UI/CommonUI/UIBattleStaistict_List_ItemPare";
constexpr const char* StatPortraitTemplate = "UI/CommonUI/UICommonCharacterSlot";
// The kill portraits in one member cell. The third starts 368 from the cell's edge; a fourth would
// start at 412 and run past the cell's width of 420.
constexpr int StatKillPortraits = 3;

// Puts an instance of the shared slot template into a holder of its own, so position and size are
// decided here and not by that template. Returns null when the template yields no object or the
// object lacks the component; the empty holder stays under `parent` in that case.
UICommonCharacterSlot* Portrait(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    GameObject* holder = Placed(name, parent, anchor, position, {size, size});
    GameObject* slot = engine::Templates::Instantiate(StatPortraitTemplate, holder);
    if (!slot)
        return nullptr;
    // The slot arrives with its template's size, so it is set to the holder's: 58 for a member, 40
    // for a kill.
    RectTransform::Of(*slot).SetSizeDelta({size, size});
    return slot->GetComponent<UICommonCharacterSlot>();
}

/// One side's cell of a rank row; the enemy side mirrors the ally side.
UIBattleStaistics_List_Item* MemberCell(const char* name, GameObject* row, bool ally)
{
    // The sign that mirrors the cell. Offsets are written for the ally side and multiplied by it,
    // so a new part must use it too or it lands on the wrong side for the enemy.
    const float side = ally ? 1.0f : -1.0f;
    // The ally cell is centred at -250 and covers -460 to -40, the enemy cell 40 to 460. That
    // leaves 5 units on each side of the 70 wide rank plate and 5 at the ends of the 930 wide row.
    GameObject* cell = Placed(name, row, {0.5f, 0.5f}, {-side * 250.0f, 0}, {420, 64});
    Fill(cell, ally ? Theme::StatAlly : Theme::StatEnemy);
    auto* item = cell->AddComponent<UIBattleStaistics_List_Item>();
    // The outer edge: left for the ally, right for the enemy. Offsets times `side` therefore
    // always run inwards, towards the rank.
    const Vector2 edge{ally ? 0.0f : 1.0f, 0.5f};
    item->Member = Portrait("Member", cell, edge, {side * 4.0f, 0}, 58);
    item->ProgressBar = StageProgressBar("ProgressBar", cell, edge, {side * 70.0f, -14}, {200, 12});
    item->Percent = StageLabel("Percent", cell, edge, {side * 70.0f, 12}, {90, 26}, 18,
                              ally ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    item->Value = StageLabel("Value", cell, edge, {side * 170.0f, 12}, {100, 26}, 18,
                            ally ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    // The position follows `i`, but the list takes only portraits that were built. If one fails,
    // its place stays empty and later entries move up in KillObject, so an index there need not
    // match the number in the object's name.
    for (int i = 0; i < StatKillPortraits; ++i)
        if (auto* kill = Portrait(("Kill_" + std::to_string(i)).c_str(), cell, edge,
                                  {side * (280.0f + 44.0f * static_cast<float>(i)), 0}, 40))
        {
            item->KillObject.emplace_back(kill);
            // Kill portraits start hidden, so a row with no kills filled in shows none.
            kill->GameObject().SetActive(false);
        }
    return item;
}

void BuildRow(GameObject& root)
{
    // Placed by the list from the content's upper left corner.
    RectTransform& rect = RectTransform::Of(root);
    // Both anchors sit on one point, which makes the size delta below the row's real size instead
    // of an addition to the parent's.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta({930, 66});
    auto* row = root.AddComponent<UIBattleStaistict_List_ItemPare>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::Shade(0.01f), true);
    GameObject* rank = Placed("Rank", &root, {0.5f, 0.5f}, {0, 0}, {70, 50});
    Fill(rank, Theme::Slate);
    row->Rank = Label(rank, "Text", 20, TextAnchor::MiddleCenter);
    row->AllyMember = MemberCell("AllyMember", &root, true);
    row->EnermyMember = MemberCell("EnermyMember", &root, false);
}

// Builds one team's header, mirrored by `ally` as the rank row's cells are, and hands its parts to
// the info component.
UIBattleStaistics_TeamInfo* TeamHeader(const char* name, GameObject* parent, Vector2 position, bool ally)
{
    GameObject* header = Placed(name, parent, {0.5f, 1}, position, {440, 70});
    Fill(header, ally ? Theme::StatAlly : Theme::StatEnemy);
    auto* info = header->AddComponent<UIBattleStaistics_TeamInfo>();
    GameObject* win = Placed("Win", header, {ally ? 0.0f : 1.0f, 0.5f}, {ally ? 8.0f : -8.0f, 0}, {70, 40});
    Fill(win, Theme::PrimaryButton);
    Label(win, "Text", 20, TextAnchor::MiddleCenter)->SetText("WIN");
    // LOSE takes exactly the place of WIN and starts inactive. Whoever shows one must hide the
    // other, or the plates overlap.
    GameObject* lose = Placed("Lose", header, {ally ? 0.0f : 1.0f, 0.5f}, {ally ? 8.0f : -8.0f, 0}, {70, 40});
    Fill(lose, Theme::Slate);
    Label(lose, "Text", 20, TextAnchor::MiddleCenter)->SetText("LOSE");
    lose->SetActive(false);
    info->Win = win;
    info->Lose = lose;
    const TextAnchor align = ally ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    const Vector2 edge{ally ? 0.0f : 1.0f, 0.5f};
    const float side = ally ? 1.0f : -1.0f;
    info->Name = StageLabel("Name", header, edge, {side * 90.0f, 14}, {220, 30}, 22, align);
    info->GuildName = StageLabel("GuildName", header, edge, {side * 90.0f, -16}, {220, 26}, 16, align);
    // Power hangs on the inner edge, opposite the name. Offsets and widths use up the header's 440
    // (90 + 220 + 120 + 10), so a wider name needs a narrower power label or a wider header.
    info->Power = StageLabel("Power", header, {ally ? 1.0f : 0.0f, 0.5f}, {-side * 10.0f, 0}, {120, 30}, 20,
                            ally ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    return info;
}

void BuildStatistics(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    auto* popup = root.AddComponent<UIBattleStistics>();
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {1100, 660});
    ui_template::ShowHideClips(root, window);
    popup->Title = StageLabel("Title", window, {0.5f, 1}, {0, -10}, {800, 44}, 30);
    // Holds the battle time, tabs, team headers and list. The title, step buttons and close button
    // are children of the window itself, so hiding this object leaves them in place.
    GameObject* main = Stretched("MainWindow", window);
    popup->MainWindow = main;
    popup->BattleTime = StageLabel("BattleTime", main, {0.5f, 1}, {0, -56}, {600, 30}, 20);
    // The three category tabs, each with its lit and unlit look.
    const char* tabs[] = {"ui_staistics_hit", "ui_staistics_damaged", "ui_staistics_heal"};
    // The index ties a tab together: its text, its place in both background lists and its
    // Category. Reordering the texts alone would put the wrong caption on a category. The tabs
    // stand at -220, 0 and 220, with 20 units between them.
    for (int i = 0; i < 3; ++i)
    {
        GameObject* tab = Placed(("Tab_" + std::to_string(i)).c_str(), main, {0.5f, 1},
                                 {-220.0f + 220.0f * static_cast<float>(i), -96}, {200, 44});
        // Both looks are left active here; the popup picks one through the two lists, which are
        // filled in step.
        auto* off = ButtonFace(Stretched("Disable", tab), Theme::Slate);
        auto* on = ButtonFace(Stretched("Enable", tab), Theme::PrimaryButton);
        popup->TapButtnoDisableBack.emplace_back(off);
        popup->TapButtnoEnableBack.emplace_back(on);
        // The caption is looked up while the tab is built, not each time the popup opens.
        Label(tab, "Text", 20, TextAnchor::MiddleCenter)->SetText(TextManager::Instance().GetText(tabs[i]));
        auto* button = tab->AddComponent<UIBattleStistics_Button_Category>();
        button->Button = tab->AddComponent<engine::ui::Button>();
        button->Category = i;
    }
    popup->AllyTeamInfo = TeamHeader("AllyTeamInfo", main, {-250, -150}, true);
    popup->EnermyTeamInfo = TeamHeader("EnermyTeamInfo", main, {250, -150}, false);
    // 942 wide for rows of 930. At 66 a row, at most four whole rows fit into the height of 300.
    GameObject* view = Placed("List", main, {0.5f, 1}, {0, -230}, {942, 300});
    RectTransform& contentRect = StageVerticalView(view);
    auto* list = view->AddComponent<UIBattleStaistics_List>();
    list->ContentWindow = &contentRect;
    // The list gets the row's template path, not a built object.
    list->SlotObject = StatRowTemplate;
    list->ScrollableMaxItemCount = UIBattleStaistics_List::ScrollLockCount;
    popup->List = list;
    // The 3v3 browser's buttons at the sides, and the close button.
    auto step = [&](const char* name, float x, const char* label) {
        // At 580 from the middle and 56 wide, a step button begins at 552, just outside the
        // window's half width of 550.
        GameObject* o = Placed(name, window, {0.5f, 0.5f}, {x, 0}, {56, 90});
        ButtonFace(o, Theme::Slate);
        Label(o, "Text", 30, TextAnchor::MiddleCenter)->SetText(label);
        return o;
    };
    GameObject* prev = step("PvP3vs3_PrevButton", -580, "<");
    prev->AddComponent<UIBattleStisticsPvP3vs3_Button_Prev>()->Button = prev->AddComponent<engine::ui::Button>();
    GameObject* next = step("PvP3vs3_NextButton", 580, ">");
    next->AddComponent<UIBattleStisticsPvP3vs3_Button_Next>()->Button = next->AddComponent<engine::ui::Button>();
    popup->PvP3vs3_PrevButton = prev;
    popup->PvP3vs3_NextButton = next;
    GameObject* close = Placed("CloseButton", window, {1, 1}, {-8, -8}, {44, 44});
    ButtonFace(close, Theme::Slate);
    Label(close, "Text", 24, TextAnchor::MiddleCenter)->SetText("X");
    // The button and the back component are linked only by sharing this object; neither is stored
    // in the popup.
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

} // namespace

void RegisterStatisticsTemplates()
{
    engine::Templates::Register(StatRowTemplate, BuildRow);
    // The key is built from the popup's own WindowName, so changing that constant changes the
    // template's path with it.
    engine::Templates::Register("UI/" + std::string(UIBattleStistics::WindowName), BuildStatistics);
}
