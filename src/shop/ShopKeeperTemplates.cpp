// The shop keeper's window's lists: the booster list over the recommended strip, each a
// half-scale row of tall cards, and their two widgets.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "shop/ShopTemplates.h"
#include "shop/UIShopWindow_Lobby_ListItem.h"
#include "shop/UIShopWindow_Lobby_List.h"
#include "shop/UIReShopWindow_Lobby_ListItemPackage.h"
#include "shop/UIReShopWindow_Lobby_List.h"
#include "shop/UIShopWindow.h"
#include "shop/UIShopWindow_Lobby.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"

namespace
{
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

constexpr const char* BoosterCardTemplate = "UI/CommonUI/UIReShopWindow_Lobby_ListItemPackage";
constexpr const char* StripCardTemplate = "UI/CommonUI/UIShopWindow_Lobby_ListItem";
constexpr const char* KeeperRewardSlot = "UI/CommonUI/UICommonRewardSlot";
constexpr engine::Color BoosterColor = Theme::BoosterCard;
// The lists are laid out at twice the size they are shown at.
constexpr float ListScale = 0.5f;

GameObject* Mark(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                 engine::Color color, const char* label)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Fill(o, color);
    Label(o, "Text", 26, TextAnchor::MiddleCenter)->SetText(label);
    o->SetActive(false);
    return o;
}

UICommonRewardSlot* Cell(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, float scale)
{
    GameObject* cell = engine::Templates::Instantiate(KeeperRewardSlot, parent);
    if (cell == nullptr)
        return nullptr;
    cell->SetName(name);
    RectTransform& at = RectTransform::Of(*cell);
    at.SetAnchors(anchor, anchor);
    at.SetAnchoredPosition(position);
    cell->Transform().SetLocalScale({scale, scale, 1});
    return cell->GetComponent<UICommonRewardSlot>();
}

// A booster card of 370 by 500: effect, name, the delivery thumbnails, the period and the price.
void BuildBoosterCard(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({370, 500});
    ButtonFace(&root, BoosterColor);
    auto* item = root.AddComponent<UIReShopWindow_Lobby_ListItemPackage>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->IconPref = Placed("IconPref", &root, {0.5f, 1}, {0, -36}, {200, 170});
    item->TMP_Name = TextAt("TMP_Name", &root, {0.5f, 1}, {0, -208}, {350, 40}, 32, TextAnchor::MiddleCenter);
    for (int k = 0; k < 3; ++k)
    {
        const std::string name = "Thumnail_" + std::to_string(k);
        if (auto* slot = Cell(name.c_str(), &root, {0.5f, 1}, {-110.0f + 110.0f * static_cast<float>(k), -300}, 0.8f))
        {
            // Blank until a delivery row names its type: a booster without one keeps them so.
            slot->Set(0, 0, 0, false, false);
            item->ThumnailItem.emplace_back(slot);
        }
    }
    // The veil lies under the period and the price: the price line carries the remaining time.
    GameObject* soldOut = Stretched("SoldOuts", &root);
    Fill(soldOut, Theme::Shade(0.55f));
    // The label lies over the icon, clear of the name.
    Label(Placed("Label", soldOut, {0.5f, 1}, {0, -100}, {350, 60}), "Text", 40, TextAnchor::MiddleCenter)
        ->SetText("SOLD OUT");
    soldOut->SetActive(false);
    item->SoldOuts = soldOut;
    // The period sits between the price bar, which drew over its descenders ("davs"), and the
    // thumbnails, whose buttons it ran into.
    item->TMP_EnableCount =
        TextAt("TMP_EnableCount", &root, {0.5f, 0}, {0, 116}, {350, 36}, 26, TextAnchor::MiddleCenter);
    GameObject* price = Placed("Price", &root, {0.5f, 0}, {0, 50}, {330, 64});
    Fill(price, Theme::InnerPanel);
    item->TMP_Value = TextAt("TMP_Value", price, {0.5f, 0.5f}, {0, 0}, {310, 56}, 28, TextAnchor::MiddleCenter);
    item->Dia = Cell("Dia", price, {0, 0.5f}, {36, 0}, 0.5f);
    if (item->Dia)
        item->Dia->GameObject().SetActive(false);
    item->Best = Mark("Best", &root, {0, 1}, {52, -26}, {96, 40}, Theme::Red, "BEST");
    item->Event = Mark("Event", &root, {1, 1}, {-44, -26}, {76, 40}, Theme::Green, "x2");
    item->NewMark = Mark("NewMark", &root, {1, 1}, {-26, -76}, {36, 36}, Theme::Red, "N");
}

// A recommended card of 370 by 500: effect, name, explanation, price and the shortcut.
void BuildStripCard(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({370, 500});
    PanelFace(&root, Theme::Panel, true);
    auto* item = root.AddComponent<UIShopWindow_Lobby_ListItem>();
    item->IconPref = Placed("IconPref", &root, {0.5f, 1}, {0, -40}, {200, 180});
    item->TMP_Name = TextAt("TMP_Name", &root, {0.5f, 1}, {0, -222}, {350, 44}, 32, TextAnchor::MiddleCenter);
    // The explanation ends above the price bar.
    item->TMP_Explain = TextAt("TMP_Explain", &root, {0.5f, 1}, {0, -266}, {340, 46}, 20, TextAnchor::MiddleCenter);
    GameObject* price = Placed("Price", &root, {0.5f, 0}, {0, 130}, {330, 56});
    Fill(price, Theme::InnerPanel);
    item->TMP_Cost = TextAt("TMP_Cost", price, {0.5f, 0.5f}, {0, 0}, {310, 50}, 28, TextAnchor::MiddleCenter);
    item->Slot_Cost = Cell("Slot_Cost", price, {0, 0.5f}, {36, 0}, 0.5f);
    item->Best = Mark("Best", &root, {0, 1}, {52, -26}, {96, 40}, Theme::Red, "BEST");
    GameObject* soldOut = Stretched("SoldOut", &root);
    Fill(soldOut, Theme::Shade(0.55f));
    Label(Placed("Label", soldOut, {0.5f, 1}, {0, -100}, {350, 60}), "Text", 40, TextAnchor::MiddleCenter)
        ->SetText("SOLD OUT");
    soldOut->SetActive(false);
    item->SoldOut.emplace_back(soldOut);
    GameObject* go = Placed("Button_ShortCut", &root, {0.5f, 0}, {0, 50}, {300, 70});
    ButtonFace(go, Theme::PrimaryButton);
    Label(go, "Text", 28, TextAnchor::MiddleCenter)->SetText(Text("ui_shop_shortcut"));
    item->Button_ShortCut = go->AddComponent<engine::ui::Button>();
}

// A list row of cards in a masked view, drawn at half size.
// The view ends some 20 px short of the screen's right edge and holds four whole cards; a
// fifth scrolls in (the fourth was cut by the screen's edge, the fifth never reachable). It
// ends just before the fifth card's place, which at rest it does not show at all (a strip of
// it one pixel wide showed a shortcut button whose centre lay off the screen).
constexpr float CardViewWidth = 1676;
template <class L> L* CardList(const char* name, GameObject* parent, Vector2 position, const char* slot)
{
    GameObject* holder = Placed(name, parent, {0, 1}, position, {CardViewWidth, 506});
    holder->Transform().SetLocalScale({ListScale, ListScale, 1});
    RectTransform* content = nullptr;
    ScrollView("View", holder, {0, 1}, {0, 0}, {CardViewWidth, 506}, true, &content);
    auto* list = holder->AddComponent<L>();
    list->ContentWindow = content;
    list->SlotObject = slot;
    list->ScrollableMaxItemCount = 4;
    return list;
}
} // namespace

namespace shop_templates
{
void BuildKeeperLists(UIShopWindow_Lobby& lobby)
{
    GameObject* window = &lobby.GameObject();
    // The boosters over the recommended goods, right of the keeper.
    lobby.List = CardList<UIReShopWindow_Lobby_List>("List_Booster", window, {420, 0}, BoosterCardTemplate);
    lobby.Strip = CardList<UIShopWindow_Lobby_List>("List_Recommend", window, {420, -253}, StripCardTemplate);
}

void RegisterKeeperTemplates()
{
    engine::Templates::Register(BoosterCardTemplate, BuildBoosterCard);
    engine::Templates::Register(StripCardTemplate, BuildStripCard);
}
} // namespace shop_templates
