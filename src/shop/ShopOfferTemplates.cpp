// The first-purchase offer popup and its content cell; the avatar sale popup and its two cells.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "shop/ShopTemplates.h"
#include "shop/UIFirstPurchase.h"
#include "shop/UIShopTradeToken.h"
#include "shop/UIShopTrade_List_ItemHasPiece.h"
#include "shop/UIShopTrade_List_ItemAddPiece.h"
#include "shop/UIShopTrade_List_HasPiece.h"
#include "shop/UIShopTrade_List_AddPiece.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIString.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

namespace
{
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

constexpr const char* OfferRewardSlot = "UI/CommonUI/UICommonRewardSlot";
constexpr engine::Color OfferColor = Theme::OfferCard;
constexpr engine::Color RibbonColor = Theme::OfferRibbon;

// One content cell: a reward cell of 104 by 104.
void BuildOfferItem(GameObject& root)
{
    // The cell sets its own size because the offer's row does not size its children.
    RectTransform::Of(root).SetSizeDelta({104, 104});
    GameObject* cell = engine::Templates::Instantiate(OfferRewardSlot, &root);
    auto* item = root.AddComponent<UIFirstPurchase_Item>();
    // The item component is added even when the reward cell could not be made; Slot then keeps its
    // default value, so code that fills the item has to allow for that.
    if (cell != nullptr)
    {
        cell->SetName("Slot");
        RectTransform::Of(*cell).SetAnchoredPosition({0, 0});
        item->Slot = cell->GetComponent<UICommonRewardSlot>();
    }
}

// The offer: a ribbon with the discount, the contents in one row, the countdown, the price on
// the buy button and the keeper's line; the opening clip brings the contents and then the line.
void BuildOffer(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.75f), true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {960, 540});
    // Siblings made later draw over earlier ones, so the banner comes before the title, the ribbon
    // and the keeper's line that lie on it.
    Fill(Placed("Banner", frame, {0.5f, 1}, {0, -70}, {920, 120}), OfferColor);
    auto* offer = root.AddComponent<UIFirstPurchase>();
    TextAt("Title", frame, {0.5f, 1}, {0, -22}, {800, 44}, 32, TextAnchor::MiddleCenter)
        ->SetText(Text("special_gift_box_title"));
    GameObject* ribbon = Placed("Ribbon", frame, {0, 1}, {130, -120}, {220, 44});
    Fill(ribbon, RibbonColor);
    // The discount, the countdown and the price get no text here. The template only makes the
    // labels and hands them to the offer component.
    offer->TMP_Discount = Label(ribbon, "TMP_Discount", 22, TextAnchor::MiddleCenter);
    GameObject* list = Placed("PareList", frame, {0.5f, 0.5f}, {0, 10}, {900, 120});
    auto* row = list->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Cells of 104 with gaps of 12 fit seven across: 7 x 104 + 6 x 12 = 800 of the 900. An eighth
    // would need 916.
    row->SetSpacing(12.0f);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // The row only places its cells. With size control and forced expansion off, each keeps its
    // 104 by 104 and the group stays centred, however few there are.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    offer->PareList = list;
    offer->TMP_Time = TextAt("TMP_Time", frame, {0.5f, 0}, {0, 150}, {600, 36}, 24, TextAnchor::MiddleCenter);
    GameObject* buy = Placed("Button_Buy", frame, {0.5f, 0}, {0, 70}, {300, 72});
    ButtonFace(buy, Theme::PrimaryButton);
    offer->TMP_Cost = Label(buy, "TMP_Cost", 28, TextAnchor::MiddleCenter);
    offer->Button_Buy = buy->AddComponent<engine::ui::Button>();
    // The line's object is named by its text key.
    engine::ui::Text* line = Label(Placed("DialogText", frame, {0.5f, 1}, {120, -124}, {560, 36}),
                                   "special_gift_box_dialog", 20, TextAnchor::MiddleCenter);
    // UIString goes on the label's own object, the one carrying the key as its name, not on the
    // plate around it. Renaming that object would therefore change or lose the line.
    offer->DialogText = line->GameObject().AddComponent<UIString>();
    GameObject* close = Placed("CloseButton", frame, {1, 1}, {-8, -8}, {48, 48});
    ButtonFace(close, Theme::Slate);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
    auto* animator = frame->AddComponent<engine::skeleton::Animator>();
    // The clip carries the timing only: ShowItems at 0.2 and ShowDialog at 0.4, both inside its
    // length of 0.6. The event names are plain strings, so a changed name here must be changed
    // wherever the event is handled too.
    animator->AddState("Open", engine::skeleton::AnimationClip{"Open", 0.6f, false,
                                                               {engine::skeleton::ClipEvent{0.2f, "ShowItems"},
                                                                engine::skeleton::ClipEvent{0.4f, "ShowDialog"}}});
    // On unscaled time the opening still plays while the game's time scale is zero; on scaled time
    // the contents and the line would wait for it.
    animator->SetUnscaledTime(true);
    // Done after the state is added, so the animator already holds the clip and its events.
    BindUIAnimationEvents(*animator);
    offer->Animator = animator;
}

// This path and the next are each used twice, as a list's SlotObject and at registration. Sharing
// the constant keeps the two equal, since the lists know their cells only by path.
constexpr const char* OwnedCellTemplate = "UI/CommonUI/UIShopTrade_List_ItemHasPiece";
constexpr const char* SelectedCellTemplate = "UI/CommonUI/UIShopTrade_List_ItemAddPiece";
constexpr engine::Color OffColor = Theme::OfferOff;

// The grade pictures from R up: grade g at entry g − 2.
std::vector<std::string> FromR(const char* stem)
{
    // Four names, for grades 2 to 5: with "mark_grade_", grade 4 is entry 2,
    // "Sprites/mark_grade_4". Grade 1 would give entry -1, so code that indexes this must keep to
    // grades 2 and up.
    std::vector<std::string> names;
    for (int grade = 2; grade <= 5; ++grade)
        names.push_back(std::string("Sprites/") + stem + std::to_string(grade));
    return names;
}

// A heroine cell of 104 by 104: frame, portrait and the count at the bottom right.
template <class Item> Item* PieceCell(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({104, 104});
    // A see-through fill gives the button a graphic over the whole cell; the portrait covers only
    // 96 of the 104 pixels.
    Fill(&root, engine::Color::Clear(), true);
    auto* item = root.template AddComponent<Item>();
    item->Button = root.template AddComponent<engine::ui::Button>();
    item->Image_Portrait = ui_template::Picture(Placed("Image_Portrait", &root, {0.5f, 0.5f}, {0, 0}, {96, 96}), "");
    // Made after the portrait so that it draws over its edges. The picture set here is the same as
    // entry 0 of Sprites_Frame, and takes no pointer input.
    item->Image_Frame = ui_template::Picture(Stretched("Image_Frame", &root), "Sprites/frame_grade_2");
    item->Image_Frame->SetRaycastTarget(false);
    item->Sprites_Frame = FromR("frame_grade_");
    GameObject* amount = Placed("Amount", &root, {1, 0}, {-24, 14}, {44, 24});
    Fill(amount, Theme::Shade(0.7f));
    item->TMP_Amount = Label(amount, "TMP_Amount", 16, TextAnchor::MiddleCenter);
    // Returned so that a builder can add parts of its own to the same item, as the owned cell
    // does.
    return item;
}

void BuildOwnedCell(GameObject& root)
{
    auto* item = PieceCell<UIShopTrade_List_ItemHasPiece>(root);
    item->Image_GradeMark = ui_template::Picture(Placed("Image_GradeMark", &root, {0, 1}, {18, -14}, {32, 24}),
                                                 "Sprites/mark_grade_2");
    item->Sprites_Mark = FromR("mark_grade_");
    // Made last, so the selection frame lies over portrait, mark and count. It starts hidden and
    // ignores the pointer, so a selected cell can still be tapped.
    GameObject* selected = Stretched("Selected", &root);
    ui_template::Picture(selected, "Sprites/frame_selection")->SetRaycastTarget(false);
    selected->SetActive(false);
    item->Selected = selected;
}

void BuildSelectedCell(GameObject& root)
{
    // The shared parts are all this cell has. The returned item can be dropped because the
    // component stays on the root.
    PieceCell<UIShopTrade_List_ItemAddPiece>(root);
}

// A labelled button of `color`.
engine::ui::Button* KeyButton(const char* name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color, const char* key)
{
    // Builds the face, then the label over it, and returns the button for the caller to keep in
    // its list's field. No click handler is set here; the text is looked up from `key` as the
    // button is built.
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text(key));
    return o->AddComponent<engine::ui::Button>();
}

// The sale: the owned heroines on the left with the grade toggles and add-all under them; the
// selection on the right with the token value, release-all and the trade button.
void BuildTradeToken(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1140, 620});
    TextAt("Title", frame, {0.5f, 1}, {0, -34}, {700, 44}, 28, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_shop_trade_token_title"));
    GameObject* close = Placed("CloseButton", frame, {1, 1}, {-8, -8}, {48, 48});
    ButtonFace(close, Theme::Slate);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();

    // The owned heroines: three columns.
    RectTransform* ownedContent = nullptr;
    // ScrollView hands the content out through its last argument, and the list needs that rather
    // than the view. Three cells of 104 take 312 of the 376, which leaves 64 for the gaps.
    GameObject* ownedView = ScrollView("List_HasPiece", frame, {0, 1}, {30, -80}, {376, 400}, false, &ownedContent);
    Fill(ownedView, Theme::InnerPanel, true);
    // Both list components sit on the frame and not on their views, since each also holds controls
    // that lie outside its view.
    auto* owned = frame->AddComponent<UIShopTrade_List_HasPiece>();
    owned->ContentWindow = ownedContent;
    owned->SlotObject = OwnedCellTemplate;
    owned->ScrollableMaxItemCount = 4;
    // The order matters: entry i becomes Toggle_Grade[i], so 0 is R, 1 is SR and 2 is SSR.
    // Swapping keys here would change the captions but not what the toggles do.
    const std::array<const char*, 3> toggleKeys = {"ui_shop_trade_check_r", "ui_shop_trade_check_sr",
                                                   "ui_shop_trade_check_ssr"};
    for (size_t i = 0; i < toggleKeys.size(); ++i)
    {
        const std::string name = "Toggle_Grade_" + std::to_string(i);
        // The toggles stand at x 30, 126 and 222: 96 apart and 88 wide, with 8 between them. A
        // fourth would land at 318 and run into add-all at 330.
        GameObject* o = Placed(name.c_str(), frame, {0, 0}, {30.0f + 96.0f * static_cast<float>(i), 80}, {88, 44});
        ButtonFace(o, OffColor);
        GameObject* check = Stretched("Check", o);
        auto* checkImage = ButtonFace(check, Theme::PrimaryButton, false);
        // The check covers the whole toggle, so it must let the pointer through to the face below.
        // The label is made after it and stays readable when the check is on.
        checkImage->SetRaycastTarget(false);
        auto* toggle = o->AddComponent<engine::ui::Toggle>();
        toggle->SetCheckGraphic(checkImage);
        Label(o, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text(toggleKeys[i]));
        owned->Toggle_Grade[i] = toggle;
    }
    owned->Button_AllAdd = KeyButton("Button_AllAdd", frame, {0, 0}, {330, 80}, {120, 44}, Theme::Slate,
                                     "ui_shop_trade_all_add");
    // A child of the button itself, made after its label, so it darkens both face and text and
    // moves with the button.
    GameObject* addDim = Stretched("AllAddDIm", &owned->Button_AllAdd->GameObject());
    Fill(addDim, Theme::Dim);
    addDim->SetActive(false);
    owned->AllAddDIm = addDim;

    // The selection: one row.
    GameObject* side = Placed("Selection", frame, {1, 1}, {-30, -80}, {640, 420});
    PanelFace(side, Theme::Panel);
    RectTransform* chosenContent = nullptr;
    // The height of 110 holds a single row of 104. Five cells take 520 of the 600 and a sixth
    // would need 624, so the row scrolls sideways.
    GameObject* chosenView = ScrollView("List_AddPiece", side, {0.5f, 1}, {0, -20}, {600, 110}, true, &chosenContent);
    Fill(chosenView, Theme::InnerPanel, true);
    auto* chosen = frame->AddComponent<UIShopTrade_List_AddPiece>();
    chosen->ContentWindow = chosenContent;
    chosen->SlotObject = SelectedCellTemplate;
    chosen->ScrollableMaxItemCount = 6;
    GameObject* info = Placed("InfoText", side, {0.5f, 1}, {0, -75}, {560, 60});
    Label(info, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_shop_trade_token_info"));
    // The list gets the object around the text, so switching it hides the whole hint. It is made
    // after the view and lies over the empty row.
    chosen->InfoText = info;
    // The caption is aligned right and the amount left, so the two meet at the same gap however
    // many digits the amount has.
    TextAt("ValueCaption", side, {0.5f, 0.5f}, {-120, -10}, {260, 40}, 22, TextAnchor::MiddleRight)
        ->SetText(Text("ui_shop_trade_token_value"));
    chosen->TMP_AddAmount = TextAt("TMP_AddAmount", side, {0.5f, 0.5f}, {92, -10}, {140, 40}, 28, TextAnchor::MiddleLeft);
    chosen->Button_AllRelease = KeyButton("Button_AllRelease", side, {0.5f, 0}, {-150, 50}, {200, 60}, Theme::Slate,
                                          "ui_shop_trade_all_release");
    GameObject* releaseDim = Stretched("DimAllRelease", &chosen->Button_AllRelease->GameObject());
    Fill(releaseDim, Theme::Dim);
    // Left active, unlike AllAddDIm: as built, release-all starts dimmed and add-all does not.
    chosen->DimAllRelease = releaseDim;
    // The trade button lies on the on state; the off state is a grey plate.
    GameObject* on = Placed("OnButton", side, {0.5f, 0}, {120, 50}, {240, 60});
    chosen->OnButton = on;
    // The button is a child of the on state, so hiding OnButton takes the button away with it.
    chosen->Button_Trade = KeyButton("Button_Trade", on, {0.5f, 0.5f}, {0, 0}, {240, 60}, Theme::PrimaryButton, "ui_shop_trade_sell");
    // Same place and size as OnButton and made after it, so it covers the trade button while both
    // are active. It has a face and a label but no button, so it cannot be pressed.
    GameObject* off = Placed("OffButton", side, {0.5f, 0}, {120, 50}, {240, 60});
    ButtonFace(off, OffColor, false);
    Label(off, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_shop_trade_sell"));
    chosen->OffButton = off;
}
} // namespace

namespace shop_templates
{
// Ties each path to its builder. This has to run before a window or cell is made by one of these
// paths, and the two cell paths must be known by the time the sale's lists fill.
void RegisterOfferTemplates()
{
    engine::Templates::Register("UI/UIPopup_FirstPurchase", BuildOffer);
    engine::Templates::Register(UIFirstPurchase::ItemTemplate, BuildOfferItem);
    engine::Templates::Register("UI/UIShop_TradeToken", BuildTradeToken);
    engine::Templates::Register(OwnedCellTemplate, BuildOwnedCell);
    engine::Templates::Register(SelectedCellTemplate, BuildSelectedCell);
}
} // namespace shop_templates
