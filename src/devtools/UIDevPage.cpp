/*
 * Runs the developer page, from the templates that build it to the request it sends. A tab tap
 * rebuilds the sub-selection entries, marks the first one and redraws the amounts; the step
 * buttons then add to a change that the apply button sends with the tab id and the selected
 * entry's id. The entries hold the selection mark, and both the shown amount and the request read
 * it from there. One request is out at a time, until a user data update or the error carrying that
 * same packet releases it. Tab buttons, captions and value window positions share one index, set
 * by the button order table.
 */
#include "devtools/UIDevPage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_UserEmergency.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Theme.h"
#include "devtools/UIDevSubButton.h"
#include "devtools/UIDevSubButtonList.h"

using dev_page::DrawLabel;

namespace
{

using Info = UIDevSubButton::Info;

// The tab ids in the order of their buttons under TapButtons.
constexpr int32_t TabsByButton[] = {UIDevPage::TabCashDiamond, UIDevPage::TabDiamond,        UIDevPage::TabGold,
                                    UIDevPage::TabHeart,       UIDevPage::TabItem,           UIDevPage::TabValkyriePiece,
                                    UIDevPage::TabValkyrieAvatar};

// These tabs need an entry's id beside the amount; for the others the request's id stays 0.
bool HasSubSelection(int32_t tab)
{
    return tab == UIDevPage::TabItem || tab == UIDevPage::TabValkyriePiece || tab == UIDevPage::TabValkyrieAvatar;
}

// Clamps before narrowing, so an amount of 3,000,000,000 shows as 2,147,483,647 and does not wrap
// to a negative number.
std::string AmountText(int64_t amount)
{
    return GameUtil::ToNumberText(static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

// Finds the caption by the child name "Text" that ClickButton gives it. A null button, no such
// child or no text component gives null, which DrawLabel accepts.
engine::ui::Text* LabelOf(engine::GameObject* button)
{
    engine::GameObject* label = button ? button->Find("Text") : nullptr;
    return label ? label->GetComponent<engine::ui::Text>() : nullptr;
}

} // namespace

// ---- UIDevPage ----

int UIDevPage::TabButtonIndex(int32_t id)
{
    // Tab ids are not positions: 101 is button 0 and 9 is button 6.
    for (int i = 0; i < static_cast<int>(std::size(TabsByButton)); ++i)
        if (TabsByButton[i] == id)
            return i;
    return 0;
}

// The sum is made in 64 bits, as current already is. Only a change of 1 or more gets a plus sign,
// since a negative number brings its own minus: 5000 with -90 gives "4,910" above "(-90)".
std::string UIDevPage::ApplyLine(int64_t current, int32_t apply)
{
    return AmountText(current + apply) + "\n" + kit::ColorMark(Theme::DevChangeMark) + (apply >= 1 ? "<size=20>(+" : "<size=20>(") +
           GameUtil::ToNumberText(apply) + ")</size></color>";
}

void UIDevPage::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Error);
}

void UIDevPage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The error of the page's own request ends it too: no model update follows an error, and
    // the developer may try again.
    if (msgID == MessageID::Response_Net_Error && _pending)
        if (const auto packet = data.As<Network::Packet_UserEmergency>(); packet && packet == _pending)
            _pending.reset();
}

void UIDevPage::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Stored before the tab is redrawn, because the avatar entries and the amounts are read from
    // it.
    _userData = std::move(userData);
    if (Window)
        Window->SetActive(true);
    // The tab outlives the call, so a page given data again opens on the tab last used, with its
    // first entry selected and no change entered.
    OnClickTap(_currentTab);
}

// Redraws the amount for the entry already selected and drops the change entered so far. The
// entries are not rebuilt, so a newly gained heroine appears on the avatar tab only after the next
// tab tap or SetUserData.
void UIDevPage::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCurrentValue();
    _pending.reset();
}

void UIDevPage::OnClickTap(int32_t id)
{
    // Set first, because the entries, the list redraw and the amount lookup below all branch on
    // it.
    _currentTab = id;
    UpdateSubTap();
    // 0 asks for the first entry of the list just rebuilt.
    OnClickSubTap(0);
    // All buttons are drawn unselected before the current one is drawn selected, so the previous
    // tab need not be remembered.
    if (TapButtons)
        for (size_t i = 0; i < TapButtons->ChildCount(); ++i)
        {
            engine::GameObject* button = TapButtons->GetChild(i);
            if (auto* image = button->GetComponent<engine::ui::Image>())
                image->SetSprite(DisableTapImage);
            DrawLabel(LabelOf(button), *this, false);
        }
    UpdateCurrentValue();
    const int index = TabButtonIndex(id);
    if (TapButtons && static_cast<size_t>(index) < TapButtons->ChildCount())
    {
        engine::GameObject* button = TapButtons->GetChild(static_cast<size_t>(index));
        if (auto* image = button->GetComponent<engine::ui::Image>())
            image->SetSprite(EnableTapImage);
        DrawLabel(LabelOf(button), *this, true);
    }
    // The size check leaves the window where it is when the list has no position for this tab.
    if (ValueWindow && static_cast<size_t>(index) < ValueWindowPosList.size())
        engine::ui::RectTransform::Of(*ValueWindow).SetAnchoredPosition(ValueWindowPosList[static_cast<size_t>(index)]);
}

void UIDevPage::UpdateSubTap()
{
    // Emptied before the early return, so on a currency tab GetSelectedInfo finds nothing left
    // over from an item or heroine tab.
    _entries.clear();
    if (!HasSubSelection(_currentTab))
    {
        if (SubTapWindow)
            SubTapWindow->SetActive(false);
        return;
    }
    const auto add = [this](std::string_view nameKey, int32_t id) {
        auto info = std::make_shared<Info>();
        info->DevPage = engine::Ref<UIDevPage>(this);
        info->Name = TextManager::Instance().GetText(nameKey);
        info->ID = id;
        _entries.push_back(std::move(info));
    };
    const Table_Manager& tables = Table_Manager::Instance();
    // Items and pieces list their whole tables, so things the player does not own can be chosen
    // too. Avatars list only the player's heroines that have a table row, and none while there is
    // no user data.
    if (_currentTab == TabItem)
        for (const auto& row : tables.GetDataList<Table_Item>())
            add(row->item_name, row->id);
    else if (_currentTab == TabValkyriePiece)
        for (const auto& row : tables.GetDataList<Table_Character>())
            add(row->name, row->id);
    else if (_userData)
        for (const auto& heroine : _userData->Valkyries())
            if (heroine && heroine->TableData())
                add(heroine->TableData()->name, heroine->TableData()->id);
    if (SubTapWindow)
        SubTapWindow->SetActive(true);
    if (DevSubButtonList)
        DevSubButtonList->CreateSlots(_entries);
}

// Moves the selection mark and redraws the amount for it. Id 0 marks the first entry without
// touching the other marks, which suits the new entries UpdateSubTap has just made. Another id
// marks its match and clears the rest; an id that is not listed leaves nothing selected, so the
// amount reads 0.
void UIDevPage::OnClickSubTap(int32_t id)
{
    if (id == 0)
    {
        if (!_entries.empty())
            _entries.front()->Selected = true;
    }
    else
        for (const auto& entry : _entries)
            entry->Selected = entry->ID == id;
    // The list is left alone on tabs whose sub-selection is hidden.
    if (DevSubButtonList && HasSubSelection(_currentTab))
        DevSubButtonList->UpdateList();
    UpdateCurrentValue();
}

// Gives the first marked entry in list order, or null when the list is empty or nothing is marked.
std::shared_ptr<Info> UIDevPage::GetSelectedInfo() const
{
    for (const auto& entry : _entries)
        if (entry->Selected)
            return entry;
    return nullptr;
}

void UIDevPage::UpdateCurrentValue()
{
    // Both start from 0: the steps entered for one tab or entry never carry over to another, and
    // missing user data, no selection, a heroine not owned or an unknown tab reads as 0.
    _currentValue = 0;
    _applyValue = 0;
    const std::shared_ptr<Info> selected = GetSelectedInfo();
    if (_userData)
        switch (_currentTab)
        {
        case TabDiamond: _currentValue = _userData->Diamond(); break;
        case TabGold: _currentValue = _userData->Gold(); break;
        case TabHeart: _currentValue = _userData->Heart() ? _userData->Heart()->Value() : 0; break;
        case TabCashDiamond: _currentValue = _userData->PDiamond(); break;
        case TabItem: _currentValue = selected ? _userData->GetItemCount(selected->ID) : 0; break;
        case TabValkyriePiece:
        case TabValkyrieAvatar: {
            const auto heroine = selected ? _userData->GetValkyrie(selected->ID) : nullptr;
            _currentValue = heroine ? (_currentTab == TabValkyriePiece ? heroine->Piece : heroine->Avatar) : 0;
            break;
        }
        default: break;
        }
    if (CurrentValue)
        CurrentValue->SetText(AmountText(_currentValue));
    if (ApplyValue)
        ApplyValue->SetText(AmountText(_currentValue));
    // Adds nothing, but draws the result with its "(0)" line.
    ValueChanged(0);
}

void UIDevPage::ValueChanged(int32_t value)
{
    // Added in 64 bits and then clamped, since two int32_t values can overflow: 2,147,483,600 plus
    // 1,000 stops at 2,147,483,647.
    const int64_t sum = static_cast<int64_t>(_applyValue) + value;
    _applyValue = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (ApplyValue)
        ApplyValue->SetText(ApplyLine(_currentValue, _applyValue));
}

void UIDevPage::OnClickApply()
{
    // Taps are ignored while a request is out, so a double tap does not apply the change twice.
    if (_pending)
        return;
    // The page keeps the packet it sends, because OnMessage recognises its own error by comparing
    // this pointer.
    _pending = std::make_shared<Network::Packet_UserEmergency>();
    auto request = _pending->RequestData();
    // The tab constants are the request's type values, so renumbering a tab changes what is sent.
    request->type = _currentTab;
    request->amount = _applyValue;
    request->id = 0;
    if (HasSubSelection(_currentTab))
        if (const auto selected = GetSelectedInfo())
            request->id = selected->ID;
    SendMessage(MessageID::Request_Net_Packet, _pending);
}

// Takes index 1 of the page's colour and size pairs when selected and index 0 otherwise; a null
// text is skipped.
void dev_page::DrawLabel(engine::ui::Text* text, const UIDevPage& page, bool selected)
{
    if (!text)
        return;
    text->SetColor(page.TapButtonColor[selected ? 1 : 0]);
    text->SetFontSize(page.TapButtonFontSize[selected ? 1 : 0]);
}

// ---- Templates ----

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

// Names the sub-button both when it is registered and when the list view is built, so the two
// cannot drift apart.
constexpr const char* SubButtonTemplate = "UI/Dev/UIDevSubButton";
constexpr const char* TabSpriteOn = "Sprites/ui_option_tab_on";
constexpr const char* TabSpriteOff = "Sprites/ui_option_tab";

template <class F> engine::ui::Button* ClickButton(GameObject* parent, const char* name, engine::Vector2 anchor,
                                                    engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                                                    int fontSize, UIDevPage* page, F click)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Panel(o, TitleColor)->SetRaycastTarget(true);
    // The child has to be called "Text", or LabelOf cannot find it to recolour the tab.
    Label(o, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(caption);
    auto* button = o->AddComponent<engine::ui::Button>();
    // The listener holds a Ref and tests it at the click, so nothing is called once the page is
    // gone.
    button->OnClick().AddListener([self = engine::Ref<UIDevPage>(page), click] {
        if (self)
            click(*self.Get());
    });
    return button;
}

void BuildSubButton(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    // Anchored to one point at the top left, so the size below is the button's real size and does
    // not stretch with its parent.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta({150, 50});
    root.AddComponent<engine::ui::Button>();
    auto* button = root.AddComponent<UIDevSubButton>();
    button->ButtonImage = Panel(&root, TitleColor);
    button->ButtonImage->SetRaycastTarget(true);
    button->EnableIamge = TabSpriteOn;
    button->DisableIamge = TabSpriteOff;
    button->Name = Label(&root, "Name", 18, TextAnchor::MiddleCenter);
    button->Name->SetWrap(true);
}

void BuildPage(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* page = root.AddComponent<UIDevPage>();
    page->EnableTapImage = TabSpriteOn;
    page->DisableTapImage = TabSpriteOff;
    // Unselected first, selected second, the order DrawLabel indexes by.
    page->TapButtonColor = {Theme::Muted, Theme::GoldText};
    page->TapButtonFontSize = {18, 20};

    // The screen behind dimmed; the page takes every tap.
    Fill(Stretched("Dim", &root), Theme::Dim, true);
    GameObject* window = Placed("Window", &root, {0.5f, 0.5f}, {0, 0}, {1160, 640});
    Panel(window, FrameColor)->SetRaycastTarget(true);
    page->Window = window;
    // Hidden until SetUserData shows it, so the window does not appear before it has amounts to
    // draw.
    window->SetActive(false);
    Label(Placed("Title", window, {0.5f, 1}, {0, -14}, {600, 44}), "Text", 28, TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_dev_page_title"));

    // The tab buttons, child i being tab button i.
    static const char* const captions[] = {"ui_dev_page_tab_cash_diamond", "ui_dev_page_tab_diamond", "ui_dev_page_tab_gold",
                                           "ui_dev_page_tab_stamina",      "ui_dev_page_tab_item",    "ui_dev_page_tab_piece",
                                           "ui_dev_page_tab_avatar"};
    GameObject* tabs = Placed("TapButtons", window, {0, 1}, {20, -70}, {1120, 56});
    page->TapButtons = tabs;
    // Captions and tab ids are read at the same index, so a new tab needs its entry at the same
    // place in both arrays.
    for (int i = 0; i < static_cast<int>(std::size(TabsByButton)); ++i)
    {
        // Copied to a local, so each listener captures its own tab id by value.
        const int32_t tab = TabsByButton[i];
        // A pitch of 160 with a width of 152 leaves gaps of 8; the seventh button starts at 960
        // and ends at 1112, inside the 1120 wide row.
        ClickButton(tabs, ("Tap_" + std::to_string(tab)).c_str(), {0, 0.5f}, {160.0f * i, 0}, {152, 52}, kit::Text(captions[i]),
                    20, page, [tab](UIDevPage& p) { p.OnClickTap(tab); });
    }

    // The sub-selection: three rows scrolled sideways.
    GameObject* sub = Placed("SubTapWindow", window, {0, 1}, {20, -140}, {1120, 190});
    Panel(sub, TitleColor);
    page->SubTapWindow = sub;
    auto* list = HorizontalListView<UIDevSubButtonList>("DevSubButtonList", sub, {0, 1}, {0, 0}, {1120, 190},
                                                        SubButtonTemplate, 7, Theme::Shade(0.2f));
    page->DevSubButtonList = list;

    // The amount: the current value, the value after the change, the steps and the apply.
    GameObject* value = Placed("ValueWindow", window, {0.5f, 0}, {0, 30}, {1100, 240});
    page->ValueWindow = value;
    // One position for each tab button, all equal to the place the window is built at, so it stays
    // still when the tab changes.
    page->ValueWindowPosList.assign(std::size(TabsByButton), engine::Vector2{0, 30});
    Label(Placed("CurrentCaption", value, {0, 1}, {20, -10}, {240, 40}), "Text", 22, TextAnchor::MiddleLeft)
        ->SetText(kit::Text("ui_dev_page_current"));
    page->CurrentValue = Label(Placed("CurrentValue", value, {0, 1}, {20, -50}, {300, 50}), "Text", 34,
                               TextAnchor::MiddleLeft);
    Label(Placed("ApplyCaption", value, {0, 1}, {360, -10}, {240, 40}), "Text", 22, TextAnchor::MiddleLeft)
        ->SetText(kit::Text("ui_dev_page_after"));
    page->ApplyValue = Label(Placed("ApplyValue", value, {0, 1}, {360, -50}, {360, 90}), "Text", 34,
                             TextAnchor::UpperLeft);
    static constexpr int32_t steps[] = {-1000, -100, -10, 10, 100, 1000};
    for (int i = 0; i < static_cast<int>(std::size(steps)); ++i)
    {
        const int32_t step = steps[i];
        // Only the plus is added by hand: 1000 becomes "+1,000", while -1000 already has its sign.
        const std::string caption = (step > 0 ? "+" : "") + GameUtil::ToNumberText(step);
        // The sign becomes a letter in the object name: -100 gives "Step_m100" and 100 gives
        // "Step_p100".
        ClickButton(value, ("Step_" + std::string(step > 0 ? "p" : "m") + std::to_string(step > 0 ? step : -step)).c_str(),
                    {0, 0}, {20.0f + 128.0f * i, 20}, {120, 56}, caption, 22, page,
                    [step](UIDevPage& p) { p.ValueChanged(step); });
    }
    auto* apply = ClickButton(value, "ApplyButton", {1, 0}, {-20, 20}, {220, 70}, kit::Text("ui_dev_page_apply"), 26, page,
                              [](UIDevPage& p) { p.OnClickApply(); });
    Panel(&apply->GameObject(), YesColor)->SetRaycastTarget(true);

    GameObject* close = Placed("Button_Close", window, {1, 1}, {-8, -8}, {48, 48});
    Panel(close, NoColor);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    // No listener is added here, unlike in ClickButton; the click is left to this component.
    close->AddComponent<UIWindowBackButton>();
}

} // namespace

// Has to run before the page is instantiated. Both templates are registered together because the
// page's list is built with the sub-button's name.
void RegisterDevPageTemplates()
{
    engine::Templates::Register(SubButtonTemplate, BuildSubButton);
    engine::Templates::Register("UI/UIOnlyDevPage", BuildPage);
}
