/*
 * Builds the widget trees of the heroine collection in code and registers each builder under a
 * template path. A tree comes into being when its path is instantiated: the builder receives the
 * root, adds children and components, and stores the parts in the components' public fields. The
 * album window also instantiates the photo book and the recruit reveal, and each slot a common
 * character slot, so those templates have to be registered by then. Rows, skill items and tab
 * pages have templates of their own. Sibling order matters throughout, since later children are
 * drawn over earlier ones.
 */
#include "team/CollectionTemplates.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "team/UICollection.h"
#include "team/UICollection_Window_Tab.h"
#include "team/UICollection_CharacterInfo.h"
#include "team/UICollection_CharacterInfoTap.h"
#include "team/UICollection_CharacterInfo_Button_Tap.h"
#include "team/UICollection_CharacterInfo_TapWindow01.h"
#include "team/UICollection_CharacterInfo_TapWindow02.h"
#include "team/UICollection_CharacterInfo_SkillListItem.h"
#include "team/UICollection_CharacterInfo_Button_CustomGacha.h"
#include "team/UICollection_CharacterInfo_Button_Story.h"
#include "team/UICollection_CharacterInfo_Button_Skin.h"
#include "team/UICollection_CharacterInfo_Button_Voice.h"
#include "team/UICollection_CharacterInfo_Button_PlayCelAni.h"
#include "team/UICollection_CharacterInfo_CelAnimationController.h"
#include "team/UICollection_ListTavrin.h"
#include "team/UICollection_Button_Sort.h"
#include "team/UICollection_UnionSortListItem.h"
#include "team/UICollection_SlotTavrin.h"
#include "team/UICollection_List_ItemLayOut.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UISprite.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"
#include "resources/ResourceLoad.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Used twice, to register the row builder and as the path handed to the album list; both uses have
// to name the same template.
constexpr const char* RowTemplate = "UI/CommonUI/UICollection_List_ItemLayOut";
// This path and the next are only instantiated here, not registered, so the code that uses them
// copes with a null result.
constexpr const char* RevealTemplate = "UI/CommonUI/UICommonGachaCharacterProduction";
constexpr const char* PhotoBookTemplate = "UI/SubUI/UIPhotoBook";
// The size of a slot's cell, not of its panel: the panel is 10 smaller each way, 180 by 225.
constexpr float SlotWidth = 190.0f;
constexpr float SlotHeight = 235.0f;

// Faction icons of the icon bundle, by faction − 1.
const std::vector<std::string> FactionIcons = {"icon_faction_rosemary", "icon_faction_volkslock",
                                               "icon_faction_fairysong", "icon_faction_zwaensara",
                                               "icon_faction_asirian", "icon_faction_larok"};

/// A labelled button whose click runs `onClick`.
GameObject* ActionButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      engine::Color color, const std::string& label, std::function<void()> onClick)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    ui_template::Label(o, "Text", 18, TextAnchor::MiddleCenter)->SetText(label);
    o->AddComponent<engine::ui::Button>()->OnClick().AddListener(std::move(onClick));
    return o;
}

// Builds a gauge out of a scrollbar whose handle is the coloured fill. UIProgressBarBase gets the
// scrollbar in its Bar field.
UIProgressBarBase* PieceGauge(GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* bar = Placed("ProgressBar", parent, {0.5f, 0}, position, size);
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, Theme::PrimaryButton);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    // The scrollbar only displays a value here; left interactable, it could be dragged by the
    // player.
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    auto* gauge = bar->AddComponent<UIProgressBarBase>();
    gauge->Bar = scrollbar;
    return gauge;
}

// Builds one album cell and connects its parts to the slot component. Slots stand 190 apart and
// are 180 wide, which leaves a gap of 10: index 0 is placed at x 5, index 1 at 195, index 2 at
// 385.
UICollection_SlotTavrin* BuildAlbumSlot(GameObject* row, int index)
{
    const std::string name = "Slot" + std::to_string(index);
    GameObject* root = Placed(name.c_str(), row, {0, 0.5f}, {SlotWidth * static_cast<float>(index) + 5.0f, 0},
                              {SlotWidth - 10.0f, SlotHeight - 10.0f});
    PanelFace(root, Theme::Panel);
    auto* slot = root->AddComponent<UICollection_SlotTavrin>();
    // The click handlers hold this reference in place of the raw pointer; each resolves it at
    // click time and does nothing when it yields null.
    engine::Ref<UICollection_SlotTavrin> self(slot);
    GameObject* portrait = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", root);
    // Without the character slot template the cell is still built, only with no portrait, and
    // `Slot` is left unset.
    if (portrait != nullptr)
    {
        RectTransform& rt = RectTransform::Of(*portrait);
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetAnchoredPosition({0, -2});
        slot->Slot = portrait->GetComponent<UICommonCharacterSlot>();
        // The portrait and the Button_Info area laid over it both lead to OnClickInfo, so a click
        // opens the same thing whichever of the two receives it.
        portrait->AddComponent<engine::ui::Button>()->OnClick().AddListener(
            [self]
            {
                if (auto* s = self.Get())
                    s->OnClickInfo();
            });
        if (auto* image = portrait->GetComponent<engine::ui::Image>())
            image->SetRaycastTarget(true);
        // The fill is fully transparent but is a raycast target, which makes an invisible area
        // clickable.
        Fill(Stretched("Button_Info", portrait), engine::Color::Clear(), true)->GameObject().AddComponent<engine::ui::Button>()
            ->OnClick().AddListener(
                [self]
                {
                    if (auto* s = self.Get())
                        s->OnClickInfo();
                });
    }
    // Added after the portrait, so the dim fill covers it.
    slot->Enable = Placed("Enable", root, {0.5f, 1}, {0, -2}, {120, 120});
    Fill(slot->Enable.Get(), Theme::Dim);
    slot->New = kit::Inactive(Placed("New", root, {0, 1}, {26, -14}, {44, 22}));
    Fill(slot->New.Get(), Theme::Notice);
    TextAt("Text", slot->New.Get(), {0.5f, 0.5f}, {0, 0}, {44, 22}, 14, TextAnchor::MiddleCenter)->SetText("N");
    // The name and the avatar count share the row under the portrait (2 to 122 from the top),
    // whose info button they ran over; the piece count and its gauge follow.
    slot->TMP_Avatar = TextAt("TMP_Avatar", root, {1, 1}, {-4, -131}, {26, 20}, 15, TextAnchor::MiddleRight);
    // The offsets from the bottom add up by height: the gauge at 44 is 10 high, the count at 54 is
    // 18 high, and the name follows at 72. Changing one height means moving everything above it.
    slot->TMP_Name = TextAt("TMP_Name", root, {0.5f, 0}, {0, 72}, {120, 22}, 17, TextAnchor::MiddleCenter);
    slot->TMP_PieceCount = TextAt("TMP_PieceCount", root, {0.5f, 0}, {0, 54}, {176, 18}, 15, TextAnchor::MiddleCenter);
    slot->ProgressBar = PieceGauge(root, {0, 44}, {150, 10});
    slot->Mark = kit::Inactive(Placed("Mark", root, {1, 1}, {-30, -30}, {44, 44}));
    Picture(slot->Mark.Get(), "Sprites/event_check");
    slot->GetTavrin = kit::Inactive(Placed("GetTavrin", root, {0.5f, 0}, {0, 8}, {150, 30}));
    ActionButton("Button_GetTavrin", slot->GetTavrin.Get(), {0.5f, 0.5f}, {0, 0}, {150, 30}, Theme::PrimaryButton,
              Text("ui_collection_recruit"),
              [self]
              {
                  if (auto* s = self.Get())
                      s->OnClickGetTavrin();
              });
    // Takes the same place and size as GetTavrin, so the two buttons must not be shown together;
    // both are built inactive.
    slot->Reward = kit::Inactive(Placed("Reward", root, {0.5f, 0}, {0, 8}, {150, 30}));
    ActionButton("Button_Reward", slot->Reward.Get(), {0.5f, 0.5f}, {0, 0}, {150, 30}, Theme::Slate,
              Text("ui_collection_awake_reward"),
              [self]
              {
                  if (auto* s = self.Get())
                      s->OnClickReward();
              });
    return slot;
}

// Builds one row of RowCount slots. The pivot depends on SlotHeight: 0.31 of 235 is 72.85, the 73
// that the list expects, so another height needs another pivot.
void BuildAlbumRow(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    // The list puts a row's pivot 73 below the content's top: the row starts at the top.
    rt.SetPivot({0.5f, 0.69f});
    rt.SetSizeDelta({SlotWidth * UICollection_ListTavrin::RowCount, SlotHeight});
    auto* item = root.AddComponent<UICollection_List_ItemLayOut>();
    // Slots are appended from left to right, so an index in `Slots` is also the column.
    for (int i = 0; i < UICollection_ListTavrin::RowCount; ++i)
        item->Slots.emplace_back(BuildAlbumSlot(&root, i));
}

// Creates a button of type B anchored to its parent's top left corner, with a centred text of the
// same size. Callers that lay two exchangeable faces over the button pass an empty label, so no
// text shows through from below.
template <class B> B* LabelledButton(const char* name, GameObject* parent, Vector2 position, Vector2 size, const std::string& label)
{
    auto* button = ButtonAt<B>(name, parent, {0, 1}, position, size, Theme::Slate);
    TextAt("Text", &button->GameObject(), {0.5f, 0.5f}, {0, 0}, size, 18, TextAnchor::MiddleCenter)->SetText(label);
    return button;
}

// Builds the album page: the scrolling list, the count, the sort button, the faction filter and
// the recruit reveal. The list component gets the parts it works with through its fields.
void BuildAlbum(GameObject* window)
{
    RectTransform* content = nullptr;
    // ScrollView returns the view and writes its content rectangle through the last argument; the
    // list needs both.
    GameObject* view = ScrollView("ListTavrin", window, {0, 1}, {270, -90}, {990, 600}, false, &content);
    RectTransform::Of(*view).SetPivot({0, 1});
    auto* list = view->AddComponent<UICollection_ListTavrin>();
    list->ContentWindow = content;
    // The list receives a template path and not an object, so no row is built here.
    list->SlotObject = RowTemplate;
    // The view is 600 high and a row 235, so two rows (470) do not fill it and three (705) more
    // than do.
    list->ScrollableMaxItemCount = 3;
    GameObject* count = Frame("Count", window, {1, 1}, {-110, -40}, {180, 44});
    list->TMP_Count = TextAt("TMP_Count", count, {0.5f, 0.5f}, {0, 0}, {170, 40}, 22, TextAnchor::MiddleCenter);

    auto* sort = LabelledButton<UICollection_Button_Sort>("Button_Sort", window, {100, -40}, {160, 44}, "");
    // Both faces are built now and only one is active; the button starts with the "high" face.
    sort->Less = Look("Less", &sort->GameObject(), Theme::Slate, Text("ui_collection_sort_high"), 18);
    sort->Greater = kit::Inactive(Look("Greater", &sort->GameObject(), Theme::Slate, Text("ui_collection_sort_low"), 18));

    // The faction check list.
    GameObject* checks = Placed("UnionSortList", window, {0, 1}, {20, -100}, {230, 420});
    PanelFace(checks, Theme::Panel);
    // The loop number has three uses: cast to Type_Affiliation, as part of the text key, and less
    // one as the index into FactionIcons. The enum values 1 to 6, the icons and the texts must
    // therefore keep the same order. Entries are 64 apart and 56 high: type 1 sits at -36, type 6
    // at -356.
    for (int type = 1; type <= 6; ++type)
    {
        const std::string name = "UnionSort_" + std::string(EnumToString(static_cast<Type_Affiliation>(type)));
        auto* item = ButtonAt<UICollection_UnionSortListItem>(name.c_str(), checks, {0.5f, 1},
                                                              {0, -36.0f - 64.0f * static_cast<float>(type - 1)},
                                                              {210, 56}, Theme::InnerPanel);
        item->union_Type = static_cast<Type_Affiliation>(type);
        GameObject& o = item->GameObject();
        // The picture starts without a sprite because the faction icons come from the icon bundle
        // through ResourceLoad, which the next step applies.
        auto* icon = Picture(Placed("Icon", &o, {0, 0.5f}, {10, 0}, {40, 40}), "");
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(FactionIcons[static_cast<size_t>(type - 1)]));
        TextAt("Text", &o, {0, 0.5f}, {60, 0}, {110, 40}, 18)
            ->SetText(Text(("ui_collection_faction_" + std::to_string(type)).c_str()));
        GameObject* box = Placed("Box", &o, {1, 0.5f}, {-26, 0}, {30, 30});
        Fill(box, Theme::Track);
        // The check mark is a child of the box, so hiding it leaves the empty box visible.
        item->CheckImg = Stretched("CheckImg", box);
        Fill(item->CheckImg.Get(), Theme::PrimaryButton);
    }

    // If the template yields nothing, the album still works as a page but the list's `Production`
    // is left unset.
    GameObject* reveal = engine::Templates::Instantiate(RevealTemplate, window);
    if (reveal != nullptr)
    {
        RectTransform::Of(*reveal).StretchToParent();
        list->Production = reveal->GetComponent<UICommonGachaCharacterProduction>();
        // Hidden until a recruit needs it; as it fills the whole window, it would otherwise cover
        // the album.
        reveal->SetActive(false);
    }
}

// Assembles the collection window from the album, the photo book, the tabs and the back button.
// The order of creation decides what lies on top.
void BuildCollection(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // The backdrop is a raycast target, so clicks that miss the widgets end here and do not reach
    // a screen underneath.
    Fill(&root, Theme::Backdrop, true);
    auto* window = root.AddComponent<UICollection>();
    GameObject* album = Stretched("Window_Collection", &root);
    // The photo book page of the adventure modes, built inactive by its template.
    GameObject* book = engine::Templates::Instantiate(PhotoBookTemplate, &root);
    // An empty inactive page stands in when the photo book has no template, so the window list has
    // two entries either way and the second tab has a page to open.
    if (book == nullptr)
        book = kit::Inactive(Stretched("Window_Picture", &root));
    // Gives the page the same name whether it came from the template or from the fallback.
    book->SetName("Window_Picture");
    // The album comes first and the photo book second, the same order as the tabs below; keep the
    // two in step.
    window->WindowCollection = {album, book};
    BuildAlbum(album);
    GameObject* tabs = Placed("Tabs", &root, {0.5f, 1}, {0, -40}, {420, 50});
    auto* albumTab = LabelledButton<UICollection_Window_Tab>("Tab_Collection", tabs, {10, 0}, {190, 46}, "");
    albumTab->Type = UICollection::TabCollection::Collection;
    auto* bookTab = LabelledButton<UICollection_Window_Tab>("Tab_Picture", tabs, {220, 0}, {190, 46}, "");
    bookTab->Type = UICollection::TabCollection::Picture;
    // Each tab carries a selected and an unselected face with the same label, and exactly one of
    // them is left active.
    for (auto* tab : {albumTab, bookTab})
    {
        const std::string label = Text(tab == albumTab ? "ui_collection_tab_album" : "ui_collection_tab_picture");
        tab->Selection = Look("Selection", &tab->GameObject(), Theme::PrimaryButton, label, 18);
        tab->Unselection = Look("Unselection", &tab->GameObject(), Theme::Slate, label, 18);
        // The window opens on the album.
        (tab == albumTab ? tab->Unselection : tab->Selection)->SetActive(false);
    }
    BackButton(root);
    // The recruit's full-screen reveal goes last, over the tabs and the back button that the
    // album's own children lay under.
    if (auto* reveal = album->GetComponentInChildren<UICommonGachaCharacterProduction>(true))
    {
        // The object is moved and not rebuilt, so the list's `Production` still refers to it. It
        // is stretched again to fit its new parent.
        reveal->GameObject().SetParent(&root);
        RectTransform::Of(reveal->GameObject()).StretchToParent();
        reveal->GameObject().SetAsLastSibling();
    }
}

// The detail ------------------------------------------------------------------------------

void BuildSkillItem(GameObject& root)
{
    // The item is 96 wide and hangs from the left centre, as the horizontal strip of BuildSkillTab
    // expects.
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta({96, 130});
    // A transparent raycast target over the whole item gives the button its click area, whichever
    // of the faces below is visible.
    Fill(&root, engine::Color::Clear(), true);
    auto* item = root.AddComponent<UICollection_CharacterInfo_SkillListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    GameObject* window = Stretched("Window", &root);
    item->Window = window;
    // Built before the faces and larger than the card, 100 by 134 against 90 by 124, so it shows
    // as a rim of 5 around an active skill.
    item->Selection = kit::Inactive(Placed("Selection", window, {0.5f, 0.5f}, {0, 0}, {100, 134}));
    Fill(item->Selection.Get(), Theme::PrimaryButton);
    item->ActiveSkill = kit::Inactive(Placed("ActiveSkill", window, {0.5f, 0.5f}, {0, 0}, {90, 124}));
    Fill(item->ActiveSkill.Get(), Theme::Slate);
    item->ActiveCardImage = Picture(Stretched("Image_Card", item->ActiveSkill.Get()), "");
    item->ActiveRank = TextAt("Rank", item->ActiveSkill.Get(), {0.5f, 0}, {0, 14}, {40, 24}, 18, TextAnchor::MiddleCenter);
    // The active, passive and leader faces share the centre of the item and all start inactive;
    // only one should be shown at a time.
    item->PassiveSkill = kit::Inactive(Placed("PassiveSkill", window, {0.5f, 0.5f}, {0, 0}, {90, 90}));
    Fill(item->PassiveSkill.Get(), Theme::InnerPanel);
    item->PassiveIcon = Picture(Placed("PassiveIcon", item->PassiveSkill.Get(), {0.5f, 0.5f}, {0, 0}, {70, 70}), "");
    item->LeaderSkill = kit::Inactive(Placed("LeaderSkill", window, {0.5f, 0.5f}, {0, 0}, {90, 90}));
    Fill(item->LeaderSkill.Get(), Theme::InnerPanel);
    Picture(Placed("Crown", item->LeaderSkill.Get(), {0.5f, 0.5f}, {0, 0}, {60, 60}), "Sprites/mark_leader");
}

// Builds the profile page: faction icon and name, a grid of labelled values, and the story in a
// scroll view below them.
void BuildProfileTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tab = root.AddComponent<UICollection_CharacterInfo_TapWindow01>();
    tab->AffiliationImages = FactionIcons;
    tab->AffiliationIcon = Picture(Placed("AffiliationIcon", &root, {0, 1}, {30, -28}, {40, 40}), "");
    tab->Name = TextAt("Name", &root, {0, 1}, {210, -28}, {300, 36}, 24);
    // The position in this array ties a label to the entry of `ProfileTexts` with the same index.
    // ProfileCount must not exceed the ten labels, or the loop reads past the end.
    static const char* const labels[] = {"ui_collection_profile_age",      "ui_collection_profile_birthday",
                                         "ui_collection_profile_height",   "ui_collection_profile_advantages",
                                         "ui_collection_profile_disadvantages", "ui_collection_profile_favorite",
                                         "ui_collection_profile_hate",     "ui_collection_profile_blood",
                                         "ui_collection_profile_star",     "ui_collection_profile_weight"};
    for (int i = 0; i < UICollection_CharacterInfo_TapWindow01::ProfileCount; ++i)
    {
        // Two columns of label and value that end 75 short of the panel's right edge, where
        // the detail's ">" button lies over it.
        const float x = i % 2 == 0 ? 20.0f : 280.0f;
        // The integer division puts two entries on each row. Entry 5 is in the right column of the
        // third row: x 280, y -76 - 60 = -136, with its value at x 385. The right values end at
        // 280 + 105 + 140 = 525 of the panel's 600.
        const float y = -76.0f - 30.0f * static_cast<float>(i / 2);
        TextAt(("Label" + std::to_string(i)).c_str(), &root, {0, 1}, {x, y}, {100, 26}, 15)
            ->SetText(Text(labels[i]));
        tab->ProfileTexts.emplace_back(
            TextAt(("Profile" + std::to_string(i)).c_str(), &root, {0, 1}, {x + 105.0f, y}, {140, 26}, 15));
    }
    RectTransform* content = nullptr;
    // The story's view fills the panel below the profile rows.
    GameObject* view = ScrollView("StoryScroll", &root, {0, 0}, {20, 20}, {500, 210}, false, &content);
    tab->StoryScroll = view->GetComponent<engine::ui::ScrollRect>();
    // The story wraps at the view's width and the content grows with it, so a long story
    // scrolls inside its panel instead of running out of it.
    content->SetSizeDelta({500, 0});
    // The group sets the child's height from the wrapped text but leaves its width alone, and the
    // fitter then gives the content the resulting height plus padding. Both are needed: without
    // the group the text keeps its initial height, without the fitter the content does not grow.
    auto* layout = content->GameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 8, 8});
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(true);
    content->GameObject().AddComponent<engine::ui::ContentSizeFitter>()->SetVerticalFit(
        engine::ui::FitMode::PreferredSize);
    // The width is the content's 500 less 10 of padding on each side; the 24 is only a starting
    // height that the layout group replaces.
    GameObject* story = Placed("Story", &content->GameObject(), {0, 1}, {0, 0}, {480, 24});
    tab->Story = story->AddComponent<engine::ui::Text>();
    tab->Story->SetFontSize(16);
    tab->Story->SetAlignment(TextAnchor::UpperLeft);
    tab->Story->SetColor(Theme::White);
    tab->Story->SetRaycastTarget(false);
    // Without wrapping the story would be a single long line and the content would never grow in
    // height.
    tab->Story->SetWrap(true);
}

// Builds the skill page: a horizontal strip for the skill items, and below it the name, the
// condition button and the description of a skill. The strip starts empty, as the items have their
// own template.
void BuildSkillTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tab = root.AddComponent<UICollection_CharacterInfo_TapWindow02>();
    RectTransform* content = nullptr;
    // The strip ends short of the ">" button over the panel's right edge.
    GameObject* view = ScrollView("SkillScroll", &root, {0, 1}, {20, -40}, {520, 150}, true, &content);
    tab->SkillScroll = view->GetComponent<engine::ui::ScrollRect>();
    // Room for nine items: each takes 96 plus the spacing of 8, so 9 * 104 = 936. A change to the
    // item width in BuildSkillItem or to the spacing has to be repeated here.
    content->SetSizeDelta({9 * 104.0f, 150});
    GameObject* items = &content->GameObject();
    tab->SkillItemContent = items;
    auto* layout = items->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(8.0f);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    tab->SkillName = TextAt("SkillName", &root, {0, 1}, {30, -250}, {360, 30}, 20);
    tab->Button_Condition = ButtonAt<UICommonAbnormalStateButton>("Button_Condition", &root, {1, 1}, {-30, -250},
                                                                  {90, 30}, Theme::Slate);
    GameObject* info = Placed("SkillInfo", &root, {0.5f, 1}, {0, -300}, {520, 160});
    tab->SkillInfo = ui_template::Label(info, "Text", 16, TextAnchor::UpperLeft);
}

// Builds the full-screen clip player. The black back is created before the image so that the clip
// is drawn over it, and as a raycast target it keeps clicks from the detail while it is shown.
void BuildCelPlayer(GameObject& root)
{
    GameObject* player = Stretched("CelAnimationController", &root);
    auto* controller = player->AddComponent<UICollection_CharacterInfo_CelAnimationController>();
    GameObject* back = Stretched("Back", player);
    controller->Back = Fill(back, engine::Color::Black(), true);
    GameObject* image = Stretched("CelAnimationImage", player);
    controller->CelAnimationImage = image->AddComponent<engine::ui::RawImage>();
}

// Builds the heroine detail: the illustration and small figure on the left, the tab panel on the
// right, and the buttons around them. Each button is a component of its own on the root, and the
// parts it shows or hides are handed to it here.
void BuildCharacterInfo(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    auto* info = root.AddComponent<UICollection_CharacterInfo>();
    info->GradeMarkSprites = Numbered("mark_grade_", Grades);
    info->AffiliationImages = FactionIcons;

    GameObject* stage = Placed("Heroine", &root, {0, 0}, {20, 90}, {600, 560});
    RectTransform::Of(*stage).SetPivot({0, 0});
    // Created before the illustration, so the faction emblem lies behind the heroine.
    info->AffiliationBack = Picture(Placed("AffiliationBack", stage, {0, 1}, {16, -16}, {110, 110}), "");
    stage->AddComponent<engine::ui::Mask>();
    GameObject* illust = Placed("Illust", stage, {0.5f, 0.5f}, {-40, -20}, {420, 520});
    info->Illust = UICommonIllustImage::AddTo(*illust);
    GameObject* sd = Placed("CommonSDImage", stage, {0.5f, 0}, {180, 10}, {180, 220});
    auto* figure = sd->AddComponent<UICommonSDImage>();
    // The figure's window is the object that carries the component itself, unlike the buttons
    // below, whose windows are child objects.
    figure->Window = sd;
    info->CommonSDImage = figure;

    GameObject* head = Frame("Head", &root, {0, 1}, {330, -50}, {390, 70});
    info->Grade = Picture(Placed("Grade", head, {0, 0.5f}, {30, 0}, {40, 40}), "");
    info->Name = TextAt("Name", head, {0, 0.5f}, {70, 0}, {200, 40}, 28);
    info->CV = TextAt("CV", head, {1, 0.5f}, {-10, 0}, {110, 30}, 16, TextAnchor::MiddleRight);

    // Tabs.
    GameObject* panel = Placed("TapPanel", &root, {1, 0}, {-340, 90}, {600, 470});
    RectTransform::Of(*panel).SetPivot({0.5f, 0});
    PanelFace(panel, Theme::Panel);
    auto* tap = panel->AddComponent<UICollection_CharacterInfoTap>();
    // The two pages are empty inactive frames in the order profile, skill. Their contents are
    // registered separately, under the TapWindow names at the end.
    tap->TapWindowList = {kit::Inactive(Stretched("TapWindow_Profile", panel)), kit::Inactive(Stretched("TapWindow_Skill", panel))};
    auto* profileTab = LabelledButton<UICollection_CharacterInfo_Button_Tap>("Button_Tap_Profile", &root, {740, -108},
                                                                         {180, 44}, "");
    auto* skillTab =
        LabelledButton<UICollection_CharacterInfo_Button_Tap>("Button_Tap_Skill", &root, {930, -108}, {180, 44}, "");
    profileTab->Tap = UICollection_CharacterInfoTap::Tap::Profile;
    skillTab->Tap = UICollection_CharacterInfoTap::Tap::Skill;
    for (auto* button : {profileTab, skillTab})
    {
        const char* key = button == profileTab ? "ui_collection_tab_profile" : "ui_collection_tab_skill";
        // Unlike the album's tabs, both tabs start unselected, in line with both pages being
        // inactive.
        button->Selection = kit::Inactive(Look("Selection", &button->GameObject(), Theme::PrimaryButton, Text(key), 18));
        button->Unselection = Look("Unselection", &button->GameObject(), Theme::Slate, Text(key), 18);
    }

    // Buttons along the bottom. The step and pick buttons hide their look, not themselves,
    // so that they still hear the picker.
    const auto holder = [](auto* button, const std::string& label, engine::Color color, int size)
    {
        button->Window = Look("Window", &button->GameObject(), color, label, size);
    };
    auto* left = ButtonAt<UICollection_CharacterInfo_Button_Step>("Button_Left", &root, {0, 0.5f}, {40, 0}, {56, 90});
    // The two arrows share one component type and differ in the sign of the step: -1 goes back, 1
    // goes forward.
    left->Step = -1;
    holder(left, "<", Theme::Slate, 30);
    auto* right =
        ButtonAt<UICollection_CharacterInfo_Button_Step>("Button_Right", &root, {1, 0.5f}, {-40, 0}, {56, 90});
    right->Step = 1;
    holder(right, ">", Theme::Slate, 30);
    auto* voice = LabelledButton<UICollection_CharacterInfo_Button_Voice>("Button_Voice", &root, {250, -670}, {120, 44},
                                                                     Text("ui_collection_voice"));
    (void)voice;
    auto* skin = LabelledButton<UICollection_CharacterInfo_Button_Skin>("Button_Skin", &root, {380, -670}, {120, 44},
                                                                   Text("ui_collection_skin"));
    // Added after the label so that the dim layer covers it. It starts active here and on the
    // story button, so both look dimmed until it is switched off.
    skin->Dim = Stretched("Dim", &skin->GameObject());
    Fill(skin->Dim.Get(), Theme::Dim);
    auto* story = LabelledButton<UICollection_CharacterInfo_Button_Story>("Button_Story", &root, {510, -670}, {120, 44},
                                                                     Text("ui_collection_story"));
    story->Dim = Stretched("Dim", &story->GameObject());
    Fill(story->Dim.Get(), Theme::Dim);
    auto* cel = ButtonAt<UICollection_CharacterInfo_Button_PlayCelAni>("Button_PlayCelAni", &root, {0, 1}, {640, -670},
                                                                       {120, 44});
    // Both looks start inactive, so the button shows nothing at first. That is also its final
    // state for a heroine whose grade never offers a clip; otherwise one of the two is shown.
    cel->Window = kit::Inactive(Look("Window", &cel->GameObject(), Theme::PrimaryButton, Text("ui_collection_cel"), 18));
    cel->Dim = kit::Inactive(Stretched("Dim", &cel->GameObject()));
    Fill(cel->Dim.Get(), Theme::Dim);
    auto* pick = ButtonAt<UICollection_CharacterInfo_Button_CustomGacha>("Button_CustomGacha", &root, {0, 1},
                                                                         {1130, -670}, {160, 44});
    holder(pick, Text("ui_collection_pick"), Theme::PrimaryButton, 18);
    // Hides only the look, so the button object stays active while nothing of it can be seen.
    pick->Window->SetActive(false);
    BackButton(root);
    // Comes last so that the player covers the whole detail, including the back button.
    BuildCelPlayer(root);
}

} // namespace

// Stores the builders under their paths and builds nothing yet. It has to run before any of these
// screens is instantiated.
void RegisterCollectionTemplates()
{
    engine::Templates::Register("UI/UICollection", BuildCollection);
    engine::Templates::Register(RowTemplate, BuildAlbumRow);
    engine::Templates::Register("UI/UICollection_CharacterInfo", BuildCharacterInfo);
    // The page names come from the tab component's own constants, so a renamed page stays
    // registered under the name that component declares.
    engine::Templates::Register(std::string("UI/SubUI/") + UICollection_CharacterInfoTap::TapWindow1Name,
                                BuildProfileTab);
    engine::Templates::Register(std::string("UI/SubUI/") + UICollection_CharacterInfoTap::TapWindow2Name,
                                BuildSkillTab);
    // This constant is passed without a prefix, as it already holds the whole path.
    engine::Templates::Register(UICollection_CharacterInfo_TapWindow02::SkillListItemTemplate, BuildSkillItem);
}
