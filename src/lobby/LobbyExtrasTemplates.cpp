/*
 * Builds the lobby's game event, exchange and promotion popups, their list rows, the banner strip
 * and the buttons around them. RegisterLobbyExtrasTemplates ties builder functions to template
 * names, and a builder then fills the root object it is given. BuildLobbyExtras works directly on
 * objects passed in by its caller and adds the strip and the buttons to them. The visible parts
 * come from small placement helpers and are handed to behaviour components through their fields.
 * List rows and banner dots are passed on by template name, so registration has to come before
 * they are instantiated.
 */
#include "lobby/LobbyExtrasTemplates.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UILobbyPromotion_List.h"
#include "lobby/UILobbyPromotion_List_Item.h"
#include "lobby/UILobby_Banner.h"
#include "lobby/UILobby_BannerImage.h"
#include "lobby/UILobby_BannerNavi.h"
#include "lobby/UILobby_Buttons.h"
#include "lobby/UILobby_FirstPurchase.h"
#include "lobby/UILobby_GameEvent_List.h"
#include "lobby/UILobby_GameEvent_List_Item.h"
#include "lobby/UILobby_TradePopup.h"
#include "lobby/UILobby_Trade_Button.h"
#include "resources/BundleAsset.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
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
using ui_template::Label;
using ui_template::Panel;
using ui_template::Placed;
using ui_template::Stretched;

// These names are used twice, once at registration and once by the list or banner that is given
// the name; sharing the constant keeps the two in step.
constexpr const char* NaviTemplate = "UI/CommonUI/UILobby_BannerNavi";
constexpr const char* GameEventItemTemplate = "UI/CommonUI/UILobby_GameEvent_List_Item";
constexpr const char* PromotionItemTemplate = "UI/CommonUI/UILobbyPromotion_List_Item";

std::string ExtrasText(const char* key)
{
    return TextManager::Instance().GetText(key);
}

engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleCenter)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

engine::ui::Button* CaptionedButton(GameObject* o, const std::string& caption, int fontSize)
{
    auto* button = o->AddComponent<engine::ui::Button>();
    Label(o, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(caption);
    return button;
}

engine::ui::Button* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             engine::Color color, const std::string& caption, int fontSize = 22)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ui_template::ButtonFace(o, color);
    return CaptionedButton(o, caption, fontSize);
}

/// A button in the frame of `dress` with the picture `icon` at its left and `caption` beside it,
/// as the lobby's other buttons wear theirs.
engine::ui::Button* DressedButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, ui_template::Dress dress, const std::string& icon,
                                    const std::string& caption, int fontSize)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ui_template::Dressed(o, dress, true);
    auto* button = o->AddComponent<engine::ui::Button>();
    // The picture is 20 less than the button's height: 24 for the 44 high exchange buttons, 36 for
    // the 56 high promotion button.
    Label(ui_template::IconBeside(o, icon, size.y - 20.0f, 4.0f), "Text", fontSize, TextAnchor::MiddleCenter)
        ->SetText(caption);
    return button;
}

// Creates a reward slot anchored to the middle of its parent, with the position counted from
// there. It gives null when the template yields no object, and the callers pass the result on into
// the popup's fields, so code that reads those fields must allow for null.
UICommonRewardSlot* SlotAt(GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return o->GetComponent<UICommonRewardSlot>();
}

/// The "X" of a popup's frame: it closes the popup as the back key does.
void BackButton(GameObject* frame)
{
    engine::ui::Button* close = ui_template::CloseButton(frame);
    close->GameObject().AddComponent<UIWindowBackButton>()->Button = close;
}

// Makes the dialog frame for popups whose body is a list. The title comes from a text key, and a
// null key leaves it as the frame made it. The frame's message text is switched off because the
// list takes its place.
GameObject* PopupFrame(GameObject& root, const char* titleKey, Vector2 size)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, size);
    if (title != nullptr && titleKey != nullptr)
        title->SetText(ExtrasText(titleKey));
    if (text != nullptr)
        text->GameObject().SetActive(false);
    BackButton(frame);
    return frame;
}

// The game events -----------------------------------------------------------------------------

void BuildGameEventItem(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({660, 78});
    ui_template::ButtonFace(&root, ui_template::TitleColor);
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<UILobby_GameEvent_List_Item>();
    item->TMP_Name = TextAt("TMP_Name", &root, {0, 1}, {12, -6}, {300, 30}, 22, TextAnchor::MiddleLeft);
    item->TMP_Time = TextAt("TMP_Time", &root, {1, 1}, {-12, -6}, {330, 30}, 16, TextAnchor::MiddleRight);
    item->TMP_Content = TextAt("TMP_Content", &root, {0, 0}, {12, 6}, {636, 34}, 18, TextAnchor::MiddleLeft);
}

void BuildGameEventPopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, "ui_lobby_event", {720, 480});
    ui_template::VerticalListView<UILobby_GameEvent_List>("List", frame, {0.5f, 0.5f}, {0, -24}, {690, 380},
                                                          GameEventItemTemplate, 5);
}

// The exchange popup --------------------------------------------------------------------------

void BuildTradePopup(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* notice = nullptr;
    // DialogFrame is called directly and not through PopupFrame, which would switch off the
    // message text; here that text serves as the notice.
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &notice, {680, 500});
    BackButton(frame);
    auto* popup = root.AddComponent<UILobby_TradePopup>();
    popup->TMP_Title = title;
    // The notice label's parent carries the rectangle, so it is the parent that is moved to a 620
    // x 50 strip, 90 below the frame's top edge.
    RectTransform& noticeRect = RectTransform::Of(*notice->GameObject().Parent());
    noticeRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    noticeRect.SetAnchoredPosition({0, -90});
    noticeRect.SetSizeDelta({620, 50});
    notice->SetFontSize(18);
    popup->TMP_Notice = notice;
    popup->Slot_Cost = SlotAt(frame, {-200, 70}, {88, 88});
    popup->TMP_CostName = TextAt("TMP_CostName", frame, {0.5f, 0.5f}, {-200, 10}, {200, 26}, 18);
    TextAt("Arrow", frame, {0.5f, 0.5f}, {0, 70}, {60, 40}, 30)->SetText(">");
    popup->Slot_Item = SlotAt(frame, {200, 70}, {88, 88});
    popup->TMP_ProductionName.emplace_back(TextAt("TMP_ProductionName", frame, {0.5f, 0.5f}, {200, 10}, {240, 26}, 18));
    popup->TMP_TradeAbleCount = TextAt("TMP_TradeAbleCount", frame, {0.5f, 0.5f}, {0, -24}, {400, 24}, 16);
    popup->TMP_MaxQuantity = TextAt("TMP_MaxQuantity", frame, {0.5f, 0.5f}, {272, -60}, {100, 28}, 18);
    // The counter is 420 wide. MIN takes 70 and leaves a gap of 6 before the minus button at 76;
    // the right side mirrors this, which leaves the middle for the 90 wide quantity.
    GameObject* counter = Placed("Counter", frame, {0.5f, 0.5f}, {0, -60}, {420, 48});
    Panel(counter, ui_template::TitleColor);
    popup->TMP_Quantity = TextAt("TMP_Quantity", counter, {0.5f, 0.5f}, {0, 0}, {90, 40}, 24);
    popup->Button_Minimum = ButtonAt("Button_Minimum", counter, {0, 0.5f}, {0, 0}, {70, 48}, Theme::LobbySlate, "MIN", 18);
    popup->Button_Minus = ButtonAt("Button_Minus", counter, {0, 0.5f}, {76, 0}, {56, 48}, Theme::LobbySlate, "-", 26);
    popup->Button_Add = ButtonAt("Button_Add", counter, {1, 0.5f}, {-76, 0}, {56, 48}, Theme::LobbySlate, "+", 26);
    popup->Button_Maximum = ButtonAt("Button_Maximum", counter, {1, 0.5f}, {0, 0}, {70, 48}, Theme::LobbySlate, "MAX", 18);
    popup->Button_KeyPad = ButtonAt("Button_KeyPad", frame, {0.5f, 0.5f}, {-260, -60}, {60, 48}, Theme::LobbySlate,
                                     ExtrasText("ui_exchange_keypad"), 16);
    auto trade = ui_template::PushButton("Button_Trade", frame, {0, 24}, ui_template::YesColor);
    // The button's own caption is emptied because the cost slot and its amount are laid over the
    // button instead.
    trade.label->SetText(std::string());
    popup->Button_Trade = trade.button;
    GameObject* tradeObject = &trade.button->GameObject();
    popup->Slot_ButtonCost = SlotAt(tradeObject, {-60, 0}, {44, 44});
    popup->TMP_CostValue = TextAt("TMP_CostValue", tradeObject, {0.5f, 0.5f}, {24, 0}, {110, 40}, 22);
    // The dimming sheet stretches over the whole frame and starts hidden; the popup reaches it
    // through ButtonDim.
    GameObject* dim = Stretched("ButtonDim", frame);
    Panel(dim, Theme::Dim);
    dim->SetActive(false);
    popup->ButtonDim = dim;
}

// The promotion popup -------------------------------------------------------------------------

GameObject* Mark(const char* name, GameObject* parent, engine::Color color, const std::string& caption)
{
    // The four marks of a row share this one spot at the right edge and start hidden, so the row
    // has to show at most one at a time or they overlap.
    GameObject* o = Placed(name, parent, {1, 0.5f}, {-12, 0}, {120, 48});
    ui_template::ButtonFace(o, color);
    Label(o, "Text", 18, TextAnchor::MiddleCenter)->SetText(caption);
    o->SetActive(false);
    return o;
}

void BuildPromotionItem(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({680, 132});
    ui_template::ButtonFace(&root, ui_template::TitleColor);
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<UILobbyPromotion_List_Item>();
    // The icon spans 12 to 120, and the name and explanation start at 132, another 12 further on.
    GameObject* icon = Placed("Image_Icon", &root, {0, 0.5f}, {12, 0}, {108, 108});
    Panel(icon, Theme::Shade(0.3f));
    item->Image_Icon = icon;
    item->TMP_Name = TextAt("TMP_Name", &root, {0, 1}, {132, -8}, {380, 32}, 22, TextAnchor::MiddleLeft);
    item->TMP_Explain = TextAt("TMP_Explain", &root, {0, 0.5f}, {132, -10}, {400, 56}, 16, TextAnchor::MiddleLeft);
    // The time ends 140 from the right edge, clear of the marks, which take up 12 + 120 = 132.
    item->TMP_LeftTime = TextAt("TMP_LeftTime", &root, {1, 1}, {-140, -8}, {110, 48}, 16);
    item->Reward = Mark("Reward", &root, Theme::Gold, ExtrasText("ui_daily_payments_claim"));
    item->Locker = Mark("Locker", &root, Theme::LobbySlate, ExtrasText("ui_daily_payments_storage"));
    item->Complete = Mark("Complete", &root, ui_template::NoColor, ExtrasText("ui_daily_payments_claimed"));
    item->Shop = Mark("Shop", &root, ui_template::YesColor, ExtrasText("ui_daily_payments_shop"));
}

void BuildPromotionPopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, "ui_daily_payments", {740, 560});
    ui_template::VerticalListView<UILobbyPromotion_List>("List", frame, {0.5f, 0.5f}, {0, -24}, {710, 460},
                                                         PromotionItemTemplate, 4);
}

// The icon effect of a pass: its picture (the object's "sprite"), breathing slowly.
void BuildPromotionIconFx(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({104, 104});
    const ObjectAsset* asset = ObjectAsset::Building();
    // A null asset is allowed for: Picture then gets an empty name.
    ui_template::Picture(&root, asset != nullptr ? std::string(asset->Parameter("sprite")) : std::string());
}

// The page dot of the banner strip ------------------------------------------------------------

void BuildBannerNavi(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({12, 12});
    auto* navi = root.AddComponent<UILobby_BannerNavi>();
    // On and Off fill the same 12 x 12 dot and are both left active here; the component holds the
    // two objects so it can show the one that fits its page.
    GameObject* on = Stretched("On", &root);
    Panel(on, Theme::Gold);
    GameObject* off = Stretched("Off", &root);
    Panel(off, Theme::LobbySlate);
    navi->On = on;
    navi->Off = off;
}

} // namespace

// The exchange popup takes its name from the popup class, so a rename there carries over to the
// registration. Registering only stores the builders under their names; they run later, when a
// template is instantiated.
void RegisterLobbyExtrasTemplates()
{
    engine::Templates::Register(NaviTemplate, BuildBannerNavi);
    engine::Templates::Register(GameEventItemTemplate, BuildGameEventItem);
    engine::Templates::Register(PromotionItemTemplate, BuildPromotionItem);
    engine::Templates::Register("UI/UIGameEvent", BuildGameEventPopup);
    engine::Templates::Register("UI/" + std::string(UILobby_TradePopup::PopupName), BuildTradePopup);
    engine::Templates::Register("UI/UILobbyPromotion", BuildPromotionPopup);
    engine::Templates::Register("UI/LobbyPromotionIconFx", BuildPromotionIconFx);
}

// Adds parts to objects the caller already has. A second call on the same objects would add a
// second set, as nothing here looks for existing parts.
void BuildLobbyExtras(GameObject& root, GameObject& topLeft)
{
    // The banner strip, on the right above the world button.
    GameObject* strip = Placed("Banner", &root, {1.0f, 0.0f}, {-24, 216}, {300, 132});
    Panel(strip, Theme::Shade(0.35f));
    // Without the mask the two side banners would show next to the strip, as they lie fully
    // outside it.
    strip->AddComponent<engine::ui::Mask>();
    auto* banner = strip->AddComponent<UILobby_Banner>();
    banner->Sprites_Banner = {"Sprites/lobby_banner_1", "Sprites/lobby_banner_2", "Sprites/lobby_banner_3"};
    // Slots are as wide as the strip, 300, so at rest the middle one fills its width and the
    // neighbours wait just beyond either edge.
    const float slotX[] = {-300, 0, 300};
    const char* slotNames[] = {"Banner_Left", "Banner_Center", "Banner_Right"};
    for (int i = 0; i < 3; ++i)
    {
        GameObject* slot = Placed(slotNames[i], strip, {0.5f, 0.5f}, {slotX[i], 6}, {300, 116});
        auto* image = slot->AddComponent<UILobby_BannerImage>();
        GameObject* sprite = Stretched("Image_Banner", slot);
        image->Image_Banner = sprite->AddComponent<engine::ui::Image>();
        // Two pictures fill the slot, a sprite image and a raw image. The raw one starts hidden,
        // so the sprite image is the one in use at first.
        GameObject* raw = Stretched("RawImage_Banner", slot);
        image->RawImage_Banner = raw->AddComponent<engine::ui::RawImage>();
        raw->SetActive(false);
        // The index carries meaning: 0 is left, 1 centre, 2 right, in the order of slotX and
        // slotNames.
        banner->Banners[static_cast<size_t>(i)] = image;
    }
    GameObject* dots = Placed("LayOutNavi", strip, {0.5f, 0.0f}, {0, 0}, {280, 14});
    auto* row = dots->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(6);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // The layout only places the dots and must not stretch them, or they would lose their 12 x 12
    // size. Three dots would take 3 x 12 + 2 x 6 = 48, centred in the 280 wide row.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    banner->LayOutNavi = dots;
    banner->Navi = NaviTemplate;
    auto* trigger = strip->AddComponent<engine::ui::EventTrigger>();
    // The listeners hold a reference that is tested before use, not a bare pointer, so an event
    // that arrives when the banner is gone does nothing.
    engine::Ref<UILobby_Banner> ref(banner);
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](const engine::PointerEvent& event) {
        if (ref)
            ref->OnClickDown(event.position);
    });
    // Press and release both pass on the pointer's position, which gives the banner the two ends
    // of a swipe.
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](const engine::PointerEvent& event) {
        if (ref)
            ref->OnClickUp(event.position);
    });

    // The exchange buttons under the player panel, in its HUD group: they leave the screen with
    // it while the HUD is hidden or the customisation screen is open.
    GameObject* trades = Placed("Trades", &topLeft, {0.0f, 1.0f}, {0, -134}, {420, 48});
    const struct
    {
        const char* name;
        UILobby_TradePopup::PopupType type;
        const char* key;
        const char* icon;
    } kinds[] = {{"Button_Trade_Meteor", UILobby_TradePopup::PopupType::Meteor, "ui_exchange_meteor_title",
                  "Sprites/icon_diamond"},
                 {"Button_Trade_Active", UILobby_TradePopup::PopupType::Active, "ui_exchange_stamina_title",
                  "Sprites/icon_stamina"},
                 {"Button_Trade_Gold", UILobby_TradePopup::PopupType::Gold, "ui_lobby_trade_gold", "Sprites/icon_gold"}};
    float x = 0.0f;
    for (const auto& kind : kinds)
    {
        auto* control = DressedButtonAt(kind.name, trades, {0, 0.5f}, {x, 0}, {136, 44},
                                        ui_template::Dress::SecondaryButton, kind.icon, ExtrasText(kind.key),
                                        Theme::LabelSmall);
        auto* button = control->GameObject().AddComponent<UILobby_Trade_Button>();
        button->Button = control;
        button->Type = kind.type;
        // The step is the width of 136 plus a gap of 6. The buttons start at 0, 142 and 284, and
        // the last ends at 420, the width of Trades, so a fourth kind would need a wider group.
        x += 142.0f;
    }

    // The promotion and first-purchase buttons left of the world button.
    auto* promotionControl =
        DressedButtonAt("Button_Promotion", &root, {1.0f, 0.0f}, {-340, 24}, {140, 56},
                        ui_template::Dress::SecondaryButton, "Sprites/lobby_button_pass", ExtrasText("ui_daily_payments"), 18);
    promotionControl->GameObject().AddComponent<UILobby_Button_Promotion>()->Button = promotionControl;
    // The holder sits at 90, above the promotion button, whose top is at 24 + 56 = 80. The
    // component goes on the holder and not on the button, so hiding the button does not switch the
    // component off.
    GameObject* first = Placed("FirstPurchase", &root, {1.0f, 0.0f}, {-340, 90}, {140, 64});
    auto* firstPurchase = first->AddComponent<UILobby_FirstPurchase>();
    GameObject* firstButton = Stretched("FirstButton", first);
    ui_template::ButtonFace(firstButton, Theme::Gold);
    firstPurchase->FirstButton = firstButton;
    firstPurchase->Button_First = firstButton->AddComponent<engine::ui::Button>();
    firstPurchase->TMP_Time = TextAt("TMP_Time", firstButton, {0.5f, 0.5f}, {0, 0}, {130, 40}, 20);
    firstButton->SetActive(false);
}
