// The templates of the account level rewards: the node, the track with its goods panel, the
// event window's panel and the profile's popup.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/EventTemplateParts.h"
#include "missions/ProfileTemplates.h"
#include "ui/kit/Helpers.h"
#include "missions/UIAccountReward.h"
#include "missions/UIAccountReward_Button_ProgressPoint.h"
#include "missions/UIAccountReward_Button_UnacquiredPoint.h"
#include "missions/UIAccountReward_GoodsInfo.h"
#include "missions/UIAccountReward_GoodsList.h"
#include "missions/UIAccountReward_ProgressBar.h"
#include "missions/UIAccountReward_Reward.h"
#include "missions/UIEventPanel_LevelReward.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonFace;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

// Builds the object trees of the account level rewards and hands their parts to the components
// that run them. The event window's panel and the popup share two builders, one for the scrolling
// track and one for the goods panel, and differ in position, width and frame. The track does not
// build its reward nodes: it stores the name of their template, so that template has to be
// registered by the time a node is wanted. Positions are fixed numbers that depend on one another,
// so a changed height has to be followed through both layouts.
constexpr const char* AccountRewardNode = "UI/CommonUI/UIAccountReward_Reward";
constexpr engine::Color RewardViolet = Theme::RewardViolet;
constexpr engine::Color RewardGlow = Theme::WithAlpha(Theme::RewardGlow, 0.45f);
constexpr engine::Color RewardTaken = Theme::WithAlpha(Theme::RewardTaken, 0.75f);
// Shared by the scroll view, the nodes, which are 20 lower, and the row of buttons under the view.
constexpr float AccountRewardTrackHeight = 300.0f;

// The name goes to the placed box, while the returned text sits on a child of it called Text.
// Moving or hiding the whole caption therefore means working on the parent.
engine::ui::Text* AccountRewardText(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             int fontSize)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, TextAnchor::MiddleCenter);
}

/// A reward box: its glow under it, its icon and count, a click area over them and the
/// taken veil on top.
struct AccountRewardBox
{
    GameObject* box;
    // A sibling of the box and not its child, so hiding the box leaves the glow showing; the two
    // have to be switched separately.
    GameObject* glow;
    engine::ui::Image* icon;
    engine::ui::Text* count;
    engine::ui::Button* button;
    GameObject* badge;
};

// Creation order is drawing order here: the glow comes before the box, and inside the box the
// icon, count, click area and veil follow one another. The sizes make the borders: a glow of 116
// shows 8 around the box of 100, and the inner panel of 92 leaves 4 of the frame colour.
AccountRewardBox AccountRewardBoxAt(const char* name, GameObject* parent, Vector2 position, engine::Color frame)
{
    AccountRewardBox b{};
    // The comparison is by content, since one side is a std::string. A name other than
    // NormalReward gets the glow called SpRewardFX.
    b.glow = Placed(name == std::string("NormalReward") ? "RewardFX" : "SpRewardFX", parent, {0.5f, 0.5f}, position,
                    {116, 116});
    Fill(b.glow, RewardGlow);
    b.box = Placed(name, parent, {0.5f, 0.5f}, position, {100, 100});
    Fill(b.box, frame);
    GameObject* inner = Placed("Inner", b.box, {0.5f, 0.5f}, {0, 0}, {92, 92});
    Fill(inner, Theme::InnerPanel);
    b.icon = Picture(Placed("Icon", b.box, {0.5f, 0.5f}, {0, 8}, {64, 64}), "");
    b.count = AccountRewardText("Count", b.box, {0.5f, 0}, {0, 4}, {96, 24}, 18);
    GameObject* click = Stretched("Button", b.box);
    // The clear fill draws nothing, but gives the button a surface over the whole box that can be
    // tapped.
    Fill(click, engine::Color::Clear(), true);
    b.button = click->AddComponent<engine::ui::Button>();
    // Made last, so that it covers the icon and count. Its fill is partly transparent, which
    // leaves the reward visible under the check mark.
    b.badge = Stretched("GetBadge", b.box);
    Fill(b.badge, RewardTaken);
    Picture(Placed("Check", b.badge, {0.5f, 0.5f}, {0, 0}, {48, 48}), "Sprites/mark_check");
    return b;
}

void BuildAccountRewardNode(GameObject& root)
{
    // The node stands on the bar: its level label just below it, its rewards above.
    RectTransform::Of(root).SetSizeDelta({140, AccountRewardTrackHeight - 20});
    // The node is 280 high, so the pivot lies 33.6 above its bottom edge. That leaves room for the
    // level label of 30 under the point where the node stands on the bar.
    RectTransform::Of(root).SetPivot({0.5f, 0.12f});
    auto* node = root.AddComponent<UIAccountReward_Reward>();
    // The centres are 120 apart: boxes of 100 leave a gap of 20, and their glows of 116 still
    // clear each other by 4.
    const AccountRewardBox package = AccountRewardBoxAt("PackageReward", &root, {0, 70}, RewardViolet);
    const AccountRewardBox free = AccountRewardBoxAt("NormalReward", &root, {0, -50}, Theme::Slate);
    node->PackageReward = package.box;
    node->SpRewardFX = package.glow;
    node->Image_PackageIcon = package.icon;
    node->Text_PackageCount = package.count;
    node->Button_PackageReward = package.button;
    node->PackageGetBadge = package.badge;
    node->NormalReward = free.box;
    node->RewardFX = free.glow;
    node->Image_rewardIcon = free.icon;
    node->Text_rewardCount = free.count;
    // Despite its plain name, Reward is the button of the free box; the package's button is
    // Button_PackageReward.
    node->Reward = free.button;
    node->GetBadge = free.badge;
    GameObject* level = Placed("Level", &root, {0.5f, 0}, {0, 0}, {110, 30});
    Fill(level, Theme::Track);
    node->Text_rewardLevel = Label(level, "Text", 18, TextAnchor::MiddleCenter);
    node->EnableColor = {Theme::LockedNode};
}

/// The track in a horizontal scroll view across `parent`, with its two scroll buttons.
UIAccountReward_ProgressBar* AccountRewardTrack(GameObject* parent, Vector2 position, float width)
{
    GameObject* view = Placed("ProgressScrollView", parent, {0, 1}, position, {width, AccountRewardTrackHeight});
    Fill(view, Theme::Track, true);
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetVertical(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Anchored to the left edge over the full height, with a height delta of 0, so the content is
    // as high as the view. With the pivot on the left as well, a wider content grows to the right
    // only.
    contentRect.SetAnchors({0, 0}, {0, 1});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetSizeDelta({width, 0});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    GameObject* track = GameObject::Create("ProgressBar", content);
    RectTransform& trackRect = RectTransform::Of(*track);
    trackRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    trackRect.SetPivot({0, 0.5f});
    // The track and its front both start with no width, so no bar is seen until they are given a
    // length.
    trackRect.SetSizeDelta({0, 12});
    // The bar runs 110 below the middle of the 300 high view, so 40 above its bottom. A node
    // standing on it reaches 33.6 down and 246.4 up, which keeps it inside the mask with 6.4 to
    // spare below and 13.6 above.
    trackRect.SetAnchoredPosition({0, -110});
    Fill(track, Theme::InnerPanel);
    GameObject* front = GameObject::Create("ProgressbarFront", track);
    RectTransform& frontRect = RectTransform::Of(*front);
    frontRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    frontRect.SetPivot({0, 0.5f});
    frontRect.SetSizeDelta({0, 12});
    Fill(front, Theme::PrimaryButton);
    auto* bar = track->AddComponent<UIAccountReward_ProgressBar>();
    // A template name and not an object; it is the same constant the node is registered under, so
    // the two cannot drift apart.
    bar->PrefebReward = AccountRewardNode;
    bar->ProgressbarFront = &frontRect;
    bar->ProgressScrollView = scroll;

    // The button's type is left open because two different component classes pass through here;
    // each needs members named Button, ScrollView and ProgressbarFront. The object is renamed
    // after its component was added, so the name it was created with does not last.
    const auto scrollButton = [&](const char* name, Vector2 at, const char* key, auto* button) {
        GameObject* o = &button->GameObject();
        o->SetName(name);
        RectTransform& rect = RectTransform::Of(*o);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta({200, 48});
        ButtonFace(o, Theme::Slate);
        Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(kit::Text(key));
        button->Button = o->AddComponent<engine::ui::Button>();
        // Both buttons get the same scroll view and front bar that the track's component holds, so
        // all three work on one scroll position and one progress length.
        button->ScrollView = scroll;
        button->ProgressbarFront = &frontRect;
        return button;
    };
    // The buttons start 12 under the view. With the panel's track at -64 they run from -376 to
    // -424, and its goods start at -436; the popup's -80 gives -392 to -440, with goods at -452.
    // Changing the track height or the button height of 48 means moving the goods in both.
    const Vector2 below{position.x, position.y - AccountRewardTrackHeight - 12};
    scrollButton("Button_ProgressPoint", below, "ui_account_reward_current",
                 GameObject::Create("Button", parent)->AddComponent<UIAccountReward_Button_ProgressPoint>());
    // The step of 212 is the first button's width of 200 and a gap of 12. This button alone is
    // also kept by the bar.
    bar->BtnUnacquire = scrollButton("Button_UnacquiredPoint", {below.x + 212, below.y}, "ui_account_reward_next",
                                     GameObject::Create("Button", parent)->AddComponent<UIAccountReward_Button_UnacquiredPoint>());
    return bar;
}

/// The goods panel: one package with arrows either side, or the all-bought look.
UIAccountReward_GoodsList* AccountRewardGoods(GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* panel = Placed("GoodsList", parent, {0, 1}, position, size);
    Fill(panel, Theme::InnerPanel);
    auto* list = panel->AddComponent<UIAccountReward_GoodsList>();
    // The 120 taken off the width leaves 60 on either side. An arrow takes 52 of it, 8 of margin
    // and 44 of width, so it ends 8 short of the goods.
    GameObject* goods = Placed("GoodsInfo", panel, {0.5f, 0.5f}, {0, 0}, {size.x - 120, size.y - 16});
    auto* info = goods->AddComponent<UIAccountReward_GoodsInfo>();
    info->Image_Icon = Picture(Placed("Icon", goods, {0, 0.5f}, {8, 0}, {96, 96}), "");
    info->TMP_Name = AccountRewardText("Name", goods, {0, 1}, {116, -4}, {320, 36}, 24);
    info->TMP_Name->SetAlignment(TextAnchor::MiddleLeft);
    info->TMP_Explain = AccountRewardText("Explain", goods, {0, 0}, {116, 8}, {320, 70}, 17);
    info->TMP_Explain->SetAlignment(TextAnchor::UpperLeft);
    GameObject* buy = Placed("Button_Buy", goods, {1, 0.5f}, {-8, 0}, {150, 56});
    ButtonFace(buy, Theme::PrimaryButton);
    info->TMP_Cost = Label(buy, "Text", 22, TextAnchor::MiddleCenter);
    info->Button_Buy = buy->AddComponent<engine::ui::Button>();
    list->GoodsInfo = info;
    // The offset is measured from the anchor, so the left arrow takes a positive x and the right
    // one a negative x. Only the face and label are made here; the button components are added
    // further down.
    const auto arrow = [&](const char* name, Vector2 anchor, float x, const char* label) {
        GameObject* o = Placed(name, panel, anchor, {x, 0}, {44, 72});
        ButtonFace(o, Theme::Slate);
        Label(o, "Text", 28, TextAnchor::MiddleCenter)->SetText(label);
        return o;
    };
    GameObject* pre = arrow("Pre", {0, 0.5f}, 8, "<");
    GameObject* next = arrow("Next", {1, 0.5f}, -8, ">");
    // The package and its arrows wait for the first list of goods (the popup's fills on the
    // model's next broadcast): before it they would be an empty icon box and dead arrows.
    goods->SetActive(false);
    pre->SetActive(false);
    next->SetActive(false);
    list->Pre = pre;
    list->Next = next;
    list->Button_Pre = pre->AddComponent<engine::ui::Button>();
    list->Button_Next = next->AddComponent<engine::ui::Button>();
    GameObject* all = Stretched("AllBuy", panel);
    Label(all, "Text", 24, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_account_reward_all_bought"));
    // Hidden like the package, so the panel starts out blank. This text spans the same panel as
    // the package, and the two are meant as alternatives.
    all->SetActive(false);
    list->AllBuy = all;
    return list;
}

void BuildAccountRewardPanel(GameObject& root)
{
    auto* panel = event_template::PanelRoot(root)->AddComponent<UIEventPanel_LevelReward>();
    // Leaves 20 on each side, which matches the x of 20 given to the track and the goods below.
    const float width = event_template::PanelSize.x - 40;
    AccountRewardText("Title", &root, {0, 1}, {20, -12}, {400, 44}, 28)->SetText(kit::Text("ui_account_reward"));
    AccountRewardText("Caption", &root, {1, 1}, {-140, -12}, {200, 44}, 22)->SetText(kit::Text("ui_account_level"));
    panel->TMP_Level = AccountRewardText("TMP_Level", &root, {1, 1}, {-20, -12}, {110, 44}, 28);
    // The component keeps the returned bar and goods list, so it can reach both without searching
    // the tree.
    panel->ProgressBar = AccountRewardTrack(&root, {20, -64}, width);
    panel->GoodsList = AccountRewardGoods(&root, {20, -436}, {width, 164});
}

void BuildAccountRewardPopup(GameObject& root)
{
    GameObject* frame = TitledDialog(root, "ui_account_reward", {1000, 640});
    // The user info window that pushes the popup is the larger of the two: a dimmed backdrop
    // over it takes the taps meant for it (its close button beside the popup's own) and sets
    // the popup apart.
    Fill(&root, Theme::Dim, true);
    // Unlike the event panel, the popup keeps neither returned pointer: the track and the goods
    // list work here without an owning component set by this builder. The width of 960 leaves 20
    // on each side of the 1000 wide frame.
    AccountRewardTrack(frame, {20, -80}, 960);
    AccountRewardGoods(frame, {20, -452}, {960, 164});
    DialogClose(frame);
}

} // namespace

// The builders are private to this file, so these names are the way to reach them. Call this
// before the panel or popup is instantiated; the node's name is also what the track asks for.
void RegisterAccountRewardTemplates()
{
    engine::Templates::Register(AccountRewardNode, BuildAccountRewardNode);
    engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_AccountReward", BuildAccountRewardPanel);
    engine::Templates::Register("UI/UIAccountReward", BuildAccountRewardPopup);
}
