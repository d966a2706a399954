/*
 * Builds the widget trees of the story chapter screen, its two kinds of list item and the picture
 * viewer, and registers each builder under a template path. A builder receives a bare root, adds
 * the controlling component and stores the child objects and components it creates in that
 * component's fields. Parts with alternative looks are built side by side, with one of them
 * inactive. The two full-screen builders switch their root off before adding the controller and on
 * again as their last step, so nothing may be assigned after that point. The lists of the chapter
 * screen receive their item templates by path, not by object.
 */
#include "story/StoryScreenTemplates.h"

#include <array>
#include <string>

#include "core/Type_Affiliation.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "story/UIStory_UnionSortListItem.h"
#include "ui/kit/WidgetParts.h"
#include "resources/ResourceLoad.h"
#include "story/UIECGViewer.h"
#include "story/UIStory_Button_Tab.h"
#include "story/UIStory_List_Chapter.h"
#include "story/UIStory_List_ItemChapter.h"
#include "story/UIStory_List_ItemLowStory.h"
#include "story/UIStory_List_LowStory.h"
#include "story/UIStory_SelectedChapter.h"
#include "story/UIStory_StoryWindow.h"
#include "story/UIStory_TabControl.h"
#include "story/UIStory_UnionSortList.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIResolutionBackground.h"
#include "ui/UISprite.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::CoverFace;
using ui_template::Frame;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;


// Both item paths are used twice: as the registration key of the item builder and as the
// `SlotObject` of the list in BuildStory. Sharing the constant keeps the two sides equal when a
// path changes.
constexpr const char* ChapterItemTemplate = "UI/CommonUI/UIStory_List_ItemChapter";
constexpr const char* EpisodeItemTemplate = "UI/CommonUI/UIStory_List_ItemLowStory";
// How long the story screen's window change waits, in game seconds.
constexpr float FadeChangeTime = 0.3f;
// These sizes go with the list views in BuildStory. Five chapter items measure 5 × 260 = 1300
// against a view 1280 wide, and six episode items measure 6 × 90 = 540 against a view 560 high.
// Check both views and their item counts when changing a size.
constexpr Vector2 ChapterSize{260, 420};
constexpr Vector2 EpisodeSize{680, 90};
// Faction icons of the icon bundle, by faction − 1.
const std::array<const char*, 6> FactionIcons = {"icon_faction_rosemary",  "icon_faction_volkslock",
                                                 "icon_faction_fairysong", "icon_faction_zwaensara",
                                                 "icon_faction_asirian",   "icon_faction_larok"};

/// The "N" mark of an item, hidden.
GameObject* NewMark(GameObject* parent, Vector2 anchor, Vector2 position)
{
    // The mark starts inactive, so a new item shows nothing until the returned object is switched
    // on. The callers create it after the item's other children, which keeps it in front of them,
    // the lock cover included.
    GameObject* mark = kit::Inactive(Placed("New", parent, anchor, position, {44, 24}));
    Fill(mark, Theme::StoryNewMark);
    kit::TextAt("Text", mark, {0.5f, 0.5f}, {0, 0}, {44, 24}, 15, TextAnchor::MiddleCenter)
        ->SetText("N");
    return mark;
}

/// An empty image of `size` at `position`.
engine::ui::Image* Slot(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    return Picture(Placed(name, parent, anchor, position, size), "");
}

// The item has two states as siblings under the root: `Able[0]` with the chapter's content and
// `Able[1]` with the lock cover. Within the open state, `Nomal` and `Character` are alternative
// looks, and the first is active as built.
void BuildChapterItem(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    // Both anchors lie on the same corner, so the size delta is the item's real size and does not
    // depend on the parent's. With the anchors apart it would be added to the stretched size
    // instead.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(ChapterSize);
    ui_template::ButtonFace(&root, Theme::Panel);
    auto* item = root.AddComponent<UIStory_List_ItemChapter>();
    item->Button = root.AddComponent<engine::ui::Button>();
    GameObject* open = Stretched("Able_Open", &root);
    item->Able[0] = open;
    // The main chapter's look: its picture over its number and title.
    GameObject* normal = Stretched("Nomal", open);
    item->Nomal = normal;
    item->Image_Chapter = Slot("Image_Chapter", normal, {0.5f, 1}, {0, -12}, {236, 300});
    // The character chapter's look: the faction picture behind the heroine.
    GameObject* character = kit::Inactive(Stretched("Character", open));
    item->Character = character;
    item->Image_CharacterChapter = Slot("Image_CharacterChapter", character, {0.5f, 1}, {0, -12}, {236, 300});
    item->Image_Character = Slot("Image_Character", character, {0.5f, 1}, {0, -40}, {200, 260});
    // The number and title hang on the open part itself and not on one of the two looks, so
    // switching between `Nomal` and `Character` leaves them visible and they need filling only
    // once.
    item->Chapter =
        kit::TextAt("Chapter", open, {0.5f, 0}, {0, 80}, {236, 30}, 18, TextAnchor::MiddleCenter);
    item->Title =
        kit::TextAt("Title", open, {0.5f, 0}, {0, 40}, {236, 36}, 22, TextAnchor::MiddleCenter);
    // The lock cover, with the opening condition.
    GameObject* cover = kit::Inactive(Stretched("Able_Lock", &root));
    // The cover comes after the open part among the root's children, so it draws over it. It
    // starts inactive: an item appears unlocked until its state is set.
    item->Able[1] = cover;
    CoverFace(cover, Theme::Dim);
    Picture(Placed("Lock", cover, {0.5f, 0.5f}, {0, 40}, {64, 64}), "Sprites/icon_lock");
    item->TMP_Condition = kit::TextAt("TMP_Condition", cover, {0.5f, 0.5f}, {0, -30}, {236, 60}, 18,
                                                TextAnchor::MiddleCenter);
    item->New = NewMark(&root, {1, 1}, {-30, -20});
}

// Follows the chapter item's scheme of an open part, a lock cover and a new mark, but the lock
// cover spans only the right part of the row.
void BuildEpisodeItem(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(EpisodeSize);
    ui_template::ButtonFace(&root, Theme::InnerPanel);
    auto* item = root.AddComponent<UIStory_List_ItemLowStory>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->LockImage = "mission_image_lock";
    // The mission picture is a child of the root and not of `Ables_Open`, so it stays when the
    // open part is switched off. It takes 8 + 140 = 148 units from the left, and the 524 wide
    // cover leaves 680 − 524 = 156 units free there, so the two do not overlap.
    item->Image_Mission = Slot("Image_Mission", &root, {0, 0.5f}, {8, 0}, {140, 78});
    GameObject* open = Stretched("Ables_Open", &root);
    item->Ables[0] = open;
    GameObject* normal = Stretched("Normal", open);
    item->Normal = normal;
    GameObject* character = kit::Inactive(Stretched("Character", open));
    item->Character = character;
    // The three character pictures rely on their order of creation: the mission picture lies at
    // the back, its cover over it and the smaller heroine picture in front.
    item->Image_CharacterMission = Slot("Image_CharacterMission", character, {0, 0.5f}, {8, 0}, {140, 78});
    item->Image_CharacterMissionCover =
        Slot("Image_CharacterMissionCover", character, {0, 0.5f}, {8, 0}, {140, 78});
    item->Image_Character = Slot("Image_Character", character, {0, 0.5f}, {40, 0}, {76, 76});
    item->Title = kit::TextAt("Title", open, {0, 0.5f}, {164, 0}, {330, 40}, 22);
    // The badge is built inactive with its text already set, so showing it takes no more than
    // activating the object.
    item->Battle = kit::Inactive(Placed("Battle", open, {0, 1}, {164, -4}, {80, 22}));
    Fill(item->Battle.Get(), Theme::StoryBattle);
    kit::TextAt("Text", item->Battle.Get(), {0.5f, 0.5f}, {0, 0}, {80, 22}, 14,
                          TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_story_battle"));
    item->Reward = kit::RewardAt(open, {590, 0});
    GameObject* cover = kit::Inactive(Placed("Ables_Lock", &root, {1, 0.5f}, {0, 0}, {524, 90}));
    item->Ables[1] = cover;
    CoverFace(cover, Theme::Dim);
    item->TMP_Condition = kit::TextAt("TMP_Condition", cover, {0.5f, 0.5f}, {0, 0}, {500, 40}, 20,
                                                TextAnchor::MiddleCenter);
    item->New = NewMark(&root, {1, 0.5f}, {-130, 0});
}

/// A tab with its on and off looks.
void Tab(GameObject* tabs, UIStory_TabControl* screen, UIStoryFilter filter, float x, const char* key)
{
    // The filter's numeric value is the position in both `TabsOn` and `TabsOff`, so the two looks
    // of one tab share an index. A new filter value needs room in both arrays.
    const auto index = static_cast<size_t>(filter);
    const std::string name = std::string("Tab_") + std::string(EnumToString(filter));
    auto* tab = kit::ButtonAt<UIStory_Button_Tab>(name.c_str(), tabs, {0, 0.5f}, {x, 0}, {200, 50});
    tab->Type = filter;
    GameObject& o = tab->GameObject();
    // The on look starts inactive and the off look active, so a freshly built tab appears
    // unselected.
    screen->TabsOn[index] =
        kit::Inactive(kit::Look("On", &o, Theme::PrimaryButton, kit::Text(key), 22));
    screen->TabsOff[index] =
        kit::Look("Off", &o, Theme::Slate, kit::Text(key), 22);
}

// The chapter list and the open chapter are two sibling windows under one root. The first starts
// active and the second inactive, and the screen component holds both.
void BuildStory(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    // The screen wakes after its template is built, with every part in place.
    root.SetActive(false);
    auto* screen = root.AddComponent<UIStory_TabControl>();
    screen->SetFadeChangeTime(FadeChangeTime);

    GameObject* tabs = Placed("Tabs", &root, {0, 1}, {20, -20}, {440, 56});
    // The tabs are 200 wide, so the offsets 0 and 220 leave a gap of 20 and end at 420, inside the
    // 440 wide bar. A third tab at the same pitch would need a wider bar.
    Tab(tabs, screen, UIStoryFilter::Main, 0, "ui_story_tab_main");
    Tab(tabs, screen, UIStoryFilter::Character, 220, "ui_story_tab_character");
    // Comes after both Tab calls, when `TabsOn` and `TabsOff` hold the looks of both filters.
    screen->SetButtonStatus(UIStoryFilter::Main);

    // The chapters.
    GameObject* chapters = Stretched("ChapterWindow", &root);
    screen->ChapterWindow = chapters;
    // ScrollView hands the content object back through this pointer, so the list can take its
    // `ContentWindow` only after that call.
    RectTransform* content = nullptr;
    GameObject* view =
        kit::ScrollView("ListChapter", chapters, {0, 1}, {0, -90}, {1280, 560}, true, &content);
    // With the pivot in the same corner as the anchor, the position {0, -90} means that the view's
    // top left corner lies 90 below the top of the window. A centred pivot would shift the view by
    // half its size.
    RectTransform::Of(*view).SetPivot({0, 1});
    auto* list = view->AddComponent<UIStory_List_Chapter>();
    list->ContentWindow = content;
    list->SlotObject = ChapterItemTemplate;
    list->ScrollableMaxItemCount = 5;
    screen->ListChapter = list;
    // The faction filter of the Character tab.
    GameObject* sort = kit::Inactive(Placed("UnionSort", chapters, {1, 1}, {-20, -20}, {6 * 64 + 8, 56}));
    ui_template::PanelFace(sort, Theme::Panel);
    sort->AddComponent<UIStory_UnionSortList>();
    list->UnionSort = sort;
    // The affiliation values 1 to 6 are cast straight from the counter, and each takes the icon at
    // `type - 1`: 1 reads entry 0 and 6 reads entry 5, the last. Another faction needs a new icon
    // entry, a higher bound and a wider panel.
    for (int type = 1; type <= 6; ++type)
    {
        const std::string name =
            "UnionSort_" + std::string(EnumToString(static_cast<Type_Affiliation>(type)));
        // The buttons are 56 wide at a pitch of 64, which leaves gaps of 8. The third starts at 8
        // + 64 × 2 = 136 and ends at 192; the sixth ends at 384, so the 6 × 64 + 8 = 392 wide
        // panel keeps a margin of 8.
        auto* toggle = kit::ButtonAt<UIStory_UnionSortListItem>(
            name.c_str(), sort, {0, 0.5f}, {8.0f + 64.0f * static_cast<float>(type - 1), 0}, {56, 44},
            Theme::InnerPanel);
        toggle->union_Type = static_cast<Type_Affiliation>(type);
        GameObject& o = toggle->GameObject();
        auto* icon = Picture(Placed("Icon", &o, {0.5f, 0.5f}, {0, 3}, {36, 36}), "");
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(FactionIcons[static_cast<size_t>(type - 1)]));
        toggle->CheckImg = Placed("CheckImg", &o, {0.5f, 0}, {0, 2}, {40, 5});
        Fill(toggle->CheckImg.Get(), Theme::PrimaryButton);
    }

    // The open chapter: its header at the left, its episodes at the right.
    GameObject* storyRoot = kit::Inactive(Stretched("StoryWindow", &root));
    screen->StoryWindow = storyRoot;
    auto* story = storyRoot->AddComponent<UIStory_StoryWindow>();
    GameObject* header = Frame("TargetChapter", storyRoot, {0, 1}, {20, -90}, {440, 560});
    auto* selected = header->AddComponent<UIStory_SelectedChapter>();
    story->TargetChapter = selected;
    // As in the chapter item, the header holds two alternative looks, with the main one active as
    // built.
    GameObject* normal = Stretched("Normal", header);
    selected->Normal = normal;
    selected->Image_Chapter = Slot("Image_Chapter", normal, {0.5f, 1}, {0, -20}, {400, 380});
    GameObject* character = kit::Inactive(Stretched("Character", header));
    selected->Character = character;
    selected->Image_CharacterChapter =
        Slot("Image_CharacterChapter", character, {0.5f, 1}, {0, -20}, {400, 380});
    selected->Image_Character = Slot("Image_Character", character, {0.5f, 1}, {0, -40}, {320, 360});
    selected->Chapter = kit::TextAt("Chapter", header, {0.5f, 0}, {0, 120}, {400, 30}, 20,
                                              TextAnchor::MiddleCenter);
    // Both name lines carry the chapter's title: the main layout shows it as `Title` under its
    // number, the heroine layout (which has no number) as `ChapterName`, so it shows once.
    selected->Title =
        kit::TextAt("Title", normal, {0.5f, 0}, {0, 76}, {400, 40}, 26, TextAnchor::MiddleCenter);
    selected->ChapterName = kit::TextAt("ChapterName", character, {0.5f, 0}, {0, 76}, {400, 40}, 26,
                                                  TextAnchor::MiddleCenter);
    // Filled by the ScrollView call, like `content` above. The header ends at 20 + 440 = 460, so
    // the view's left edge at 480 leaves a gap of 20.
    RectTransform* episodes = nullptr;
    GameObject* episodeView =
        kit::ScrollView("ListObject", storyRoot, {0, 1}, {480, -90}, {780, 560}, false, &episodes);
    RectTransform::Of(*episodeView).SetPivot({0, 1});
    auto* episodeList = episodeView->AddComponent<UIStory_List_LowStory>();
    episodeList->ContentWindow = episodes;
    episodeList->SlotObject = EpisodeItemTemplate;
    episodeList->ScrollableMaxItemCount = 6;
    story->ListObject = episodeList;
    GameObject* close = Placed("ButtonClose", storyRoot, {1, 1}, {-20, -20}, {120, 50});
    ui_template::ButtonFace(close, Theme::Slate);
    ui_template::Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText("X");
    story->ButtonClose = close->AddComponent<engine::ui::Button>();
    // The listener keeps an engine::Ref and resolves it at each click instead of holding the raw
    // pointer. When the reference yields null, the click does nothing.
    story->ButtonClose->OnClick().AddListener(
        [ref = engine::Ref<UIStory_StoryWindow>(story)]
        {
            if (UIStory_StoryWindow* s = ref.Get())
                s->OnClickClose();
        });

    // Added to the root after both windows, so it belongs to neither and stays in front whichever
    // of them is showing.
    kit::BackButton(root);
    root.SetActive(true);
}

// The picture itself is the large button, and the arrows and the back button lie over it in one
// group. The root stays inactive until the viewer's fields are filled.
void BuildECGViewer(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, {0, 0, 0, 1}, true);
    root.SetActive(false);
    auto* viewer = root.AddComponent<UIECGViewer>();
    GameObject* picture = Placed("Image_ECG", &root, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    viewer->Image_ECG = Picture(picture, "", true);
    picture->AddComponent<UIResolutionBackground>();
    picture->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [ref = engine::Ref<UIECGViewer>(viewer)]
        {
            if (UIECGViewer* v = ref.Get())
                v->OnClickECG();
        });
    // Created after the picture, so its buttons lie in front and can take a tap before the picture
    // does. Since everything but the picture is under this one object, a single switch hides all
    // the controls.
    GameObject* side = Stretched("SideUI", &root);
    viewer->SideUI = side;
    // This helper captures the builder's locals by reference, which is valid because it runs only
    // inside this function. The click listener outlives the function, so it must capture the
    // viewer reference and the method pointer by value.
    const auto arrow = [&](const char* name, Vector2 anchor, Vector2 position, const char* label,
                           void (UIECGViewer::*click)())
    {
        GameObject* o = Placed(name, side, anchor, position, {80, 120});
        ui_template::ButtonFace(o, Theme::Slate);
        ui_template::Label(o, "Text", 40, TextAnchor::MiddleCenter)->SetText(label);
        auto* button = o->AddComponent<engine::ui::Button>();
        button->OnClick().AddListener(
            [ref = engine::Ref<UIECGViewer>(viewer), click]
            {
                if (UIECGViewer* v = ref.Get())
                    (v->*click)();
            });
        return button;
    };
    viewer->Button_Pre = arrow("Button_Pre", {0, 0.5f}, {30, 0}, "<", &UIECGViewer::OnClickPre);
    viewer->Button_Next = arrow("Button_Next", {1, 0.5f}, {-30, 0}, ">", &UIECGViewer::OnClickNext);
    // Attached to the side group and not to the root, so the back button shows and hides together
    // with the arrows.
    kit::BackButton(*side);
    root.SetActive(true);
}

} // namespace

void RegisterStoryScreenTemplates()
{
    // The chapter screen depends on the next two entries, because its lists name those paths.
    // Dropping one would leave a list pointing at a path that has no builder here.
    engine::Templates::Register("UI/UIStory", BuildStory);
    engine::Templates::Register(ChapterItemTemplate, BuildChapterItem);
    engine::Templates::Register(EpisodeItemTemplate, BuildEpisodeItem);
    engine::Templates::Register("UI/UIECGViewer", BuildECGViewer);
}
