/*
 * Builds the heroine screens in code: the info window, its stat and level tabs, the heroine list,
 * the skin popup and the rows those lists show. Each builder receives a root object, adds the
 * component that runs that piece, creates the child rectangles and stores them in the component's
 * fields, so the component finds its parts through those fields. Texts and pictures that depend on
 * a heroine are left for the components to fill in. RegisterHeroineTemplates ties every builder to
 * a path, and that call has to come before anything instantiates one of these paths. Children are
 * created from back to front, so the order of the calls inside a builder is also the drawing
 * order.
 */
#include "heroine/HeroineTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "game/ObjectSpawnPool.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "heroine/UICharacterInfo.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "heroine/UICharacterInfo_Button_Favorite.h"
#include "heroine/UICharacterInfo_Button_NextPrev.h"
#include "heroine/UICharacterInfo_Button_Prev.h"
#include "heroine/UICharacterInfo_Button_Next.h"
#include "heroine/UICharacterInfo_Button_IllustMode.h"
#include "heroine/UICharacterInfo_Button_Skin.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "heroine/UICharacterInfo_Button_SkinPurchase.h"
#include "heroine/UICharacterInfo_Button_Tap.h"
#include "heroine/UICharacterInfo_Info_ActiveSkillSlot.h"
#include "heroine/UICharacterInfo_Level.h"
#include "heroine/UICharacterInfo_Level_List.h"
#include "heroine/UICharacterInfo_Level_ListItem.h"
#include "heroine/UICharacterInfo_SkinList.h"
#include "heroine/UICharacterInfo_Stat.h"
#include "heroine/UICharacterInfo_Stat_Slot.h"
#include "heroine/UICharacterManagement_Button_SortType.h"
#include "heroine/UICharacterManagement_Button_Order.h"
#include "heroine/UICharacterManagement_Button_Favorite.h"
#include "heroine/UICharacterManagement_List.h"
#include "heroine/UICharacterManagement_ListItem.h"
#include "heroine/UI_CharacterInfo_Skin_NewNotice.h"
#include "ui/UIButtonExit.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

namespace
{
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Each of these paths is used twice: a list gets it as its SlotObject, and
// RegisterHeroineTemplates binds the row's builder to it. Sharing the constant keeps the two sides
// equal; a list holding a path that nobody registered would have no row to create.
constexpr const char* ListItemTemplate = "UI/CommonUI/UICharacterManagement_ListItem";
constexpr const char* PotionItemTemplate = "UI/CommonUI/UICharacterInfo_Level_ListItem";
constexpr const char* SkinItemTemplate = "UI/CommonUI/UICharacterInfo_Button_SkinList_item";
} // namespace

namespace
{
/// A glow of `color` that the effect pools hand out.
ObjectSpawnPool::Template Glow(engine::Color color)
{
    // The colour is captured by value because the returned function is kept in a pool's ObjectList
    // and runs long after this call has returned.
    return [color](GameObject& root)
    {
        RectTransform::Of(root).StretchToParent();
        // The glow covers its whole parent, so it must not be a raycast target; otherwise it would
        // take the pointer from the controls beneath it while it plays.
        Fill(&root, color)->SetRaycastTarget(false);
    };
}

// Info window ----------------------------------------------------------------------------------

void BuildTabButtons(GameObject* window)
{
    // The order of the rows is the order of the tabs from left to right. Each row carries its own
    // enum value, so moving a row moves the button without changing which tab it opens.
    const struct
    {
        UICharacterInfoTap tap;
        const char* name;
        const char* key;
    } rows[] = {
        {UICharacterInfoTap::Stat, "Tap_Stat", "ui_character_tab_stat"},
        {UICharacterInfoTap::Level, "Tap_Level", "ui_character_tab_level"},
        {UICharacterInfoTap::Skill, "Tap_Skill", "ui_character_tab_skill"},
        {UICharacterInfoTap::Equipment, "Tap_Equipment", "ui_character_tab_equipment"},
        {UICharacterInfoTap::Awaken, "Tap_Awaken", "ui_character_tab_awaken"},
        {UICharacterInfoTap::Rebirth, "Tap_Rebirth", "ui_character_tab_rebirth"},
    };
    GameObject* tabs = Placed("Taps", window, {1, 1}, {-20, -16}, {660, 56});
    float x = 0;
    for (const auto& row : rows)
    {
        auto* button = ButtonAt<UICharacterInfo_Button_Tap>(row.name, tabs, {0, 1}, {x, 0}, {106, 56});
        button->Tap = row.tap;
        // Both looks carry the same label and lie in the same button. Only Selection is switched
        // off, so every tab starts out unselected until its owner swaps the two.
        button->Unselection = Look("Unselection", &button->GameObject(), Theme::Slate, Text(row.key), 18);
        button->Selection = Look("Selection", &button->GameObject(), Theme::PrimaryButton, Text(row.key), 18);
        button->Selection->SetActive(false);
        // Only these two tabs get a notice mark. The other four leave NoticeMark unset, so code
        // that walks over the tabs has to expect buttons without one.
        if (row.tap == UICharacterInfoTap::Awaken || row.tap == UICharacterInfoTap::Rebirth)
        {
            GameObject* mark = Placed("NoticeMark", &button->GameObject(), {1, 1}, {-4, -4}, {18, 18});
            auto* notice = mark->AddComponent<UICommonContentNotice>();
            // The component sits on the holder and the red dot is a child of it. Hiding the dot
            // therefore leaves the component's own object active, ready to show it again.
            GameObject* warning = Stretched("WarningMark", mark);
            Picture(warning, "Sprites/red_dot");
            warning->SetActive(false);
            notice->WarningMark = warning;
            button->NoticeMark = notice;
        }
        // The step is the button's width of 106 plus a gap of 4. The sixth button starts at 550
        // and ends at 656, just inside the strip of 660; a seventh would not fit without narrower
        // buttons.
        x += 110;
    }
}

// The window component and UICharacterInfo sit on the root, while nearly all visible parts go
// under the "Window" child. The info pointer is filled step by step below, so a part that is
// removed here leaves its field in UICharacterInfo unset.
void BuildInfoWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    GameObject* window = Stretched("Window", &root);
    auto* info = root.AddComponent<UICharacterInfo>();

    // The heroine's side: illustration behind, figure in front, marks and names on top.
    GameObject* stage = Placed("Heroine", window, {0, 0}, {20, 90}, {560, 480});
    PanelFace(stage, Theme::Panel);
    // The illustration is larger than the panel: it shows through the panel only.
    stage->AddComponent<engine::ui::Mask>();
    // At 520 the illustration is taller than the 480 of the panel, and it sits 40 below the
    // centre, so its lower part would hang out of the panel without the mask.
    GameObject* illust = Placed("Illust", stage, {0.5f, 0.5f}, {0, -40}, {420, 520});
    info->Illust = UICommonIllustImage::AddTo(*illust);
    GameObject* sd = Placed("CommonSDImage", stage, {0.5f, 0}, {150, 20}, {180, 220});
    auto* figure = sd->AddComponent<UICommonSDImage>();
    figure->Window = sd;
    info->CommonSDImage = figure;
    info->LevelUpEffect1 = Stretched("LevelUpEffect1", stage);
    // This effect is created after the illustration and the figure, so it has to be moved to the
    // front of the child order to be drawn behind them. LevelUpEffect2 stays last and is drawn
    // over them, which puts the heroine between the two glows.
    info->LevelUpEffect1->SetAsFirstSibling();
    info->LevelUpEffect2 = Stretched("LevelUpEffect2", stage);

    GameObject* head = Frame("Head", window, {0, 1}, {20, -16}, {560, 120});
    GameObject* grade = Placed("Grade", head, {0, 1}, {10, -10}, {40, 40});
    info->Grade = Picture(grade, "");
    // One sprite per grade, in ascending order. The list has to stay as long as the number of
    // grades, as does AwakeSprites below for the awakening steps.
    info->GradeMarkSprites = Numbered("mark_grade_", Grades);
    GameObject* awake = Placed("AwakeMark", head, {0, 1}, {54, -12}, {36, 36});
    info->AwakeMark = Picture(awake, "");
    info->AwakeSprites = Numbered("mark_awaken_", AwakenSteps);
    info->Rebirth = Stars(head, {0, 0}, {10, 10}, 22);
    info->Name = TextAt("Name", head, {0, 1}, {100, -8}, {300, 40}, 28);
    info->SkinName = TextAt("SkinName", head, {0, 1}, {100, -48}, {300, 28}, 18);
    info->Lv = TextAt("Lv", head, {1, 1}, {-10, -8}, {140, 40}, 26, TextAnchor::MiddleRight);
    info->Power = TextAt("Power", head, {1, 0}, {-10, 8}, {200, 32}, 20, TextAnchor::MiddleRight);

    // The pool keeps one builder per effect name. The names come from UICharacterInfo's own
    // constants, so what is stored here and what that class knows the effects by cannot drift
    // apart.
    auto* pool = window->AddComponent<ObjectSpawnPool>();
    pool->ObjectList.emplace_back(UICharacterInfo::LevelUpFxName_Back, Glow(Theme::LevelUpGlowBack));
    pool->ObjectList.emplace_back(UICharacterInfo::LevelUpFxName_Front, Glow(Theme::LevelUpGlowFront));
    info->LevelUpFxPool = pool;

    // Buttons around the heroine.
    auto* favorite = ButtonAt<UICharacterInfo_Button_Favorite>("Button_Favorite", window, {0, 1}, {500, -150}, {64, 56});
    favorite->Off = Look("Off", &favorite->GameObject(), Theme::Slate, "\xe2\x99\xa1", 24);
    favorite->On = Look("On", &favorite->GameObject(), Theme::PrimaryButton, "\xe2\x99\xa5", 24);
    // Only the On look is hidden, so the button reads as "not a favourite" until its component has
    // looked at the heroine.
    favorite->On->SetActive(false);
    auto* prev = ButtonAt<UICharacterInfo_Button_Prev>("Button_Prev", window, {0, 0.5f}, {20, -10}, {56, 80});
    Look("Look", &prev->GameObject(), Theme::Slate, "<", 28);
    // The x of 524 lines the button up with the right edge of the heroine panel: 20 + 560 - 56 =
    // 524. A change to the panel's width has to be carried over here.
    auto* next = ButtonAt<UICharacterInfo_Button_Next>("Button_Next", window, {0, 0.5f}, {524, -10}, {56, 80});
    Look("Look", &next->GameObject(), Theme::Slate, ">", 28);
    auto* skin = ButtonAt<UICharacterInfo_Button_Skin>("Button_Skin", window, {0, 0}, {160, 20}, {160, 56});
    Look("Look", &skin->GameObject(), Theme::Slate, Text("ui_character_skin"));
    // Shown when the heroine has skins: a small badge at the button's top right.
    skin->SkinOnObj = Placed("SkinOn", &skin->GameObject(), {1, 1}, {-2, -2}, {22, 22});
    Picture(skin->SkinOnObj.Get(), "Sprites/mark_skin");
    // This mark is separate from the badge above and sits at the opposite corner. The notice
    // component is on the holder, and only its Newmark child starts hidden.
    GameObject* newSkin = Placed("SkinNewNotice", &skin->GameObject(), {0, 1}, {4, -4}, {18, 18});
    auto* notice = newSkin->AddComponent<UI_CharacterInfo_Skin_NewNotice>();
    notice->Newmark = Stretched("Newmark", newSkin);
    Picture(notice->Newmark.Get(), "Sprites/red_dot");
    notice->Newmark->SetActive(false);
    auto* mode = ButtonAt<UICharacterInfo_Button_IllustMode>("Button_IllustMode", window, {0, 0}, {330, 20}, {160, 56});
    Look("Look", &mode->GameObject(), Theme::Slate, Text("ui_character_illust"));

    // The tabs' side.
    BuildTabButtons(window);
    // The pages share the right margin and the width of 660 with the tab strip. The strip ends 72
    // below the top (16 + 56), so starting at 80 leaves a gap of 8.
    GameObject* pages = Placed("TapWindows", window, {1, 1}, {-20, -80}, {660, 620});
    PanelFace(pages, Theme::Panel);
    auto* host = pages->AddComponent<UICharacterInfoTapHost>();
    // Names count from 1 but the list counts from 0, so TapWindow1 is entry 0 and TapWindow6 is
    // entry 5. There is one page for each of the six tab buttons, so a new tab needs a higher
    // limit here too. All pages start inactive and empty, which keeps them from lying over each
    // other before the host picks one.
    for (int i = 1; i <= 6; ++i)
    {
        const std::string name = "TapWindow" + std::to_string(i);
        GameObject* page = Stretched(name.c_str(), pages);
        page->SetActive(false);
        host->TapWindowList.emplace_back(page);
    }
    // The button goes on the root after "Window" has been added, so it is drawn over everything in
    // the window.
    BackButton(root);
}

// Stats tab -------------------------------------------------------------------------------------

void BuildStatTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* stat = root.AddComponent<UICharacterInfo_Stat>();
    GameObject* icon = Placed("AffiliationIcon", &root, {0, 1}, {20, -20}, {64, 64});
    stat->AffiliationIcon = Picture(icon, "");
    // The order here is the order of the lines on the screen. Each slot is told its attribution,
    // so it does not depend on its position in the table.
    const std::pair<Type_Attribution, const char*> rows[] = {
        {Type_Attribution::HP, "ui_hp"},
        {Type_Attribution::Attack, "ui_attack"},
        {Type_Attribution::Physics_Defence, "ui_defence"},
        {Type_Attribution::Magic_Defence, "ui_magic_defence"},
        {Type_Attribution::Critical, "ui_critical"},
        {Type_Attribution::Critical_Value, "ui_critical_value"},
        {Type_Attribution::Critical_Defence, "ui_critical_defence"},
    };
    // Lines are 40 high and 46 apart. The seven of them start at -100, -146 and so on to -376, so
    // the last one ends at -416. In a page 620 high the skill slots reach up to 150 from the
    // bottom, which is -470, so there is room for one more line but not for two.
    float y = -100;
    for (const auto& [attribution, key] : rows)
    {
        const std::string name = "Stat_" + std::string(EnumToString(attribution));
        GameObject* line = Placed(name.c_str(), &root, {0, 1}, {20, y}, {620, 40});
        Fill(line, Theme::InnerPanel);
        auto* slot = line->AddComponent<UICharacterInfo_Stat_Slot>();
        slot->Stat = attribution;
        TextAt("Label", line, {0, 0.5f}, {12, 0}, {300, 36}, 20)->SetText(Text(key));
        slot->StatValue = TextAt("StatValue", line, {1, 0.5f}, {-12, 0}, {260, 36}, 20, TextAnchor::MiddleRight);
        y -= 46;
    }
    for (int index = 0; index < 3; ++index)
    {
        const std::string name = "ActiveSkillSlot" + std::to_string(index);
        // With a width of 130 and a step of 150 the three slots start at 20, 170 and 320, 20
        // apart. SkillIndex counts from 0, like the loop.
        auto* slot = ButtonAt<UICharacterInfo_Info_ActiveSkillSlot>(
            name.c_str(), &root, {0, 0}, {20.0f + 150.0f * static_cast<float>(index), 20}, {130, 130});
        slot->SkillIndex = index;
        GameObject* body = &slot->GameObject();
        slot->SkillImg = Picture(Placed("SkillImg", body, {0.5f, 1}, {0, -6}, {96, 96}), "");
        slot->SkillFrame = Stretched("SkillFrame", body);
        Picture(slot->SkillFrame.Get(), "Sprites/frame_selection");
        slot->AwakenFrame = Stretched("AwakenFrame", body);
        Picture(slot->AwakenFrame.Get(), "Sprites/frame_grade_5");
        slot->Lv = TextAt("Lv", body, {0.5f, 0}, {0, 4}, {120, 24}, 16, TextAnchor::MiddleCenter);
    }
}

// Level tab -------------------------------------------------------------------------------------

void BuildPotionItem(GameObject& root)
{
    // Both anchors are the same point, so the size delta set next is the row's full size and does
    // not stretch with the list's content.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({540, 84});
    Fill(&root, Theme::InnerPanel, true);
    auto* item = root.AddComponent<UICharacterInfo_Level_ListItem>();
    // The reward cell is itself a template, so it has to be registered by the time a row is built.
    // If it can't be created, the row is still completed, with ItemSlot left unset.
    GameObject* reward = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", &root);
    if (reward != nullptr)
    {
        RectTransform& rect = RectTransform::Of(*reward);
        // These calls replace the placement the cell brings from its own template. It ends up 8
        // from the left and centred in height: 72 in a row of 84 leaves 6 above and below. The
        // texts start at 92, which is 12 past the cell's right edge at 80.
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        rect.SetAnchoredPosition({8, 0});
        rect.SetSizeDelta({72, 72});
        item->ItemSlot = reward->GetComponent<UICommonRewardSlot>();
    }
    item->Name = TextAt("Name", &root, {0, 1}, {92, -8}, {430, 30}, 20);
    item->Explanation = TextAt("Explanation", &root, {0, 1}, {92, -42}, {430, 30}, 15);
    // Created after the cell and the texts so that the dim layer covers them all.
    item->Disable = Stretched("Disable", &root);
    Fill(item->Disable.Get(), Theme::Dim);
    auto* trigger = root.AddComponent<engine::ui::EventTrigger>();
    // The handlers live in the trigger, so they hold a Ref and not the bare pointer. Each event
    // asks the Ref again, and one that arrives after the row's component is gone does nothing.
    engine::Ref<UICharacterInfo_Level_ListItem> ref(item);
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](const engine::PointerEvent&)
                         {
                             if (auto* potion = ref.Get())
                                 potion->OnPress();
                         });
    // The row reacts to holding and not to a click, so the release needs its own listener; without
    // it, OnPress would have no matching OnRelease when the pointer goes up.
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](const engine::PointerEvent&)
                         {
                             if (auto* potion = ref.Get())
                                 potion->OnRelease();
                         });
}

void BuildLevelTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* level = root.AddComponent<UICharacterInfo_Level>();
    GameObject* head = Frame("LevelInfo", &root, {0, 1}, {20, -20}, {620, 110});
    TextAt("LevelLabel", head, {0, 1}, {12, -8}, {80, 40}, 22)->SetText("Lv.");
    level->Level = TextAt("Level", head, {0, 1}, {80, -8}, {160, 40}, 30);
    level->ExpRateValue = TextAt("ExpRateValue", head, {1, 1}, {-12, -8}, {120, 40}, 22, TextAnchor::MiddleRight);
    GameObject* bar = Placed("ExpRateBar", head, {0, 0}, {12, 16}, {590, 24});
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Picture(fill, "Sprites/bar_fill");
    // A scrollbar serves as the experience bar, with the fill picture as its handle. It is made
    // non-interactable so that the player can't drag it, and it starts at 0 until a value is set
    // through UIProgressBarBase.
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    auto* progress = bar->AddComponent<UIProgressBarBase>();
    progress->Bar = scrollbar;
    level->ExpRateBar = progress;

    // A glow stretches to whatever parent it gets, so this layer is given the full size of the
    // level panel. It is the panel's last child and is drawn over the level and the bar.
    GameObject* effects = Stretched("PotionFx", head);
    auto* pool = effects->AddComponent<ObjectSpawnPool>();
    pool->ObjectList.emplace_back(UICharacterInfo_Level::PotionFxName, Glow(Theme::PotionGlow));
    level->PotionFxPool = pool;

    RectTransform* content = nullptr;
    // ScrollView hands back two objects: the view, which carries the list component, and through
    // the last argument the content, which the list needs as its ContentWindow. The view starts 20
    // below the level panel (20 + 110 + 20 = 150).
    GameObject* view = ScrollView("List", &root, {0, 1}, {20, -150}, {620, 440}, false, &content);
    auto* list = view->AddComponent<UICharacterInfo_Level_List>();
    list->ContentWindow = content;
    list->SlotObject = PotionItemTemplate;
    // Five rows of 84 take 420 of the view's 440, so this count goes with the row's height and the
    // view's height; change them together.
    list->ScrollableMaxItemCount = 5;
}

// Heroine list ----------------------------------------------------------------------------------

void BuildListItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // The width has to suit the list's columns at 20, 440 and 860: cards of 400 leave gaps of 20,
    // and the third one ends at 1260 of 1280.
    RectTransform::Of(root).SetSizeDelta({400, 125});
    auto* item = root.AddComponent<UICharacterManagement_ListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->Back = Picture(Stretched("Back", &root), "", true);
    item->BackSprites = Numbered("frame_grade_", Grades);
    GameObject* portrait = Placed("Potrait", &root, {0, 0.5f}, {8, 0}, {110, 110});
    item->Potrait = Picture(portrait, "Sprites/character_silhouette");
    // Both covers are children of the portrait and not of the card, so they take its square of 110
    // and move along with it.
    item->PotraitCover1 = Stretched("PotraitCover1", portrait);
    Picture(item->PotraitCover1.Get(), "Sprites/frame_grade_5");
    item->PotraitCover2 = Stretched("PotraitCover2", portrait);
    Picture(item->PotraitCover2.Get(), "Sprites/frame_selection");
    item->Grade = Picture(Placed("Grade", &root, {0, 1}, {126, -8}, {28, 28}), "");
    item->GradeSprites = Numbered("mark_grade_", Grades);
    item->Awaken = Picture(Placed("Awaken", &root, {0, 1}, {158, -8}, {28, 28}), "");
    item->AwakenSprites = Numbered("mark_awaken_", AwakenSteps);
    item->Name = TextAt("Name", &root, {0, 1}, {126, -40}, {260, 32}, 22);
    // One colour per grade from the lowest up, five in all, to match the lengths of BackSprites
    // and GradeSprites.
    item->NameColors = {Theme::GradeName1, Theme::GradeName2, Theme::GradeName3, Theme::GradeName4,
                        Theme::GradeName5};
    TextAt("LevelLabel", &root, {0, 0}, {126, 12}, {40, 28}, 18)->SetText("Lv.");
    item->Level = TextAt("Level", &root, {0, 0}, {164, 12}, {60, 28}, 18);
    item->AffiliationIcon = Picture(Placed("AffiliationIcon", &root, {1, 0}, {-130, 10}, {30, 30}), "");
    item->AffiliationSprites = {"icon_faction_rosemary", "icon_faction_volkslock",
                                "icon_faction_fairysong", "icon_faction_zwaensara",
                                "icon_faction_asirian"};
    item->AffiliationName = TextAt("AffiliationName", &root, {1, 0}, {-10, 10}, {116, 30}, 15, TextAnchor::MiddleRight);
    item->Rebirth = Stars(&root, {1, 1}, {-10, -10}, 18);
    item->Bookmark = Placed("Bookmark", &root, {1, 1}, {-104, -8}, {20, 28});
    Fill(item->Bookmark.Get(), Theme::PrimaryButton);
    // Same arrangement as on the tab buttons: the component stays on an active holder, and only
    // the red dot below it starts hidden.
    GameObject* mark = Placed("NoticeMark", &root, {0, 1}, {4, -4}, {20, 20});
    auto* notice = mark->AddComponent<UICommonContentNotice>();
    GameObject* warning = Stretched("WarningMark", mark);
    Picture(warning, "Sprites/red_dot");
    warning->SetActive(false);
    notice->WarningMark = warning;
    item->NoticeMark = notice;
}

void BuildManagement(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    GameObject* title = Frame("Title", &root, {0, 1}, {20, -12}, {360, 52});
    TextAt("TitleText", title, {0.5f, 0.5f}, {0, 0}, {340, 48}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_character_management_title"));

    auto* sort = ButtonAt<UICharacterManagement_Button_SortType>("Button_SortType", &root, {1, 1}, {-400, -12},
                                                                 {180, 52});
    // Each key serves both as the look's object name and as its text. The looks are stacked in one
    // button and SortTypes keeps them in this order, so reordering the keys changes which label
    // belongs to which entry.
    for (const char* key : {"ui_character_sort_grade", "ui_character_sort_level", "ui_character_sort_power",
                            "ui_character_sort_rebirth"})
        sort->SortTypes.emplace_back(Look(key, &sort->GameObject(), Theme::Slate, Text(key)));
    // The buttons are set out from the right edge: the favourite filter takes 20 to 200, and 12
    // further on this one starts at 212.
    auto* order = ButtonAt<UICharacterManagement_Button_Order>("Button_Order", &root, {1, 1}, {-212, -12}, {90, 52});
    order->Down = Look("Down", &order->GameObject(), Theme::Slate, Text("ui_character_order_down"));
    order->Up = Look("Up", &order->GameObject(), Theme::Slate, Text("ui_character_order_up"));
    auto* favorite =
        ButtonAt<UICharacterManagement_Button_Favorite>("Button_Favorite", &root, {1, 1}, {-20, -12}, {180, 52});
    favorite->Off = Look("Off", &favorite->GameObject(), Theme::Slate, Text("ui_character_filter_favorite"));
    favorite->On = Look("On", &favorite->GameObject(), Theme::PrimaryButton, Text("ui_character_filter_favorite"));

    RectTransform* content = nullptr;
    // The view spans the screen's width: the list places its three cards from the content's
    // left edge at 20, 440 and 860, so a narrower view, set in, cut the right column.
    GameObject* view = ScrollView("List", &root, {0.5f, 1}, {0, -80}, {1280, 540}, false, &content);
    // The pivot is moved to the same point as the anchor, so the view hangs from the middle of the
    // top edge and reaches 640 to each side. With any other horizontal pivot it would sit off
    // centre and push a column out of the screen.
    RectTransform::Of(*view).SetPivot({0.5f, 1});
    auto* list = view->AddComponent<UICharacterManagement_List>();
    list->ContentWindow = content;
    list->SlotObject = ListItemTemplate;
    // Four cards of 125 take 500 of the view's 540, so this counts rows and not cards, of which
    // there are three to a row.
    list->ScrollableMaxItemCount = 4;
    BackButton(root);
}

// Skin popup ------------------------------------------------------------------------------------

void BuildSkinItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // The pivot is the card's centre, so the positions the skin list gives out are centres and not
    // corners. SlotStart_X and SlotStart_Y in BuildSkinPopup rely on this.
    RectTransform::Of(root).SetPivot({0.5f, 0.5f});
    RectTransform::Of(root).SetSizeDelta({220, 330});
    auto* item = root.AddComponent<UICharacterInfo_Button_SkinList_item>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->Image_Frame = Picture(Stretched("Image_Frame", &root), "", true);
    item->Sprites_Frame = Numbered("frame_grade_", Grades);
    item->Image_Illust = Picture(Placed("Image_Illust", &root, {0.5f, 0.5f}, {0, 0}, {200, 310}), "");
    item->Select = Stretched("Select", &root);
    Picture(item->Select.Get(), "Sprites/frame_selection");
    item->Select->SetActive(false);
    item->DisableCheck = Stretched("DisableCheck", &root);
    Fill(item->DisableCheck.Get(), Theme::Dim);
    // Added after DisableCheck, so the buy button stays bright and on top when the card is dimmed.
    auto* buy = ButtonAt<UICharacterInfo_Button_SkinPurchase>("BuyBtn", &root, {0.5f, 0}, {0, 12}, {160, 48});
    Look("Look", &buy->GameObject(), Theme::PrimaryButton, Text("ui_skin_buy"));
    // The field takes the whole object and not the button component, so that the item can show or
    // hide the button together with its label.
    item->BuyBtn = &buy->GameObject();
}

void BuildSkinPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // The dim layer fills the whole root, while the frame takes only 1000 by 480 in its middle.
    Fill(&root, Theme::Dim, true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1000, 480});
    TextAt("Title", frame, {0.5f, 1}, {0, -8}, {600, 44}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_skin_popup_title"));
    RectTransform* content = nullptr;
    // The only list here that scrolls sideways, hence the true; its height of 350 holds a single
    // row of cards 330 high.
    GameObject* view = ScrollView("SkinList", frame, {0.5f, 0.5f}, {0, -10}, {960, 350}, true, &content);
    auto* list = view->AddComponent<UICharacterInfo_SkinList>();
    list->ContentWindow = content;
    list->SlotObject = SkinItemTemplate;
    list->ScrollableMaxItemCount = 4;
    // These are centres of cards of 220 by 330. The first card runs from 15 to 235 across and from
    // -10 to -340 down, and the step of 236 leaves gaps of 16. The fourth centre is 125 + 3 * 236
    // = 833, so that card ends at 943 and four fit into the 960 of the view.
    list->SlotStart_X = 125;
    list->SlotStart_Y = -175;
    list->SlotSpace_X = 236;
    auto* close = ButtonAt<UIButtonExit>("Button_Close", frame, {1, 1}, {-8, -8}, {48, 48});
    Look("Look", &close->GameObject(), Theme::Slate, "X", 22);
}
} // namespace

void RegisterHeroineTemplates()
{
    engine::Templates::Register("UI/UICharacterInfo_01", BuildInfoWindow);
    // The tab paths are put together from the host's own constants, so renaming a tab there
    // carries over to the registration without a change here.
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow1Name, BuildStatTab);
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow2Name, BuildLevelTab);
    engine::Templates::Register(PotionItemTemplate, BuildPotionItem);
    engine::Templates::Register("UI/UICharacterManagement", BuildManagement);
    engine::Templates::Register(ListItemTemplate, BuildListItem);
    engine::Templates::Register("UI/UISkin_Popup", BuildSkinPopup);
    engine::Templates::Register(SkinItemTemplate, BuildSkinItem);
    // These calls add further templates, so that a single call of this function covers them as
    // well.
    RegisterEquipmentTemplates();
    RegisterSkillTemplates();
    RegisterUpgradeTemplates();
}
