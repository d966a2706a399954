/*
 * Builds the bingo panel, its reward popup, the popup's list entry and three effects out of plain
 * game objects, and ties a builder to each template path. A builder places objects through small
 * helpers, adds the components and assigns their fields, so those components depend on the wiring
 * done here. Child order matters throughout: a later sibling lies over an earlier one, both for
 * drawing and for taps. RegisterBingoTemplates has to run before one of the paths is instantiated,
 * and texts are looked up while a builder runs, not at registration. The reward cells come from a
 * separate template, "UI/CommonUI/UICommonRewardSlot".
 */
#include "events/BingoTemplates.h"

#include <string>

#include "events/UIEventPanel_Bingo_Effect.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/UIEventPanel_Bingo.h"
#include "events/UIEventPanel_Bingo_BoxList.h"
#include "events/UIEventPanel_Bingo_Button_AllReward.h"
#include "events/UIEventPanel_Bingo_Button_BasicReward.h"
#include "events/UIEventPanel_Bingo_Button_Random.h"
#include "events/UIEventPanel_Bingo_Button_ResetToDia.h"
#include "events/UIEventPanel_Bingo_Button_Select.h"
#include "events/UIEventPanel_Bingo_GetReward_Button.h"
#include "events/UIEventPanel_Bingo_Popup.h"
#include "events/UIEventPanel_Bingo_Popup_AllReward.h"
#include "events/UIEventPanel_Bingo_Popup_AllReward_Item.h"
#include "events/UIEventPanel_Bingo_Popup_BasicReward.h"
#include "events/UIEventPanel_Bingo_Popup_Basic_Item.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace bingo_templates
{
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

// These paths serve twice: as the keys of registration and, for the list entry and the three
// effects, as values stored in component fields. Using the same constant for both keeps the stored
// path and the registered one equal.
constexpr const char* PanelTemplate = "UI/SubUI/EventUI/UIEventPanel_Bingo";
constexpr const char* PopupTemplate = "UI/UIEventPanel_event_Bingo_popup_ZR";
constexpr const char* BasicItemTemplate = "UI/CommonUI/UIEventPanel_Bingo_Popup_Basic_Item";
constexpr const char* SuccessTemplate = "UI/SubUI/EventUI/UIEventPanel_Bingo_Effect_Success";
constexpr const char* FailTemplate = "UI/SubUI/EventUI/UIEventPanel_Bingo_Effect_Fail";
constexpr const char* BombTemplate = "UI/SubUI/EventUI/UIEventPanel_Bingo_Effect_Bomb";

constexpr Vector2 PanelSize{940, 620};
constexpr float BoxSize = 100;
// One box plus a gap of 8. Five steps less the last gap make the board 532 units wide and high.
constexpr float BoxStep = 108;
constexpr engine::Color Veil = Theme::WithAlpha(Theme::BoardVeil, 0.55f);
constexpr engine::Color TakenColor = Theme::BingoTaken;

std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

// Returns the text component of a "Text" label made for the placed object, so a caller can keep it
// in a field or set its text in the same expression.
engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleCenter)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

/// A common reward cell of `size` centred at `position` of its parent.
UICommonRewardSlot* RewardAt(GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    // With no cell to place, the caller gets null and its slot field stays null; the rest of the
    // tree is still built.
    GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (cell == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*cell);
    // Both anchors are the same point, so the size delta below is the cell's real size and not a
    // margin to the parent.
    rect.SetAnchors(anchor, anchor);
    // The centre pivot makes `position` the middle of the cell: a cell of 84 placed 54 above the
    // bottom edge covers 12 to 96.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({size, size});
    return cell->GetComponent<UICommonRewardSlot>();
}

/// A button face: its picture and its label; a face that catches taps keeps them from the button.
engine::ui::Text* Face(GameObject* face, const char* sprite, int fontSize, bool catches = false)
{
    Picture(face, sprite, catches);
    engine::ui::Text* label = Label(face, "Text", fontSize, TextAnchor::MiddleCenter);
    label->SetWrap(true);
    return label;
}

/// An action button with its normal and dimmed faces; the dimmed face lies on top.
template <class B>
B* ActionButton(const char* name, GameObject* parent, Vector2 position, const char* sprite,
                engine::ui::Text*& normal, engine::ui::Text*& dimmed, GameObject*& dim)
{
    GameObject* o = Placed(name, parent, {0, 1}, position, {150, 72});
    // An invisible fill that catches taps over the whole 150 × 72 area, because the normal face
    // above it lets them through.
    Fill(o, engine::Color::Clear(), true);
    auto* button = o->AddComponent<B>();
    // The field is assigned after the component was added, so B cannot count on it while it is
    // being added.
    button->Button = o->AddComponent<engine::ui::Button>();
    normal = Face(Stretched("Face", o), sprite, 18);
    // The dimmed face is not hidden here: a new button starts dimmed until its component switches
    // the face off.
    dim = Stretched("Dim", o);
    dimmed = Face(dim, "Sprites/bingo_button_dim", 18, true);
    return button;
}

// Unlike ActionButton this has a single face, which catches the taps itself, and a text that is
// set once here. It has no dimmed state.
template <class B> B* PlainButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                  const char* sprite, const std::string& text)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Picture(o, sprite, true);
    Label(o, "Text", 18, TextAnchor::MiddleCenter)->SetText(text);
    auto* button = o->AddComponent<B>();
    button->Button = o->AddComponent<engine::ui::Button>();
    return button;
}

/// The box `index`, at its row and column of the board.
UIEventPanel_Bingo_BoxList_Item* Box(GameObject* board, int index)
{
    const std::string name = "Box_" + std::to_string(index);
    // Boxes run row by row from the top left. Index 7 is column 2 of row 1, so x is 216 and y is
    // −108; y is negative because it grows upwards from the top anchor.
    const float x = BoxStep * static_cast<float>(index % bingo::BoardSize);
    const float y = -BoxStep * static_cast<float>(index / bingo::BoardSize);
    GameObject* o = Placed(name.c_str(), board, {0, 1}, {x, y}, {BoxSize, BoxSize});
    // The pictures of the faces are made without catching taps, so this clear fill is what makes
    // the whole box tappable.
    Fill(o, engine::Color::Clear(), true);
    auto* box = o->AddComponent<UIEventPanel_Bingo_BoxList_Item>();
    // The same number is the box's place in BoxList_Items and its slot in the server's replies, so
    // the three must stay in step.
    box->ButtonIndex = index;
    box->Button = o->AddComponent<engine::ui::Button>();
    // The four faces of a box share this parent, while the two marks further down hang on the box
    // itself. Whatever is done to FlipFace therefore moves the faces and leaves the marks alone.
    GameObject* face = Stretched("Flip", o);
    box->FlipFace = face;
    GameObject* basic = Stretched("BasicButton", face);
    Picture(basic, "Sprites/bingo_box_closed");
    box->BasicButton = basic;
    GameObject* open = Stretched("OpenButton", face);
    box->OpenImage = Picture(open, "Sprites/bingo_box_open");
    // 76 inside a box of 100 leaves a margin of 12 on each side.
    box->RewardImg = RewardAt(open, {0.5f, 0.5f}, {0, 0}, 76);
    // Of the four faces, the closed one is left active; this one, the bomb and the cleared face
    // start hidden, which matches a box not yet opened.
    open->SetActive(false);
    box->OpenButton = open;
    GameObject* bomb = Stretched("BombButton", face);
    Picture(bomb, "Sprites/bingo_box_bomb");
    bomb->SetActive(false);
    box->BombButton = bomb;
    GameObject* cleared = Stretched("ClearButton", face);
    Picture(cleared, "Sprites/bingo_box_cleared");
    cleared->SetActive(false);
    box->ClearButton = cleared;
    // Created after the flip face, so the roll mark and the choose mark cover whichever face is
    // showing.
    GameObject* roll = Stretched("RandomSelectImage", o);
    Picture(roll, "Sprites/bingo_box_roll");
    roll->SetActive(false);
    box->RandomSelectImage = roll;
    GameObject* able = Stretched("SelectAbleImage", o);
    Picture(able, "Sprites/bingo_box_selectable");
    able->SetActive(false);
    box->SelectAbleImage = able;
    box->OpenColor = engine::Color::White();
    box->ClearColor = Theme::BoxCleared;
    // Comes last, once the button and the faces are assigned. A new box starts with its button
    // disabled.
    box->SetButtonEnable(false);
    return box;
}

// Children are added from back to front: title and right column, then the catcher of choose mode,
// then the board with its own overlays. Moving a block changes what covers what and which object
// gets a tap.
void BuildPanel(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(PanelSize);
    auto* panel = root.AddComponent<UIEventPanel_Bingo>();
    TextAt("Title", &root, {0, 1}, {20, -10}, {560, 40}, 26, TextAnchor::MiddleLeft)->SetText(Text("event_name_3"));
    panel->MyCoin = TextAt("MyCoin", &root, {1, 1}, {-20, -10}, {320, 40}, 20, TextAnchor::MiddleRight);

    // The right column: the next all-bingo reward and the buttons.
    GameObject* next = Frame("NextReward", &root, {1, 1}, {-20, -60}, {320, 150});
    panel->RewardText = TextAt("RewardText", next, {0.5f, 1}, {0, -6}, {300, 36}, 18);
    // The cell covers 12 to 96 above the frame's lower edge and leaves the top of the 150 high
    // frame to the text.
    panel->RewardSlot = RewardAt(next, {0.5f, 0}, {0, 54}, 84);

    // ActionButton overwrites these three pointers on each call, so they have to be copied into
    // the component before the next button is made.
    engine::ui::Text* normal = nullptr;
    engine::ui::Text* dimmed = nullptr;
    GameObject* dim = nullptr;
    auto* random = ActionButton<UIEventPanel_Bingo_Button_Random>("Button_Random", &root, {600, -230},
                                                                  "Sprites/bingo_button_random", normal, dimmed, dim);
    random->RandomOpen = normal;
    random->RandomOpenDim = dimmed;
    random->RandomButtonDim = dim;
    auto* select = ActionButton<UIEventPanel_Bingo_Button_Select>("Button_Select", &root, {770, -230},
                                                                  "Sprites/bingo_button_select", normal, dimmed, dim);
    select->SelectOpen = normal;
    select->SelectOpenDim = dimmed;
    select->SelectButtonDim = dim;
    auto* reset = ActionButton<UIEventPanel_Bingo_Button_ResetToDia>("Button_Reset", &root, {600, -320},
                                                                     "Sprites/bingo_button_reset", normal, dimmed, dim);
    // After this third call `normal` and `dimmed` still point at the reset button's texts, and the
    // loop below relies on that. Another ActionButton call in between would put the caption on the
    // wrong button.
    reset->ResetBingoCost = normal;
    reset->ResetBingoCostDim = dimmed;
    reset->ResetButtonDim = dim;
    // The fresh-board caption on both faces of its button, over the cost, as the random and
    // choose buttons carry their names over their counts.
    for (engine::ui::Text* cost : {normal, dimmed})
    {
        RectTransform& lower = RectTransform::Of(cost->GameObject());
        // The anchors span the full width and the lower half of the face; with a zero size delta
        // the cost fills exactly that half, and the caption gets the upper one.
        lower.SetAnchors({0, 0}, {1, 0.5f});
        lower.SetSizeDelta({0, 0});
        lower.SetAnchoredPosition({0, 4});
        TextAt("ResetText", cost->GameObject().Parent(), {0.5f, 1}, {0, -6}, {146, 30}, 16,
               TextAnchor::MiddleCenter)
            ->SetText(Text("event_100days_bingo_reset"));
    }
    PlainButton<UIEventPanel_Bingo_Button_AllReward>("Button_AllReward", &root, {0, 1}, {600, -420}, {150, 60},
                                                     "Sprites/button_gray", Text("event_100days_bingo_all_list"));
    PlainButton<UIEventPanel_Bingo_Button_BasicReward>("Button_BasicReward", &root, {0, 1}, {770, -420}, {150, 60},
                                                       "Sprites/button_gray", Text("event_100days_bingo_box_list"));

    // The catcher of choose mode lies under the board, so that the boxes can still be tapped.
    GameObject* catcher = Stretched("SelectDim", &root);
    // The fill both darkens what lies under the catcher and takes the taps there, so a tap beside
    // the boards' boxes reaches OnClickSelectOutside.
    Fill(catcher, Veil, true);
    auto* catcherButton = catcher->AddComponent<engine::ui::Button>();
    // The listener holds a Ref instead of the raw pointer, so it can test whether the panel still
    // exists before calling it.
    engine::Ref<UIEventPanel_Bingo> self(panel);
    catcherButton->OnClick().AddListener(
        [self]
        {
            if (self)
                self->OnClickSelectOutside();
        });
    catcher->SetActive(false);
    panel->SelectDim = catcher;

    GameObject* boardObject = Placed("BoxList", &root, {0, 1}, {20, -60}, {BoxStep * 5 - 8, BoxStep * 5 - 8});
    auto* board = boardObject->AddComponent<UIEventPanel_Bingo_BoxList>();
    // Boxes are appended in index order, which makes BoxList_Items[i] the box of slot i.
    for (int i = 0; i < bingo::SlotCount; ++i)
        board->BoxList_Items.emplace_back(Box(boardObject, i));
    // The board gets template paths here, not objects; an effect has to be instantiated from its
    // path when it is needed.
    board->SeccessEffect = SuccessTemplate;
    board->FailEffect = FailTemplate;
    board->BombEffect = BombTemplate;
    GameObject* loading = Stretched("LoadingEffect", boardObject);
    // The clear fill keeps this object invisible even while it is active. The reset effect below
    // is made the same way.
    Fill(loading, engine::Color::Clear());
    loading->SetActive(false);
    board->LoadingEffect = loading;
    GameObject* resetFx = Stretched("ResetEffect", boardObject);
    Fill(resetFx, engine::Color::Clear());
    resetFx->SetActive(false);
    board->ResetEffect = resetFx;
    GameObject* allOpen = Stretched("AllBingoDim", boardObject);
    // Added after the boxes and set to catch taps, so no box under it can be tapped while it
    // shows. It covers the board alone; the right column stays reachable and needs its own
    // dimming.
    Fill(allOpen, Veil, true);
    TextAt("AllBingoText", allOpen, {0.5f, 0.5f}, {0, 60}, {500, 50}, 28)->SetText(Text("event_100days_bingo_all_clear"));
    PlainButton<UIEventPanel_Bingo_GetReward_Button>("Button_GetReward", allOpen, {0.5f, 0.5f}, {0, -20}, {200, 72},
                                                     "Sprites/button_blue", Text("event_100days_bingo_get_reward"));
    allOpen->SetActive(false);
    board->AllBingoDim = allOpen;
}

// Shared by the three effects, which differ in the sprite alone. At 128 the picture reaches 14
// beyond a box of 100 on each side.
void BuildEffect(GameObject& root, const char* sprite)
{
    RectTransform::Of(root).SetSizeDelta({128, 128});
    Picture(&root, sprite);
    root.AddComponent<UIEventPanel_Bingo_Effect>();
}

// An entry of the box reward list. The cell covers 12 to 108 below the top edge of the 160 high
// entry, which leaves the foot free for the count.
void BuildBasicItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({130, 160});
    auto* item = root.AddComponent<UIEventPanel_Bingo_Popup_Basic_Item>();
    Fill(&root, Theme::InnerPanel);
    item->RewardSlot = RewardAt(&root, {0.5f, 1}, {0, -60}, 96);
    item->ItemCountText = TextAt("ItemCountText", &root, {0.5f, 0}, {0, 6}, {126, 30}, 18);
}

/// One all-bingo row face: a reward slot, its text and its count.
GameObject* AllFace(const char* name, GameObject* parent, engine::Color color, UICommonRewardSlot*& slot,
                    engine::ui::Text*& text, engine::ui::Text*& count)
{
    GameObject* face = Stretched(name, parent);
    Fill(face, color);
    // The cell is centred at x 44 and covers 14 to 74, so it ends before the text's position at
    // 84.
    slot = RewardAt(face, {0, 0.5f}, {44, 0}, 60);
    text = TextAt("RewardText", face, {0, 0.5f}, {84, 0}, {230, 40}, 18, TextAnchor::MiddleLeft);
    count = TextAt("RewardCount", face, {1, 0.5f}, {-10, 0}, {120, 40}, 18, TextAnchor::MiddleRight);
    // Each face starts hidden, so a row shows nothing until one of its three faces is switched on.
    face->SetActive(false);
    return face;
}

// Two pages share one body. The box reward page starts active and the all-bingo page hidden; a
// switch has to change both, or they overlap. The close button is added to the body last and so
// lies over either page.
void BuildPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // The veil fills the whole popup and takes the taps, so nothing behind the popup reacts while
    // it is open.
    Fill(&root, Veil, true);
    auto* popup = root.AddComponent<UIEventPanel_Bingo_Popup>();
    GameObject* body = Frame("Body", &root, {0.5f, 0.5f}, {0, 0}, {900, 600});

    GameObject* basicPage = Stretched("BasicReward", body);
    GameObject* view = Placed("List", basicPage, {0, 1}, {20, -110}, {860, 380});
    view->AddComponent<engine::ui::Mask>();
    // The clear fill catches input, so a drag that starts between two entries still scrolls the
    // list.
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    // The list scrolls sideways only.
    scroll->SetVertical(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    // With pivot and anchors at the top left, content that gets wider grows to the right and its
    // first entry stays in place.
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta({860, 380});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    auto* list = view->AddComponent<UIEventPanel_Bingo_Popup_BasicReward>();
    list->ContentWindow = &contentRect;
    // A template path again; it has to match the path under which BuildBasicItem is registered.
    list->SlotObject = BasicItemTemplate;
    // Six entries of 130 take 780 and fit the view's 860; a seventh would need 910.
    list->ScrollableMaxItemCount = 6;
    // This field and Explanation must be assigned before InitText, which fills both.
    list->PopupTitle = TextAt("PopupTitle", basicPage, {0.5f, 1}, {0, -14}, {860, 44}, 28);
    list->Explanation = TextAt("Explanation", basicPage, {0.5f, 1}, {0, -60}, {860, 40}, 18);
    list->Explanation->SetWrap(true);
    // The title and the explanation are fixed texts of the page.
    list->InitText();
    popup->BasicReward = basicPage;
    popup->BasicRewardList = list;

    GameObject* allPage = Stretched("AllReward", body);
    auto* all = allPage->AddComponent<UIEventPanel_Bingo_Popup_AllReward>();
    all->Title = TextAt("Title", allPage, {0.5f, 1}, {0, -14}, {860, 44}, 28);
    all->Title->SetText(Text("event_100days_bingo_all_list"));
    for (int i = 0; i < UIEventPanel_Bingo::MaxAllClearCount; ++i)
    {
        const std::string name = "Item_" + std::to_string(i);
        const float x = 20.0f + 430.0f * static_cast<float>(i % 2);
        const float y = -70.0f - 94.0f * static_cast<float>(i / 2);
        GameObject* row = Placed(name.c_str(), allPage, {0, 1}, {x, y}, {420, 86});
        auto* item = row->AddComponent<UIEventPanel_Bingo_Popup_AllReward_Item>();
        // As with the action buttons, AllFace overwrites these pointers on each call, so they are
        // stored before the next face is made.
        UICommonRewardSlot* slot = nullptr;
        engine::ui::Text* text = nullptr;
        engine::ui::Text* count = nullptr;
        item->Basic = AllFace("Basic", row, Theme::InnerPanel, slot, text, count);
        item->Basic_RewardItemImg = slot;
        item->Basic_RewardText = text;
        item->Basic_RewardCount = count;
        item->Clear = AllFace("Clear", row, TakenColor, slot, text, count);
        item->Clear_RewardItemImg = slot;
        item->Clear_RewardText = text;
        item->Clear_RewardCount = count;
        item->Select = AllFace("Select", row, Theme::PrimaryButton, slot, text, count);
        item->Select_RewardItemImg = slot;
        item->Select_RewardText = text;
        item->Select_RewardCount = count;
        // The order counts: item i stands for the reward of all-bingo number i + 1.
        all->items.emplace_back(item);
    }
    allPage->SetActive(false);
    popup->AllReward = allPage;
    popup->AllRewardList = all;

    GameObject* close = Placed("Button_Close", body, {1, 1}, {-10, -10}, {48, 48});
    Picture(close, "Sprites/ui_button_close", true);
    // The back button component is not handed this Button through a field as the other buttons
    // are, so the Button is put on the same object before it.
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

} // namespace
} // namespace bingo_templates

// Binds the six paths to their builders. A builder receives the root object and fills it in;
// nothing is built here.
void RegisterBingoTemplates()
{
    engine::Templates::Register(bingo_templates::PanelTemplate, bingo_templates::BuildPanel);
    engine::Templates::Register(bingo_templates::PopupTemplate, bingo_templates::BuildPopup);
    engine::Templates::Register(bingo_templates::BasicItemTemplate, bingo_templates::BuildBasicItem);
    // BuildEffect takes a sprite besides the root, so a small lambda supplies it and gives the
    // registry a builder of one argument.
    engine::Templates::Register(bingo_templates::SuccessTemplate, [](engine::GameObject& root) { bingo_templates::BuildEffect(root, "Sprites/bingo_effect_open"); });
    engine::Templates::Register(bingo_templates::FailTemplate, [](engine::GameObject& root) { bingo_templates::BuildEffect(root, "Sprites/bingo_effect_fail"); });
    engine::Templates::Register(bingo_templates::BombTemplate, [](engine::GameObject& root) { bingo_templates::BuildEffect(root, "Sprites/bingo_effect_bomb"); });
}
