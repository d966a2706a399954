// The templates of the exchange screens: the exchange popup, the exchange, random and token
// cells, the guild level tab, the shop popup "UIShop_popup", and the shop's trade (tab 3) and
// token (tab 4) windows.

#include "shop/ShopTemplates.h"

#include <array>
#include <string>

#include "core/ID_Currency.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "shop/UIShopWindow_Trade_List_Random.h"
#include "shop/UIShopWindow_Trade_List_ItemRandom.h"
#include "shop/UIShopWindow_Random.h"
#include "shop/UIShopTrade.h"
#include "shop/UIShopWindow_Trade_GuildTapCreate.h"
#include "shop/UIShopWindow_Guild_Tap.h"
#include "shop/UIShopWindow_Guild_Tap_Condition.h"
#include "shop/UIShopWindow_SpecialTrade.h"
#include "shop/UIShopWindow_SpecialTrade_List.h"
#include "shop/UIShopWindow_Token.h"
#include "shop/UIShopWindow_Trade_Sort.h"
#include "shop/UIShopWindow_Trade_Tab.h"
#include "shop/UIShopWindow_Trade.h"
#include "shop/UIShopWindow_Trade_List_Item_TradeToken.h"
#include "shop/UIShopWindow_Trade_List_TradeToken.h"
#include "shop/UIShopWindow_Trade_List_ItemCommon.h"
#include "shop/UIShopWindow_Trade_ListGradeCommon.h"
#include "shop/UIShopWindow_Trade_ListCommon.h"
#include "shop/UIShop_TradePopup.h"
#include "ui/UIButtonExit.h"
#include "shop/UIShop_Tokens.h"
#include "shop/UIShop_Popup_ListCommon.h"
#include "shop/UIShop_CommonToken.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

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
using namespace kit;

// Assembles the exchange screens in code: a builder hangs objects on a root, adds the screen's
// component and stores pointers to the parts in its fields, which the component later works
// through. RegisterTradeTemplates ties builders to paths, and the lists and the guild tab creator
// receive only the path of their cell, so these constants link registration and use.
// BuildTradeWindow and BuildTokenWindow are not registered; they fill a window handed to them.
// Much starts inactive and waits for its component to show it.
constexpr const char* ExchangeCellTemplate = "UI/CommonUI/UIShopWindow_Trade_List_ItemCommon";
constexpr const char* RandomCellTemplate = "UI/CommonUI/UIShopWindow_Trade_List_ItemRandom";
constexpr const char* TokenTileTemplate = "UI/CommonUI/UIShopWindow_Trade_List_Item_TradeToken";
constexpr const char* GuildTapTemplate = "UI/CommonUI/UIShopWindow_Guild_Tap";
// RegisterTradeTemplates does not register this path, so it must be registered before a builder
// that calls TradeCell runs. Otherwise TradeCell has no object to work on and hands null to its
// caller.
constexpr const char* TradeRewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";
// At an alpha of 0.55 the goods still show through the lock cover.
constexpr engine::Color TradeLockColor = Theme::WithAlpha(Theme::TradeLock, 0.55f);

// A reward cell of the common template at `position` of `parent`, scaled.
UICommonRewardSlot* TradeCell(GameObject* parent, Vector2 anchor, Vector2 position, float scale, const char* name)
{
    // A null result is passed on, not reported. Callers that store the pointer keep the null;
    // callers that use the cell at once test it first.
    GameObject* o = engine::Templates::Instantiate(TradeRewardSlotTemplate, parent);
    if (o == nullptr)
        return nullptr;
    o->SetName(name);
    // Anchors and pivot share one point, so the position is the distance from that point of the
    // parent to the same point of the cell. With anchor {0, 0.5} and position {8, 0} the cell's
    // left edge stands 8 from the parent's left edge, centred in height, and scaling does not move
    // that edge.
    RectTransform& at = RectTransform::Of(*o);
    at.SetAnchors(anchor, anchor);
    at.SetPivot(anchor);
    at.SetAnchoredPosition(position);
    // Scaling the transform shrinks the icon and texts inside the cell together; a smaller size
    // would leave its contents as they are.
    o->Transform().SetLocalScale({scale, scale, 1});
    return o->GetComponent<UICommonRewardSlot>();
}

// Makes a button with a fixed caption and returns its Button component for the caller's field. No
// click handler is attached here. The label is shown as passed, without a text table lookup.
engine::ui::Button* TradeTextButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               engine::Color color, const std::string& label, int font = 22)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    Label(o, "Text", font, TextAnchor::MiddleCenter)->SetText(label);
    return o->AddComponent<engine::ui::Button>();
}

// Makes a cover over the whole parent that starts hidden; the component that keeps the pointer
// decides when it shows. An empty label adds no text object, so the caller can put its own content
// on the cover.
GameObject* TradeCover(const char* name, GameObject* parent, engine::Color color, const std::string& label)
{
    GameObject* o = Stretched(name, parent);
    Fill(o, color);
    if (!label.empty())
        Label(o, "Text", 24, TextAnchor::MiddleCenter)->SetText(label);
    o->SetActive(false);
    return o;
}

// A masked horizontal list view on `holder`; the list component L on the holder.
template <class L> L* TradeListOn(GameObject* holder, const char* cell, Vector2 position, Vector2 size, int columns)
{
    // ScrollView hands its content object back through this pointer, so the view has to be made
    // before the list's fields are filled. L can be any component with the fields ContentWindow,
    // SlotObject and ScrollableMaxItemCount; the cell is passed as a template path, not as an
    // object.
    RectTransform* content = nullptr;
    ScrollView("View", holder, {0, 1}, position, size, true, &content);
    auto* list = holder->AddComponent<L>();
    list->ContentWindow = content;
    list->SlotObject = cell;
    list->ScrollableMaxItemCount = columns;
    return list;
}

// The direct child of `root` named `name`, or null.
GameObject* TradeChild(GameObject* root, const char* name)
{
    if (root == nullptr)
        return nullptr;
    // Looks at direct children only, and the first in child order wins if two share a name. A
    // renamed child therefore shows up as null at the caller, not as a build error.
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (root->GetChild(i)->Name() == name)
            return root->GetChild(i);
    return nullptr;
}

// ---- The exchange popup ----

void BuildTradePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    // Box positions run from the anchor point of the parent to the same point of the box, so y is
    // negative downwards from a top anchor.
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {780, 480});
    auto* popup = root.AddComponent<UIShop_TradePopup>();
    popup->TMP_ProductionName.emplace_back(
        TextAt("TMP_ProductionName", frame, {0.5f, 1}, {0, -24}, {680, 44}, 28, TextAnchor::MiddleCenter));
    // The goods at the left with the purchase counter under them.
    GameObject* goods = Placed("Goods", frame, {0, 1}, {40, -90}, {240, 220});
    Fill(goods, Theme::InnerPanel);
    popup->Slot_Item = TradeCell(goods, {0.5f, 0.5f}, {0, 0}, 1.3f, "Slot_Item");
    // The goods panel starts 90 below the frame's top and is 220 high, so it ends at 310; the
    // counter follows 8 below it.
    popup->TMP_TradeAbleCount =
        TextAt("TMP_TradeAbleCount", frame, {0, 1}, {40, -318}, {240, 30}, 18, TextAnchor::MiddleCenter);
    // The unit price: its currency with the amount, and its name.
    GameObject* price = Placed("Price", frame, {0, 1}, {320, -90}, {420, 64});
    Fill(price, Theme::InnerPanel);
    popup->Slot_Cost = TradeCell(price, {0, 0.5f}, {8, 0}, 0.5f, "Slot_Cost");
    popup->TMP_CostName = TextAt("TMP_CostName", price, {0, 0.5f}, {80, 0}, {320, 40}, 22);
    // The quantity row and its range under it.
    GameObject* quantity = Placed("Quantity", frame, {0, 1}, {320, -184}, {420, 60});
    popup->Button_Minimum = TradeTextButton("Button_Minimum", quantity, {0, 0.5f}, {0, 0}, {60, 56}, Theme::Slate, "<<");
    popup->Button_Minus = TradeTextButton("Button_Minus", quantity, {0, 0.5f}, {68, 0}, {60, 56}, Theme::Slate, "-");
    GameObject* pad = Placed("Button_KeyPad", quantity, {0.5f, 0.5f}, {0, 0}, {140, 56});
    Fill(pad, Theme::Track, true);
    // The quantity text lies inside this button, so tapping the number itself is what asks for the
    // keypad.
    popup->Button_KeyPad = pad->AddComponent<engine::ui::Button>();
    popup->TMP_Quantity = TextAt("TMP_Quantity", pad, {0.5f, 0.5f}, {0, 0}, {140, 56}, 26, TextAnchor::MiddleCenter);
    popup->Button_Add = TradeTextButton("Button_Add", quantity, {1, 0.5f}, {-68, 0}, {60, 56}, Theme::Slate, "+");
    popup->Button_Maximum = TradeTextButton("Button_Maximum", quantity, {1, 0.5f}, {0, 0}, {60, 56}, Theme::Slate, ">>");
    // The row above ends at 244 (184 + 60), so the range stands 8 below it. The minimum starts at
    // the row's left edge, 320, and the maximum is right-aligned to its right edge, 740.
    popup->TMP_MinQuantity = TextAt("TMP_MinQuantity", frame, {0, 1}, {320, -252}, {160, 26}, 18);
    popup->TMP_MaxQuantity =
        TextAt("TMP_MaxQuantity", frame, {0, 1}, {580, -252}, {160, 26}, 18, TextAnchor::MiddleRight);
    // The trade button shows the total with the price's icon.
    GameObject* trade = Placed("Button_Trade", frame, {0.5f, 0}, {0, 36}, {340, 72});
    ButtonFace(trade, Theme::PrimaryButton);
    popup->Button_Trade = trade->AddComponent<engine::ui::Button>();
    popup->Slot_ButtonCost = TradeCell(trade, {0, 0.5f}, {12, 0}, 0.45f, "Slot_ButtonCost");
    // Shifted 26 right of the button's centre to make room for the currency icon: the text box
    // spans 86 to 306 of the 340 wide button.
    popup->TMP_CostValue = TextAt("TMP_CostValue", trade, {0.5f, 0.5f}, {26, 0}, {220, 60}, 26, TextAnchor::MiddleCenter);
    // The X closes the popup as the back key does.
    ui_template::CloseButton(frame)->GameObject().AddComponent<UIButtonExit>();
}

// ---- Cells ----

// The frame of a 240 by 208 goods cell: name, goods, price strip; the sold-out covers.
void TradeCellFrame(GameObject& root, engine::ui::Text** name, engine::ui::Text** stock, engine::ui::Text** cost,
                    UICommonRewardSlot** goods, UICommonRewardSlot** priceIcon, GameObject** soldOut,
                    GameObject** soldOutBack)
{
    // The part shared by the exchange and random cells. Results go out through pointers that are
    // written without a check, so they must not be null; priceIcon alone may be. SoldOutBack is
    // made before the goods and SoldOut after the price strip, which puts one ahead of them and
    // the other behind them in child order.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({240, 208});
    PanelFace(&root, Theme::Panel, true);
    *soldOutBack = TradeCover("SoldOutBack", &root, Theme::Dim, "");
    *goods = TradeCell(&root, {0.5f, 1}, {0, -8}, 0.8f, "Slot_Prod");
    *name = TextAt("TMP_Name", &root, {0.5f, 0}, {0, 72}, {230, 26}, 17, TextAnchor::MiddleCenter);
    *stock = TextAt("TMP_Stock", &root, {0.5f, 0}, {0, 48}, {230, 22}, 15, TextAnchor::MiddleCenter);
    GameObject* price = Placed("Price", &root, {0.5f, 0}, {0, 10}, {220, 34});
    Fill(price, Theme::InnerPanel);
    *cost = TextAt("TMP_Cost", price, {0.5f, 0.5f}, {16, 0}, {160, 32}, 18, TextAnchor::MiddleCenter);
    // Null means that the caller places an icon of its own on the strip, as BuildRandomCell does.
    if (priceIcon != nullptr)
        *priceIcon = TradeCell(price, {0, 0.5f}, {6, 0}, 0.28f, "Slot_Price");
    // The sold-out label on a dark band across the goods picture, clear of the name below it.
    *soldOut = TradeCover("SoldOut", &root, engine::Color::Clear(), "");
    // The band spans 36 to 76 from the top of the 208 high cell, while the name begins at 110. As
    // a child of SoldOut it appears and disappears with it.
    GameObject* band = Placed("Band", *soldOut, {0.5f, 1}, {0, -36}, {240, 40});
    Fill(band, Theme::Dim);
    Label(band, "Text", 24, TextAnchor::MiddleCenter)->SetText("SOLD OUT");
}

// Builds the cell used by the shop popup, the arena, guild and grade lists, the special trade list
// and the token window. The locals collect the parts from TradeCellFrame and are then copied into
// the component, so a field left out here stays unset for all of those lists.
void BuildExchangeCell(GameObject& root)
{
    auto* cell = root.AddComponent<UIShopWindow_Trade_List_ItemCommon>();
    cell->Button = root.AddComponent<engine::ui::Button>();
    engine::ui::Text *name = nullptr, *stock = nullptr, *cost = nullptr;
    UICommonRewardSlot *goods = nullptr, *price = nullptr;
    GameObject *soldOut = nullptr, *back = nullptr;
    TradeCellFrame(root, &name, &stock, &cost, &goods, &price, &soldOut, &back);
    cell->TMP_Name = name;
    cell->TMP_Stock = stock;
    cell->TMP_Cost = cost;
    cell->Slot_Prod = goods;
    cell->Slot_Price = price;
    cell->SoldOut = soldOut;
    cell->SoldOutBack = back;
    // Made after the shared frame, so it follows the sold-out cover in child order. It starts
    // hidden, and GuildLock is a list, hence the append.
    GameObject* lock = TradeCover("GuildLock", &root, TradeLockColor, "");
    Picture(Placed("Icon", lock, {0.5f, 0.5f}, {0, 20}, {64, 64}), "Sprites/icon_lock");
    cell->GuildLock.emplace_back(lock);
    GameObject* event = Placed("Event", &root, {1, 1}, {-26, -14}, {44, 22});
    Fill(event, Theme::Green);
    Label(event, "Text", 16, TextAnchor::MiddleCenter)->SetText("x2");
    // The badge's text is fixed at build time; the component can only show or hide it through
    // Event.
    event->SetActive(false);
    cell->Event = event;
}

// Differs from the exchange cell in its price: there is no Slot_Price to fill per offer, so the
// currency icon is set once, here, and only the amount in TMP_Cost changes.
void BuildRandomCell(GameObject& root)
{
    auto* cell = root.AddComponent<UIShopWindow_Trade_List_ItemRandom>();
    cell->Button = root.AddComponent<engine::ui::Button>();
    engine::ui::Text *name = nullptr, *stock = nullptr, *cost = nullptr;
    UICommonRewardSlot* goods = nullptr;
    GameObject *soldOut = nullptr, *back = nullptr;
    // The null asks the frame to leave out the price icon. The gold icon then goes on the strip
    // found by its name "Price", at the same offset and scale as the icon left out. If the strip
    // were renamed in TradeCellFrame, the lookup would return null and the icon would silently be
    // missing.
    TradeCellFrame(root, &name, &stock, &cost, &goods, nullptr, &soldOut, &back);
    cell->TMP_Name = name;
    cell->TMP_Stock = stock;
    cell->TMP_Cost = cost;
    cell->Slot_Prod = goods;
    cell->SoldOut = soldOut;
    cell->SoldOutBack = back;
    // The lineup is sold for gold.
    if (GameObject* price = TradeChild(&root, "Price"))
        if (UICommonRewardSlot* gold = TradeCell(price, {0, 0.5f}, {6, 0}, 0.28f, "Gold"))
            gold->Set(ID_Currency::Gold, 0, 0, false, false);
}

void BuildTokenTile(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({200, 200});
    auto* tile = root.AddComponent<UIShopWindow_Trade_List_Item_TradeToken>();
    tile->Button = root.AddComponent<engine::ui::Button>();
    // The face is kept in a field so that the component can tint the tile with one of Colors_Back.
    tile->Image_Background = ButtonFace(&root, Theme::Panel);
    // The grades' colours of their star marks and of the heroine list's names: N grey, R green,
    // SR blue, SSR purple, UR gold (the tiles ran blue, purple, gold, red from R on, against
    // their own stars).
    tile->Colors_Back = {Theme::Grey, Theme::TokenR, Theme::TokenSr, Theme::TokenSsr, Theme::TokenUr};
    // Five marks to go with the five colours above. A further grade needs an entry in both.
    tile->Sprites_Mark = Numbered("mark_grade_", 5);
    tile->Image_Mark = Picture(Placed("Image_Mark", &root, {0.5f, 0.5f}, {0, 20}, {110, 110}), "");
    tile->TMP_Name = TextAt("TMP_Name", &root, {0.5f, 0}, {0, 28}, {190, 30}, 18, TextAnchor::MiddleCenter);
}

// One look of a guild level tab: its On, Off and lock objects.
UIShopWindow_Guild_Tap_Condition* TradeTapLook(const char* name, GameObject* parent)
{
    // Inside the look only On stays active, and the look itself is hidden. Activating it therefore
    // shows the selected face until the Off and Disable objects are set as well.
    GameObject* o = Stretched(name, parent);
    auto* look = o->AddComponent<UIShopWindow_Guild_Tap_Condition>();
    GameObject* on = Stretched("On", o);
    ButtonFace(on, Theme::PrimaryButton, false);
    GameObject* off = Stretched("Off", o);
    ButtonFace(off, Theme::Slate, false);
    GameObject* disable = Stretched("Disable", o);
    Fill(disable, Theme::Shade(0.35f));
    Picture(Placed("Icon", disable, {1, 0.5f}, {-18, 0}, {26, 26}), "Sprites/icon_lock");
    look->On = on;
    look->Off = off;
    look->Disable = disable;
    off->SetActive(false);
    disable->SetActive(false);
    o->SetActive(false);
    return look;
}

void BuildGuildTap(GameObject& root)
{
    // Only the size is set, because the row in BuildShopPopup places the tabs but does not resize
    // them.
    RectTransform::Of(root).SetSizeDelta({150, 48});
    auto* tab = root.AddComponent<UIShopWindow_Guild_Tap>();
    // Three looks of the same size lie on top of each other, at index 0 for first, 1 for middle
    // and 2 for end. All start hidden, so a tab shows no face until its component activates one.
    for (const char* name : {"Tap_First", "Tap_Middle", "Tap_End"})
        tab->Taps.emplace_back(TradeTapLook(name, &root));
    tab->TMPs_Level.emplace_back(Label(Stretched("TMP_Level", &root), "Text", 20, TextAnchor::MiddleCenter));
    // A clear area over the whole tab, made last, so that one button serves whichever look is
    // shown beneath it.
    GameObject* hit = Stretched("Button_Tap", &root);
    Fill(hit, engine::Color::Clear(), true);
    tab->Button_Tap = hit->AddComponent<engine::ui::Button>();
}

// ---- The shop popup ----

void BuildShopPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1160, 640});
    // The bar of the popup's currency.
    GameObject* bar = Placed("CommonToken", frame, {1, 1}, {-190, -40}, {220, 48});
    Fill(bar, Theme::Track);
    auto* token = bar->AddComponent<UIShop_CommonToken>();
    token->Slot = TradeCell(bar, {0, 0.5f}, {26, 0}, 0.4f, "Slot");
    token->TMP_Count = TextAt("TMP_Count", bar, {0, 0.5f}, {130, 0}, {140, 40}, 22, TextAnchor::MiddleRight);
    // The guild's level tabs, made when the guild arrives.
    GameObject* tabs = Placed("GuildTaps", frame, {0, 1}, {360, -100}, {680, 52});
    // With child control and forced expansion off, the tabs keep their own 150 by 48. With a
    // spacing of 10, four tabs need 630 of the row's 680; a fifth would need 790.
    auto* row = tabs->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The creator gets the tab's path and the row to put the tabs in, and makes none while the
    // popup is being built.
    auto* creator = frame->AddComponent<UIShopWindow_Trade_GuildTapCreate>();
    creator->Tap = GuildTapTemplate;
    creator->ParentTap = tabs;
    // The goods list starts below the level tabs (100 to 152 from the frame's top), whose taps
    // its view took.
    GameObject* holder = Placed("List", frame, {0.5f, 0.5f}, {0, -62}, {1120, 450});
    auto* list = TradeListOn<UIShop_Popup_ListCommon>(holder, ExchangeCellTemplate, {0, 0}, {1120, 450}, 5);
    // The title hangs on the frame, not in the scroll view, so it stays in place while the goods
    // scroll.
    list->TMP_Title = TextAt("TMP_Title", frame, {0, 1}, {200, -40}, {360, 44}, 28);
    ui_template::CloseButton(frame)->GameObject().AddComponent<UIButtonExit>();
}
} // namespace

namespace shop_templates
{

// Builds five tabs and five pages that belong together by index: labels, the Tap numbers and
// ListTrade must keep the same order. Tabs start without a highlight and pages start hidden, so
// nothing shows below the tabs until UIShopWindow_Trade picks one.
void BuildTradeWindow(GameObject* window)
{
    auto* trade = window->AddComponent<UIShopWindow_Trade>();
    const std::array<const char*, 5> labels = {"ui_shop_trade_tab_token", "ui_shop_trade_tab_arena",
                                               "ui_shop_trade_tab_guild", "ui_shop_trade_tab_random",
                                               "ui_shop_trade_tab_trade"};
    for (int i = 0; i < 5; ++i)
    {
        const std::string name = "TradeTap_" + std::to_string(i);
        // Tabs are 160 wide at a step of 170: tab 0 starts at 40, tab 4 at 720 and ends at 880.
        auto* tap = ButtonAt<UIShopWindow_Trade_Tab>(name.c_str(), window, {0, 1}, {40.0f + 170.0f * i, -10},
                                                     {160, 44}, Theme::Slate);
        tap->Tap = i;
        GameObject* on = Stretched("On", &tap->GameObject());
        ButtonFace(on, Theme::PrimaryButton, false);
        on->SetActive(false);
        tap->On = on;
        // The label hangs on the tab after On, not inside it, so one text serves both the plain
        // and the highlighted face.
        Label(&tap->GameObject(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Text(labels[static_cast<size_t>(i)]));
    }
    // Makes a hidden page in the window's lower left corner. The pages lie on top of each other,
    // so one at a time should be active.
    const auto content = [window](const char* name) {
        GameObject* o = Placed(name, window, {0, 0}, {0, 0}, {1280, 450});
        RectTransform::Of(*o).SetPivot({0, 0});
        o->SetActive(false);
        return o;
    };
    // Token: grade buttons over one list per grade.
    GameObject* tokens = content("Trade_Token");
    // This list has no content window or cell of its own; it works through GradeList, unlike the
    // arena and guild lists of the same class.
    auto* tavrin = tokens->AddComponent<UIShopWindow_Trade_ListCommon>();
    tavrin->Type = TradeType::Tavrin;
    for (int g = 0; g < 5; ++g)
    {
        const std::string name = "Sort_" + std::to_string(g);
        auto* sort = ButtonAt<UIShopWindow_Trade_Sort>(name.c_str(), tokens, {0, 1}, {40.0f + 110.0f * g, 0},
                                                       {100, 36}, Theme::Slate);
        // The button's Tap, the list's Type and the place in GradeList are all g, so button 2 (SR)
        // belongs to the list with Type 2 at index 2.
        sort->Tap = g;
        GameObject* on = Stretched("On", &sort->GameObject());
        ButtonFace(on, Theme::PrimaryButton, false);
        on->SetActive(g == 0);
        sort->On = on;
        static constexpr const char* Grades[] = {"N", "R", "SR", "SSR", "UR"};
        Label(&sort->GameObject(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Grades[g]);
        GameObject* holder = Stretched(("Grade_" + std::to_string(g)).c_str(), tokens);
        // The buttons are 36 high, so a list starting at 50 clears them by 14 and, being 400 high,
        // ends exactly at the bottom of the 450 high page.
        auto* list = TradeListOn<UIShopWindow_Trade_ListGradeCommon>(holder, ExchangeCellTemplate, {40, -50}, {1200, 400}, 5);
        list->Type = g;
        // Only grade 0 starts visible, matching the highlight of its button above, so the page
        // already has a list to show when it is opened.
        holder->SetActive(g == 0);
        tavrin->GradeList.emplace_back(list);
    }
    // Arena and guild: one exchange list each.
    for (auto [name, type] : {std::pair{"Trade_Arena", TradeType::Arena}, std::pair{"Trade_Guild", TradeType::Guild}})
    {
        GameObject* holder = content(name);
        RectTransform* view = nullptr;
        ScrollView("View", holder, {0, 1}, {40, 0}, {1200, 440}, true, &view);
        // The list component sits on the page itself, so switching the page switches the list.
        // Type is what tells the two pages apart.
        auto* list = holder->AddComponent<UIShopWindow_Trade_ListCommon>();
        list->ContentWindow = view;
        list->SlotObject = ExchangeCellTemplate;
        list->ScrollableMaxItemCount = 5;
        list->Type = type;
    }
    // Random: the lineup with its countdown.
    GameObject* random = content("Trade_Random");
    random->AddComponent<UIShopWindow_Random>();
    GameObject* lineup = Stretched("List_Random", random);
    auto* list = TradeListOn<UIShopWindow_Trade_List_Random>(lineup, RandomCellTemplate, {40, -40}, {1200, 420}, 5);
    // Placed on the lineup, outside the scroll view, so the countdown does not move with the
    // cells.
    list->TMP_Duration = TextAt("TMP_Duration", lineup, {1, 1}, {-40, -14}, {500, 36}, 20, TextAnchor::MiddleRight);
    // Trade: the special trade window.
    GameObject* special = content("Trade_Special");
    auto* specialWindow = special->AddComponent<UIShopWindow_SpecialTrade>();
    GameObject* specialList = Stretched("List_Special", special);
    specialWindow->List = TradeListOn<UIShopWindow_SpecialTrade_List>(specialList, ExchangeCellTemplate, {40, 0},
                                                                {1200, 440}, 5);
    // Index i is the page of tab i. The arena and guild pages come from a loop that keeps no
    // pointers, so they are found again by name; changing a name in one place only would leave a
    // null entry here.
    trade->ListTrade = {tokens, TradeChild(window, "Trade_Arena"), TradeChild(window, "Trade_Guild"), random, special};
}

void BuildTokenWindow(GameObject* window)
{
    auto* token = window->AddComponent<UIShopWindow_Token>();
    // The token tiles at the left open the heroine piece sale.
    GameObject* tiles = Placed("Tiles", window, {0, 1}, {20, -10}, {640, 440});
    RectTransform::Of(*tiles).SetPivot({0, 1});
    TradeListOn<UIShopWindow_Trade_List_TradeToken>(tiles, TokenTileTemplate, {0, 0}, {640, 440}, 3);
    // The held tokens over the token exchange list.
    GameObject* amounts = Placed("Tokens", window, {1, 1}, {-20, -10}, {600, 40});
    Fill(amounts, Theme::Track);
    auto* bar = amounts->AddComponent<UIShop_Tokens>();
    for (int g = 0; g < 5; ++g)
    {
        // Boxes of 114 at a step of 118: the last starts at 476 and ends at 590, inside the 600
        // wide strip.
        GameObject* at = Placed(("Token_" + std::to_string(g)).c_str(), amounts, {0, 0.5f}, {4.0f + 118.0f * g, 0},
                                {114, 34});
        // Place g stands for item 5001 + g, so the second box shows 5002. The amount text is
        // appended even if the icon could not be made, which keeps the index in TMPs_TokenAmount
        // equal to g.
        if (UICommonRewardSlot* icon = TradeCell(at, {0, 0.5f}, {18, 0}, 0.3f, "Icon"))
            icon->Set(ID_Currency::Item, 5001 + g, 0, false, false);
        // The amount right of the icon (18 to 51): its box reached over the icon's button.
        bar->TMPs_TokenAmount.emplace_back(Label(Placed("Amount", at, {1, 0.5f}, {-4, 0}, {56, 30}), "Text", 18,
                                                 TextAnchor::MiddleRight));
    }
    GameObject* holder = Placed("List", window, {1, 1}, {-20, -60}, {600, 440});
    token->List = TradeListOn<UIShopWindow_Trade_ListGradeCommon>(holder, ExchangeCellTemplate, {0, 0}, {600, 440}, 3);
    // Starts on grade 0, the value the N list has in the trade window.
    token->List->Type = 0;
}

// Has to run before one of these paths is instantiated. The order among the calls does not matter,
// since the popup's list and tab creator hold paths, not finished cells.
void RegisterTradeTemplates()
{
    engine::Templates::Register("UI/UIShop_TradePopup", BuildTradePopup);
    engine::Templates::Register(ExchangeCellTemplate, BuildExchangeCell);
    engine::Templates::Register(RandomCellTemplate, BuildRandomCell);
    engine::Templates::Register(TokenTileTemplate, BuildTokenTile);
    engine::Templates::Register(GuildTapTemplate, BuildGuildTap);
    engine::Templates::Register("UI/UIShop_popup", BuildShopPopup);
}

} // namespace shop_templates
