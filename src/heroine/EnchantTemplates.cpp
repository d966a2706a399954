// The templates of the enchantment popup and of its list rows, and the enchant parts of the
// equipment tab.

#include <string>

#include "core/ID_Item.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterInfo_Equipment_Button_Enchant.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantApply.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantCancel.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantItem.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantWindowClose.h"
#include "heroine/UICharacterInfo_Equipment_Enchant.h"
#include "heroine/UICharacterInfo_Equipment_EnchantInfo.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_AppliedInfo.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_List.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_ListItem.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_SelectedInfo.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_StatInfo.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_Window.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"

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

// One constant names the row for both its registration and the two lists that create it. If the
// two differed, the lists would ask for a template that nobody registered.
constexpr const char* EnchantRowTemplate = "UI/CommonUI/UICharacterInfo_Equipment_Enchant_ListItem";
constexpr float RowWidth = 470.0f;
constexpr float RowHeight = 46.0f;
// Four matches the four attribution pairs that ShowEnchantStats writes out. With fewer lines the
// later attributions would not be shown, and further lines would stay blank.
constexpr int StatLines = 4;

/// One enchantment row: the owned look, the picked frame, the applied badge, the icon and
/// name, and the dim cover with its lock of a row not owned.
void BuildEnchantRow(GameObject& root)
{
    // Both anchors sit on the parent's top left corner, so the row doesn't stretch and the size
    // delta below is its full size.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({RowWidth, RowHeight});
    Fill(&root, Theme::InnerPanel, true);
    auto* item = root.AddComponent<UICharacterInfo_Equipment_Enchant_ListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->Normal = Stretched("Normal", &root);
    Fill(item->Normal.Get(), Theme::Slate);
    item->Selected = Stretched("Selected", &root);
    Fill(item->Selected.Get(), Theme::EnchantSelectedEdge);
    // The edge colour fills the whole row and this inner fill is 6 smaller each way, 464 by 40.
    // Being centred, it leaves a border 3 wide on each side.
    Fill(Placed("Fill", item->Selected.Get(), {0.5f, 0.5f}, {0, 0}, {RowWidth - 6, RowHeight - 6}), Theme::PrimaryButton);
    item->Icon = Picture(Placed("Icon", &root, {0, 0.5f}, {6, 0}, {38, 38}), "");
    // The name runs from 54 to 374, between the icon, which ends at 44, and the applied badge,
    // which starts at 470 - 8 - 84 = 378. The field is a list, and UpdateInfo writes the same name
    // to each of its entries.
    item->EncantNames.emplace_back(TextAt("Name", &root, {0, 0.5f}, {54, 0}, {320, 34}, 19));
    item->Applied = Placed("Applied", &root, {1, 0.5f}, {-8, 0}, {84, 30});
    Fill(item->Applied.Get(), Theme::EnchantApplied);
    Label(item->Applied.Get(), "Text", 15, TextAnchor::MiddleCenter)->SetText(Text("ui_enchant_applied"));
    item->Unacquired = Stretched("Unacquired", &root);
    Fill(item->Unacquired.Get(), Theme::Shade(0.55f));
    // The lock is a child of the cover, so switching the cover on or off takes the lock with it.
    Picture(Placed("Lock", item->Unacquired.Get(), {1, 0.5f}, {-12, 0}, {30, 30}), "Sprites/icon_lock");
    // The row starts with no state showing and UpdateInfo turns on those that apply. The click
    // handler reads these active flags too, so they decide what a click does as well as how the
    // row looks.
    for (auto* state : {&item->Normal, &item->Selected, &item->Applied, &item->Unacquired})
        (*state)->SetActive(false);
}

/// A panel of four stat lines under a caption.
template <class P> P* StatPanel(const char* name, GameObject* parent, Vector2 position, const char* caption)
{
    // P is the component that fills the panel. It must have a StatInfos list, which is the one
    // thing this function needs of it.
    GameObject* panel = Placed(name, parent, {0, 1}, position, {250, 196});
    PanelFace(panel, Theme::Panel);
    TextAt("Caption", panel, {0.5f, 1}, {0, -6}, {230, 30}, 18, TextAnchor::MiddleCenter)->SetText(Text(caption));
    auto* info = panel->AddComponent<P>();
    for (int i = 0; i < StatLines; ++i)
    {
        const std::string lineName = "Stat" + std::to_string(i);
        // Lines are 38 apart and 34 high, which leaves a gap of 4. The last one starts at -42 - 38
        // * 3 = -156 and ends at -190, just inside the panel's height of 196.
        GameObject* line = Placed(lineName.c_str(), panel, {0.5f, 1}, {0, -42.0f - 38.0f * static_cast<float>(i)}, {230, 34});
        Fill(line, Theme::InnerPanel);
        auto* stat = line->AddComponent<UICharacterInfo_Equipment_Enchant_StatInfo>();
        stat->StatName = TextAt("StatName", line, {0, 0.5f}, {8, 0}, {130, 30}, 16);
        stat->StatValue = TextAt("StatValue", line, {1, 0.5f}, {-8, 0}, {90, 30}, 16, TextAnchor::MiddleRight);
        // The order of appending matters: line i shows attribution i + 1 of the row.
        info->StatInfos.emplace_back(stat);
    }
    return info;
}

// Builds the popup as a dim layer over the whole parent with a fixed 1060 by 620 frame on it. Each
// widget is given its own texts, images and covers but no pointer to another widget, because they
// work together through messages. A new part therefore needs the right subscriptions rather than
// wiring here.
void BuildEnchantPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1060, 620});
    auto* window = frame->AddComponent<UICharacterInfo_Equipment_Enchant_Window>();

    // The piece: its icon and its name with the enchantments it carries.
    GameObject* cell = Placed("EquipmentCell", frame, {0, 1}, {24, -18}, {72, 72});
    Fill(cell, Theme::InnerPanel);
    Picture(Stretched("Frame", cell), "Sprites/frame_grade_1");
    window->EquipmentIcon = Picture(Placed("EquipmentIcon", cell, {0.5f, 0.5f}, {0, 0}, {60, 60}), "");
    window->EquipmentName = TextAt("EquipmentName", frame, {0, 1}, {110, -34}, {560, 40}, 24);

    // The two lists: the enchantments of the first slot above those of the second.
    const std::pair<int32_t, const char*> kinds[] = {{1, "ui_enchant_prefix"}, {2, "ui_enchant_suffix"}};
    // The first pair makes the list of type 1 and the second that of type 2. The type is what the
    // list later passes on to choose its rows, so it must stay matched with its title.
    for (size_t i = 0; i < std::size(kinds); ++i)
    {
        // The titles start at -104 and -356. Each list begins 34 lower and is 206 high, so the
        // first ends at -344, 12 above the second title, and the second ends at -596, 24 above the
        // frame's bottom.
        const float top = -104.0f - 252.0f * static_cast<float>(i);
        TextAt(i == 0 ? "PrefixTitle" : "SuffixTitle", frame, {0, 1}, {24, top}, {488, 30}, 18)
            ->SetText(Text(kinds[i].second));
        auto* list = ui_template::VerticalListView<UICharacterInfo_Equipment_Enchant_List>(
            i == 0 ? "PrefixList" : "SuffixList", frame, {0, 1}, {24, top - 34}, {488, 206}, EnchantRowTemplate, 4,
            Theme::Track);
        list->EnchantType = kinds[i].first;
        // The field keeps the notice's object rather than its text, since the list has only to
        // show or hide it. That is why the text component is fetched again to set the words.
        list->EmptyNotice = &TextAt("EmptyNotice", &list->GameObject(), {0.5f, 0.5f}, {0, 0}, {460, 40}, 18,
                                    TextAnchor::MiddleCenter)->GameObject();
        list->EmptyNotice->GetComponent<engine::ui::Text>()->SetText(Text("ui_enchant_empty"));
        // Hidden until the list has been built for a piece and is known to be empty.
        list->EmptyNotice->SetActive(false);
    }

    // The picked enchantment's stats beside those the piece carries of its type.
    StatPanel<UICharacterInfo_Equipment_Enchant_SelectedInfo>("SelectedInfo", frame, {536, -104}, "ui_enchant_selected");
    // The panel starts 4 to the right of the first, which covers 536 to 786, and ends at 1040, in
    // line with the scrolls and the apply button below.
    StatPanel<UICharacterInfo_Equipment_Enchant_AppliedInfo>("AppliedInfo", frame, {790, -104}, "ui_enchant_current");

    // The scrolls, the rate, the cost and the three buttons.
    GameObject* scrolls = Placed("Scrolls", frame, {0, 1}, {536, -314}, {504, 120});
    PanelFace(scrolls, Theme::Panel);
    const int32_t scrollIds[] = {ID_Item::Enchant_Scroll_1, ID_Item::Enchant_Scroll_2, ID_Item::Enchant_Scroll_3};
    // Each button is 156 wide and they are 166 apart, so they start at 12, 178 and 344. The last
    // ends at 500 within the panel's 504.
    for (size_t i = 0; i < std::size(scrollIds); ++i)
    {
        const std::string name = "Scroll" + std::to_string(scrollIds[i]);
        auto* scroll = ButtonAt<UICharacterInfo_Equipment_Button_EnchantItem>(
            name.c_str(), scrolls, {0, 0.5f}, {12.0f + 166.0f * static_cast<float>(i), 0}, {156, 104}, Theme::InnerPanel);
        // The id is given after the component has been added. ShowScroll compares it with the id
        // of the row it has loaded, so a later redraw picks up the right item even if the button
        // woke before this line.
        scroll->ItemID = scrollIds[i];
        scroll->Icon = Picture(Placed("Icon", &scroll->GameObject(), {0, 1}, {6, -6}, {60, 60}), "");
        scroll->Count = TextAt("Count", &scroll->GameObject(), {0, 1}, {70, -10}, {80, 28}, 18, TextAnchor::MiddleRight)
                            ->GameObject()
                            .AddComponent<UIMaterialString>();
        scroll->Rate = TextAt("Rate", &scroll->GameObject(), {0.5f, 0}, {0, 6}, {144, 30}, 19, TextAnchor::MiddleCenter);
        scroll->Disable = Stretched("Disable", &scroll->GameObject());
        Fill(scroll->Disable.Get(), Theme::Dim);
        // Scroll buttons act on press and release, so that holding one keeps adding, while the
        // other buttons here act on a click. This call is made for them alone.
        BindHold(scroll);
    }

    auto* rate = Placed("EnchantInfo", frame, {0, 1}, {536, -448}, {244, 56})->AddComponent<UICharacterInfo_Equipment_EnchantInfo>();
    Fill(&rate->GameObject(), Theme::Track);
    TextAt("Caption", &rate->GameObject(), {0, 0.5f}, {10, 0}, {120, 40}, 17)->SetText(Text("ui_enchant_rate"));
    rate->TotalRate = TextAt("TotalRate", &rate->GameObject(), {1, 0.5f}, {-10, 0}, {110, 44}, 28, TextAnchor::MiddleRight);

    auto* cancel = ButtonAt<UICharacterInfo_Equipment_Button_EnchantCancel>("Button_EnchantCancel", frame, {0, 1},
                                                                             {790, -448}, {250, 56});
    // The face and caption lie on a child that is hidden while there is nothing to cancel. The
    // button's own object stays active, and with it the component that has to show the child
    // again.
    cancel->Window = Stretched("Window", &cancel->GameObject());
    ButtonFace(cancel->Window.Get(), Theme::Slate, false);
    Label(cancel->Window.Get(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_enchant_cancel"));

    auto* apply = ButtonAt<UICharacterInfo_Equipment_Button_EnchantApply>("Button_EnchantApply", frame, {1, 0},
                                                                           {-20, 24}, {504, 86});
    GameObject* back = Stretched("GoldButtonImage", &apply->GameObject());
    // The kept image is the one that Redraw switches by whether the gold covers the cost.
    apply->GoldButtonImage = SteadyCostLook(ButtonFace(back, Theme::PrimaryButton, false));
    TextAt("Label", &apply->GameObject(), {0.5f, 1}, {0, -6}, {480, 36}, 24, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_equipment_enchant"));
    Picture(Placed("GoldIcon", &apply->GameObject(), {0.5f, 0}, {-70, 8}, {30, 30}), "Sprites/icon_gold");
    apply->GoldValue = TextAt("GoldValue", &apply->GameObject(), {0.5f, 0}, {30, 6}, {160, 34}, 22, TextAnchor::MiddleLeft)
                           ->GameObject()
                           .AddComponent<UIMaterialString>();
    apply->Disable = Stretched("Disable", &apply->GameObject());
    Fill(apply->Disable.Get(), Theme::Dim);

    auto* close = ButtonAt<UICharacterInfo_Equipment_Button_EnchantWindowClose>("Button_Close", frame, {1, 1}, {-10, -10},
                                                                                 {44, 44}, Theme::Slate);
    // A plain letter, not a text key, so it doesn't change with the language.
    Label(&close->GameObject(), "Text", 22, TextAnchor::MiddleCenter)->SetText("X");
}

} // namespace

// Adds the enchant parts to a tab window built elsewhere. The names component works out whether
// enchanting is open and tells the button by message, so the two must be added together: without
// the first, the button would never hear the answer.
void AddEquipmentTabEnchant(GameObject* window)
{
    // The selected piece's enchant names over its name, and the lock text over the enchant
    // button, which stands over the enhance button.
    auto* names = window->AddComponent<UICharacterInfo_Equipment_Enchant>();
    // The space is 200 wide and holds two halves of 98 with a gap of 4. The prefix is aligned
    // right and the suffix left, so the two names meet in the middle.
    names->EquipmentNameSpace = Placed("EquipmentNameSpace", window, {1, 0}, {-260, 62}, {200, 24});
    names->PrefixObj = Placed("PrefixObj", names->EquipmentNameSpace.Get(), {0, 0.5f}, {0, 0}, {98, 24});
    names->Prefix = Label(names->PrefixObj.Get(), "Text", 15, TextAnchor::MiddleRight);
    names->SuffixObj = Placed("SuffixObj", names->EquipmentNameSpace.Get(), {1, 0.5f}, {0, 0}, {98, 24});
    names->Suffix = Label(names->SuffixObj.Get(), "Text", 15, TextAnchor::MiddleLeft);
    names->EquipmentNameSpace->SetActive(false);
    // Just above the enchant button (88 to 138), clear of it.
    names->AwakenLimitInfoText = TextAt("AwakenLimitInfoText", window, {1, 0}, {-85, 142}, {170, 24}, 14,
                                        TextAnchor::MiddleCenter);
    // Both this text and the names stay hidden until a piece is clicked, as Redraw does nothing
    // before that.
    names->AwakenLimitInfoText->GameObject().SetActive(false);

    // The button covers 250 to 90 from the right edge and the lock text 255 to 85, so both are
    // centred at 170. Move one and the other must follow.
    auto* enchant = ButtonAt<UICharacterInfo_Equipment_Button_Enchant>("Button_Enchant", window, {1, 0}, {-90, 88},
                                                                         {160, 50}, Theme::Slate);
    Label(&enchant->GameObject(), "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_equipment_enchant"));
    enchant->Disable = Stretched("Disable", &enchant->GameObject());
    Fill(enchant->Disable.Get(), Theme::Dim);
    Picture(Placed("Lock", enchant->Disable.Get(), {1, 1}, {-4, -4}, {22, 22}), "Sprites/icon_lock");
}

// Has to run before the popup is first opened, since opening it looks the templates up by these
// names.
void RegisterEnchantTemplates()
{
    // The key has the "UI/" prefix, while the button that opens the popup sends the bare
    // PopupName. Starting from a std::string makes the plus join text.
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Equipment_Button_Enchant::PopupName, BuildEnchantPopup);
    engine::Templates::Register(EnchantRowTemplate, BuildEnchantRow);
}
