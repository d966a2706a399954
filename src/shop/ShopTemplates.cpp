#include "shop/ShopTemplates.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "shop/UIShopDetail_List_Item.h"
#include "shop/UIShopDetail_List.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReshopWindow_Shop_CommonList.h"
#include "shop/UIReShopWindow_Shop_ListGeneric.h"
#include "shop/UIReShopWIndow_GenericListItem.h"
#include "shop/UIShopWindow_List_Locker.h"
#include "shop/UIShopWindow_List_ItemLocker.h"
#include "shop/UIShop_Result_List_Item.h"
#include "shop/UIShop_Result_List.h"
#include "shop/UIShopWindow.h"
#include "shop/UIReShopWindow_Shop_Tap.h"
#include "shop/UIReShopWindow_Shop.h"
#include "shop/UIShopWindow_Locker.h"
#include "shop/UIReShopWindow_Common.h"
#include "shop/UIShopWindow_Lobby.h"
#include "shop/UIReShopTapOff.h"
#include "shop/UIReShop_Button_Tap.h"
#include "shop/UIShop_Lack_Popup_Character.h"
#include "shop/UIShop_Lack_Popup_Button.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSpeechNPC.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/UIUserCurrency.h"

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

constexpr const char* GoodsItemTemplate = "UI/CommonUI/UIReShopWIndow_GenericListItem";
constexpr const char* DetailLineTemplate = "UI/CommonUI/UIShopDetail_List_Item";
constexpr const char* LockerLineTemplate = "UI/CommonUI/UIShopWindow_List_ItemLocker";
constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";

// A hidden badge of `color` with a short label.
GameObject* Badge(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                  engine::Color color, const std::string& label)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Fill(o, color);
    Label(o, "Text", 16, TextAnchor::MiddleCenter)->SetText(label);
    o->SetActive(false);
    return o;
}

// A button of `color` with the text of `key`.
engine::ui::Button* TextButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               engine::Color color, const std::string& label)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(label);
    return o->AddComponent<engine::ui::Button>();
}

// The currency of a price: a hidden reward cell at the left of `price`, scaled down.
UICommonRewardSlot* PriceCurrency(GameObject* price, float scale)
{
    GameObject* dia = engine::Templates::Instantiate(RewardSlotTemplate, price);
    if (dia == nullptr)
        return nullptr;
    dia->SetName("Dia");
    RectTransform& at = RectTransform::Of(*dia);
    at.SetAnchors({0, 0.5f}, {0, 0.5f});
    at.SetAnchoredPosition({24, 0});
    dia->Transform().SetLocalScale({scale, scale, 1});
    dia->SetActive(false);
    return dia->GetComponent<UICommonRewardSlot>();
}

// A goods list `L` on `parent` holding its masked horizontal view and, beside the sub-tabs,
// its countdown, so that both come and go with the list.
template <class L> L* GoodsList(const char* name, GameObject* parent, int32_t type)
{
    GameObject* holder = Stretched(name, parent);
    RectTransform* content = nullptr;
    ScrollView("View", holder, {0, 1}, {40, -60}, {1200, 440}, true, &content);
    auto* list = holder->AddComponent<L>();
    list->ContentWindow = content;
    list->SlotObject = GoodsItemTemplate;
    list->ScrollableMaxItemCount = 5;
    list->Type = type;
    list->TMP_Duration = TextAt("TMP_Duration", holder, {1, 1}, {-40, -10}, {500, 44}, 20, TextAnchor::MiddleRight);
    return list;
}

// A tab window: created shown, so that every window listens from the start; the first tab
// switch, when the model arrives, leaves one of them.
GameObject* Window(const char* name, GameObject* parent)
{
    return Placed(name, parent, {0.5f, 0}, {0, 80}, {1280, 506});
}

// The goods shop's window: four sub-tab buttons over one list each.
void BuildGoodsShop(GameObject* window)
{
    auto* shop = window->AddComponent<UIReShopWindow_Shop>();
    const std::array<const char*, 4> labels = {"ui_shop_tab_every", "ui_shop_tab_weekly", "ui_shop_tab_monthly",
                                               "ui_shop_tab_comet"};
    // The sub-tab whose mark announces its free goods.
    const std::array<int32_t, 4> freeIds = {4001, 0, 0, 0};
    for (int32_t i = 0; i < 4; ++i)
    {
        const std::string name = "ShopTap_" + std::to_string(i);
        auto* tap = ButtonAt<UIReShopWindow_Shop_Tap>(name.c_str(), window, {0, 1}, {40.0f + 170.0f * i, -10},
                                                      {160, 44}, Theme::Slate);
        tap->Tap = i;
        tap->CheckFreeID = freeIds[static_cast<size_t>(i)];
        GameObject* on = Stretched("On", &tap->GameObject());
        ButtonFace(on, Theme::PrimaryButton, false);
        on->SetActive(i == 0);
        tap->On = on;
        Label(&tap->GameObject(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Text(labels[static_cast<size_t>(i)]));
        tap->NewMark = Badge("NewMark", &tap->GameObject(), {1, 1}, {-4, -4}, {20, 20}, Theme::Red, "!");
        shop->Taps.emplace_back(tap);
        const std::string listName = "ShopList_" + std::to_string(i);
        auto* list = GoodsList<UIReShopWindow_Shop_ListGeneric>(listName.c_str(), window, i);
        shop->Lists.emplace_back(list);
        list->GameObject().SetActive(i == 0);
    }
}

void BuildShop(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* shop = root.AddComponent<UIShopWindow>();
    auto* tapOff = root.AddComponent<UIReShopTapOff>();
    Fill(&root, Theme::Backdrop, true);
    TextAt("Title", &root, {0, 1}, {140, -36}, {400, 48}, 30)->SetText(Text("ui_shop_title"));
    BackButton(root);

    GameObject* windows = Stretched("Windows", &root);
    // Tab 1: the limited goods (place 1).
    GameObject* limited = Window("Window_Limited", windows);
    limited->AddComponent<UIReShopWindow_Common>()->List =
        GoodsList<UIReshopWindow_Shop_CommonList>("List", limited, 1);
    // Tab 2: the shop keeper.
    GameObject* keeper = Window("Window_Lobby", windows);
    auto* lobby = keeper->AddComponent<UIShopWindow_Lobby>();
    // The keeper stands at the bottom left, her figure scaled down so that her balloon fits
    // above her head.
    constexpr float KeeperScale = 0.45f;
    GameObject* illust = Placed("NPCIllust", keeper, {0, 0}, {100, 0}, {360 / KeeperScale, 500 / KeeperScale});
    illust->Transform().SetLocalScale({KeeperScale, KeeperScale, 1});
    lobby->NPCIllust = UICommonIllustImage::AddTo(*illust);
    if (GameObject* figure = lobby->NPCIllust->Illustration.Get())
    {
        RectTransform& at = RectTransform::Of(*figure);
        at.SetAnchors({0.5f, 0}, {0.5f, 0});
        at.SetAnchoredPosition({0, 0});
    }
    // The balloon is centred over her (the figure's middle is 147 px right of its left edge),
    // ends some 50 px above her hair, leaving her face clear, and ends short of the lists.
    GameObject* speech = Placed("Speech", keeper, {0, 1}, {87, -6}, {320, 70});
    Fill(speech, Theme::Dim);
    auto* npc = keeper->AddComponent<UICommonSpeechNPC>();
    npc->NPCName = "merchant";
    npc->MaxStringKey = 3;
    npc->TMP_Speech = Label(speech, "Text", 20, TextAnchor::MiddleCenter);
    npc->IllustImage = lobby->NPCIllust;
    lobby->NPC = npc;
    shop_templates::BuildKeeperLists(*lobby);
    // Tab 3: the trade window, opening on the random shop; tab 4: the token exchange window.
    shop_templates::BuildTradeWindow(Window("Window_Random", windows));
    shop_templates::BuildTokenWindow(Window("Window_Token", windows));
    // Tab 5: the goods shop.
    BuildGoodsShop(Window("Window_Shop", windows));
    // Tab 6: the boosters (place 7).
    GameObject* boosters = Window("Window_Booster", windows);
    boosters->AddComponent<UIReShopWindow_Common>()->List =
        GoodsList<UIReshopWindow_Shop_CommonList>("List", boosters, 6);
    // Tab 7: the vault.
    GameObject* vault = Window("Window_Locker", windows);
    vault->AddComponent<UIShopWindow_Locker>();
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("List_Locker", vault, {0, 1}, {40, -10}, {1200, 520}, false, &content);
    auto* locker = view->AddComponent<UIShopWindow_List_Locker>();
    locker->ContentWindow = content;
    locker->SlotObject = LockerLineTemplate;
    locker->ScrollableMaxItemCount = 4;
    GameObject* empty = Placed("Empty", vault, {0.5f, 0.5f}, {0, 0}, {600, 60});
    Label(empty, "Text", 24, TextAnchor::MiddleCenter)->SetText(Text("ui_shop_vault_empty"));
    empty->SetActive(false);
    locker->Empty = empty;
    for (size_t i = 0; i < windows->ChildCount(); ++i)
        shop->ListWindow.emplace_back(windows->GetChild(i));
    // The player's balance at the top right, above the tab row: the shop's own bar replaces the
    // lobby's while the shop is shown.
    GameObject* currency = Placed("UserCurrency", &root, {1, 1}, {-226, -26}, {420, 44});
    BuildUserCurrency(*currency);

    // The main tab buttons, left to right.
    const std::array<const char*, 7> labels = {"ui_shop_tab_limited", "ui_shop_tab_lobby",  "ui_shop_tab_random",
                                               "ui_shop_tab_token",   "ui_shop_tab_goods",  "ui_shop_tab_booster",
                                               "ui_shop_tab_vault"};
    for (int i = 0; i < 7; ++i)
    {
        const std::string name = "Tap_" + std::to_string(i + 1);
        auto* tap = ButtonAt<UIReShop_Button_Tap>(name.c_str(), &root, {0, 1}, {40.0f + 172.0f * i, -76}, {164, 52},
                                                  Theme::Slate);
        tap->Tap = static_cast<UIShopWindowTap>(i + 1);
        GameObject* on = Stretched("On", &tap->GameObject());
        ButtonFace(on, Theme::PrimaryButton, false);
        on->SetActive(false);
        tap->On = on;
        Label(&tap->GameObject(), "Text", 20, TextAnchor::MiddleCenter)->SetText(Text(labels[static_cast<size_t>(i)]));
        // The boosters are sold for real money only; the limited tab follows its own check.
        if (i == 5)
            tapOff->OffTaps.emplace_back(&tap->GameObject());
    }
}

// One goods card of 240 by 208.
void BuildGoodsItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({240, 208});
    PanelFace(&root, Theme::Panel, true);
    auto* item = root.AddComponent<UIReShopWIndow_GenericListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    GameObject* deco = Stretched("Deco", &root);
    Fill(deco, Theme::WithAlpha(Theme::ShopDeco, 0.25f));
    deco->SetActive(false);
    item->Deco = deco;
    item->IconPref = Placed("IconPref", &root, {0.5f, 1}, {0, -12}, {104, 104});
    // Name, counter and price bar stacked without overlap: the counter's descenders were drawn
    // under the price bar ("Todav").
    item->TMP_Name = TextAt("TMP_Name", &root, {0.5f, 0}, {0, 69}, {230, 24}, 18, TextAnchor::MiddleCenter);
    item->TMP_EnableCount = TextAt("TMP_EnableCount", &root, {0.5f, 0}, {0, 47}, {230, 22}, 15, TextAnchor::MiddleCenter);
    GameObject* price = Placed("Price", &root, {0.5f, 0}, {0, 16}, {220, 30});
    Fill(price, Theme::InnerPanel);
    item->TMP_Value = TextAt("TMP_Value", price, {0.5f, 0.5f}, {14, 0}, {160, 30}, 18, TextAnchor::MiddleCenter);
    item->Dia = PriceCurrency(price, 0.3f);
    item->Best = Badge("Best", &root, {0, 1}, {30, -14}, {56, 22}, Theme::Red, "BEST");
    item->Event = Badge("Event", &root, {1, 1}, {-26, -14}, {44, 22}, Theme::Green, "x2");
    item->NewMark = Badge("NewMark", &root, {1, 1}, {-12, -40}, {20, 20}, Theme::Red, "!");
    GameObject* soldOut = Stretched("SoldOuts", &root);
    Fill(soldOut, Theme::Dim);
    Label(soldOut, "Text", 26, TextAnchor::MiddleCenter)->SetText("SOLD OUT");
    soldOut->SetActive(false);
    item->SoldOuts = soldOut;
}

// The goods detail popup.
void BuildDetail(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    // The frame is tall enough for the lines' view to hold its six unscrolled lines whole
    // above the buttons (a sixth line was cut and ran under Cancel and Buy).
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {760, 540});
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("Lines", frame, {0, 1}, {300, -84}, {440, 330}, false, &content);
    Fill(view, Theme::InnerPanel, true);
    auto* popup = root.AddComponent<UIShopDetail_List>();
    popup->ContentWindow = content;
    popup->SlotObject = DetailLineTemplate;
    popup->ScrollableMaxItemCount = 6;
    popup->TMP_Name = TextAt("TMP_Name", frame, {0.5f, 1}, {0, -40}, {700, 40}, 28, TextAnchor::MiddleCenter);
    popup->Image_Icon = Placed("Image_Icon", frame, {0, 1}, {98, -110}, {104, 104});
    GameObject* cost = Placed("Cost", frame, {0, 1}, {40, -240}, {220, 40});
    Fill(cost, Theme::InnerPanel);
    popup->TMP_Cost = TextAt("TMP_Cost", cost, {0.5f, 0.5f}, {16, 0}, {160, 40}, 22, TextAnchor::MiddleCenter);
    popup->Dia = PriceCurrency(cost, 0.34f);
    GameObject* buy = Placed("BuyButton", frame, {0.5f, 0}, {0, 20}, {700, 64});
    popup->BuyButton = buy;
    popup->Button_Ok = TextButton("Button_Ok", buy, {0.5f, 0.5f}, {110, 0}, {200, 56}, Theme::PrimaryButton, Text("ui_shop_buy"));
    popup->Button_Cancel =
        TextButton("Button_Cancel", buy, {0.5f, 0.5f}, {-110, 0}, {200, 56}, Theme::Slate, Text("ui_cancel"));
    GameObject* get = Placed("GetButton", frame, {0.5f, 0}, {0, 20}, {700, 64});
    popup->GetButton = get;
    popup->Button_Get = TextButton("Button_Get", get, {0.5f, 0.5f}, {0, 0}, {220, 56}, Theme::PrimaryButton, Text("ui_shop_get"));
    get->SetActive(false);
    popup->Button_Detail = TextButton("Button_Detail", frame, {1, 1}, {-44, -40}, {48, 48}, Theme::Slate, "?");
}

// One line of the detail: a reward cell and its name.
void BuildDetailLine(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // The list places a line by its centre 88 px from the left: the name runs on past it.
    RectTransform::Of(root).SetSizeDelta({176, 48});
    auto* line = root.AddComponent<UIShopDetail_List_Item>();
    GameObject* window = Stretched("ItemWindow", &root);
    line->ItemWindow = window;
    if (GameObject* slot = engine::Templates::Instantiate(RewardSlotTemplate, window))
    {
        RectTransform& at = RectTransform::Of(*slot);
        at.SetAnchors({0, 0.5f}, {0, 0.5f});
        at.SetAnchoredPosition({28, 0});
        slot->Transform().SetLocalScale({0.42f, 0.42f, 1});
        line->Slot = slot->GetComponent<UICommonRewardSlot>();
    }
    line->TMP_Name = TextAt("TMP_Name", window, {0, 0.5f}, {60, 0}, {320, 40}, 18);
    line->DoubleEvent = Badge("DoubleEvent", &root, {0, 0.5f}, {384, 0}, {40, 18}, Theme::Green, "x2");
}

// The purchase result: the product, its cells filled by the opening clip, then the buttons.
void BuildResult(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.8f), true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {980, 560});
    auto* result = root.AddComponent<UIShop_Result_List>();
    TextAt("Title", frame, {0.5f, 1}, {0, -30}, {600, 36}, 24, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_shop_result_title"));
    result->TMP_Name = TextAt("TMP_Name", frame, {0.5f, 1}, {0, -70}, {800, 40}, 28, TextAnchor::MiddleCenter);
    result->Image_Good = Placed("Image_Good", frame, {0.5f, 1}, {0, -160}, {104, 104});
    GameObject* cells = Placed("Parent", frame, {0.5f, 0.5f}, {0, -60}, {940, 130});
    result->Parent = cells;
    constexpr int Cells = 8;
    for (int i = 0; i < Cells; ++i)
    {
        GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, cells);
        if (cell == nullptr)
            continue;
        cell->SetName("Cell_" + std::to_string(i));
        RectTransform& at = RectTransform::Of(*cell);
        at.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        at.SetAnchoredPosition({-406.0f + 116.0f * static_cast<float>(i), 0});
        auto* item = cell->AddComponent<UIShop_Result_List_Item>();
        item->Slot = cell->GetComponent<UICommonRewardSlot>();
        GameObject* days = Placed("Image_SubDays", cell, {1, 1}, {-4, -4}, {36, 36});
        item->Image_SubDays = Picture(days, "");
        days->SetActive(false);
    }
    GameObject* buttons = Placed("Buttons", frame, {0.5f, 0}, {0, 50}, {700, 64});
    result->Buttons = buttons;
    GameObject* locker = Placed("LockerButton", buttons, {0.5f, 0.5f}, {-120, 0}, {220, 56});
    result->LockerButton = locker;
    result->Button_Locker =
        TextButton("Button_Locker", locker, {0.5f, 0.5f}, {0, 0}, {220, 56}, Theme::Slate, Text("ui_shop_go_vault"));
    result->Button_Exit =
        TextButton("Button_Exit", buttons, {0.5f, 0.5f}, {120, 0}, {220, 56}, Theme::PrimaryButton, Text("ui_ok"));
    // The opening clip: the cells come at its middle, the buttons after its end.
    auto* animator = frame->AddComponent<engine::skeleton::Animator>();
    animator->AddState("Open", engine::skeleton::AnimationClip{"Open", 0.5f, false,
                                                               {engine::skeleton::ClipEvent{0.25f, "ShowItems"}}});
    animator->SetUnscaledTime(true);
    BindUIAnimationEvents(*animator);
    result->Animator = animator;
}

// One vault line: the gift box, the title, detail and collect.
void BuildLockerLine(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({1040, 116});
    PanelFace(&root, Theme::Panel, true);
    auto* line = root.AddComponent<UIShopWindow_List_ItemLocker>();
    line->Icon = Picture(Placed("Icon", &root, {0, 0.5f}, {70, 0}, {96, 96}), "");
    line->TMP_Name = TextAt("TMP_Name", &root, {0, 0.5f}, {190, 0}, {400, 40}, 24);
    line->Button_Detail =
        TextButton("Button_Detail", &root, {1, 0.5f}, {-240, 0}, {180, 56}, Theme::Slate, Text("ui_shop_detail"));
    line->Button_Get = TextButton("Button_Get", &root, {1, 0.5f}, {-40, 0}, {180, 56}, Theme::PrimaryButton, Text("ui_shop_get"));
}

// The shortfall popups: a message and the close button; the missing-heroine popup's message
// is the goods row's own text.
void BuildLackPopup(GameObject& root, const char* key, bool character)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {560, 260});
    engine::ui::Text* message =
        TextAt("Message", frame, {0.5f, 0.5f}, {0, 30}, {500, 80}, 22, TextAnchor::MiddleCenter);
    message->SetText(Text(key));
    if (character)
        frame->AddComponent<UIShop_Lack_Popup_Character>()->InfoText = message;
    engine::ui::Button* close = ui_template::CloseButton(frame);
    close->GameObject().AddComponent<UIShop_Lack_Popup_Button>()->Button = close;
}
} // namespace

void RegisterShopTemplates()
{
    engine::Templates::Register("UI/UIShop_01", BuildShop);
    engine::Templates::Register(GoodsItemTemplate, BuildGoodsItem);
    shop_templates::RegisterKeeperTemplates();
    engine::Templates::Register("UI/UIShopDetail_PopUp", BuildDetail);
    engine::Templates::Register(DetailLineTemplate, BuildDetailLine);
    engine::Templates::Register("UI/UIShop_ResultPopup", BuildResult);
    engine::Templates::Register(LockerLineTemplate, BuildLockerLine);
    engine::Templates::Register("UI/UIShop_Lack_Dia_Popup",
                                [](GameObject& root) { BuildLackPopup(root, "ui_popup_lackdia", false); });
    engine::Templates::Register("UI/UIShop_Lack_Character_Popup",
                                [](GameObject& root) { BuildLackPopup(root, "shop_need_valkyrie", true); });
    shop_templates::RegisterTradeTemplates();
    shop_templates::RegisterOfferTemplates();
}
