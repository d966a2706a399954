/*
 * Keeps a bar of balances in step with the player's data and the screen on show. BuildUserCurrency
 * creates the entries and stores their objects and texts in the component. From then on two paths
 * run side by side: window and popup messages choose a set in _type, which UpdateUI turns into
 * visible and hidden entries, while new user data rewrites the amounts through UpdateValues.
 * Update repeats only the stamina part of the second path, since that value changes with time.
 * Neither path needs the other, so hidden entries are written too and are ready when their set is
 * chosen.
 */
#include "ui/kit/UIUserCurrency.h"

#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Type_Contents.h"
#include "core/WindowUIName.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "session/NetworkController.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UserCurrencyBar.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/TradePopupGoods.h"

namespace
{

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

void UIUserCurrency::AwakeImpl()
{
    UIBase::AwakeImpl();
    for (auto* text : {&Gold, &Diamond, &PDiamond, &ActivePoint, &PvPTicket, &PvP3vs3Ticket, &MazeTicket, &AstronKey,
                       &GuildCoin, &GuildRaidTicket1, &GuildRaidTicket2, &ActivePointTime})
        Write(*text, std::string());
    // The dungeon key and guild coin entries are missing here because they are children of
    // FrontWindow and hide with it; the two raid entries are switched off by BuildUserCurrency.
    for (auto* group : {&GoldWindow, &DiamondWindow, &PDiamondWindow, &ActivePointWindow, &PvPTicketWindow,
                        &PvP3vs3TicketWindow, &MazeTicketWindow, &FrontWindow})
        kit::Show(*group, false);
#ifdef GC_DEV_TOOLS
    kit::Show(OnlyDev, GameDefine::Instance().ServerType == NetworkController::ServerType_Alpha);
#else
    kit::Show(OnlyDev, false);
#endif
}

void UIUserCurrency::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Event_UI_Hide);
    AddListener(MessageID::Event_CurrencyTrade_Enter);
    AddListener(MessageID::Event_Shop_TradePopUp_Enter);
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Event_UserCurrency_Show);
}

void UIUserCurrency::OnEnable()
{
    UIBase::OnEnable();
    // The next frame refreshes the stamina at once.
    _second = 1.0f;
}

// Compares whole names, so "UIGuild" and "UIGuild_Ready" can have different sets. On a miss `set`
// is left untouched, and OnMessage relies on that to keep the current set.
bool UIUserCurrency::SetOfScreen(std::string_view name, Type& set)
{
    // The count is part of the type: too small a number does not compile, while too large a one
    // adds rows with an empty name and the normal set, which an empty window name would match.
    static constexpr std::array<std::pair<std::string_view, Type>, 11> Screens{{
        {"UIPvP_01", Type::PvP},
        {"UIReadyPvP", Type::PvP},
        {"UIPvP3vs3", Type::PvP3vs3},
        {"UIReadyPvP3vs3", Type::PvP3vs3},
        {"UIMazeMode_Main", Type::Maze},
        {"UIAstrone_Dungeon", Type::Astron},
        {"UIGuild", Type::Guild},
        {"UIGuild_Popup_Donation", Type::Guild},
        {"UIGuild_Request", Type::Guild},
        {"UIGuild_Ready", Type::Guildraid},
        {"UIGuild_Cooperative", Type::Guildraid},
    }};
    for (const auto& [screen, type] : Screens)
        if (screen == name)
        {
            set = type;
            return true;
        }
    return false;
}

void UIUserCurrency::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Showed:
        // The result is not needed: a window without a row, such as a popup over the arena screen,
        // leaves the arena set in place.
        if (const auto name = data.As<std::string>())
            SetOfScreen(*name, _type);
        // Redraws even when the set did not change by this message, because Event_UI_Hide changes
        // _type without drawing it.
        UpdateUI();
        break;
    case MessageID::Event_UI_Hide:
        // Back to the normal set, drawn at the next message that redraws.
        if (Type ignored; data.As<std::string>() && SetOfScreen(*data.As<std::string>(), ignored))
            _type = Type::Normal;
        // The goods exchange popup gives back the set of the screen it was opened over, drawn
        // when that screen shows again.
        else if (_typeBeforeTrade && data.As<std::string>() && *data.As<std::string>() == WindowUIName::ShopTradePopup)
            _type = *std::exchange(_typeBeforeTrade, std::nullopt);
        break;
    case MessageID::Event_Shop_TradePopUp_Enter:
        // Only exchange rows choose a set: the arena coins' sets, the normal one for any other price.
        if (const auto goods = data.As<TradePopupGoods>(); goods && goods->IsExchangeRow())
        {
            // Saved only once per opening. If the maze set is up and goods priced in PvPCoin, then
            // in Arena3Coin, arrive before the popup is hidden, the bar goes to PvP and then
            // PvP3vs3, but the maze set is still the one given back.
            if (!_typeBeforeTrade)
                _typeBeforeTrade = _type;
            const int32_t price = goods->ExchangeRowPriceType();
            _type = price == ID_Currency::PvPCoin      ? Type::PvP
                    : price == ID_Currency::Arena3Coin ? Type::PvP3vs3
                                                       : Type::Normal;
            UpdateUI();
        }
        break;
    case MessageID::Event_CurrencyTrade_Enter:
    {
        const auto trade = data.As<Type_CurrencyTrade>();
        // A message without a trade type counts as the normal set. Unlike the goods popup, nothing
        // is saved here; the set changes again with a later message that chooses one.
        _type = trade && *trade == Type_CurrencyTrade::MazeTicket ? Type::Maze : Type::Normal;
        UpdateUI();
        break;
    }
    default: break;
    }
}

void UIUserCurrency::UpdateUI()
{
    // Per set: gold, diamonds, paid diamonds, stamina, arena, 3v3, maze, front group; the
    // daily dungeon keys and guild coins are set only by the front group's sets.
    struct Row
    {
        // The rows below are filled by position, so a new column must be added at the same place
        // in each of them.
        bool gold, diamond, pdiamond, stamina, pvp, pvp3, maze, front;
    };
    // The normal set, which also serves a value the switch does not name.
    Row row{true, true, true, true, false, false, false, false};
    switch (_type)
    {
    case Type::PvP: row = {true, true, true, false, true, false, false, false}; break;
    case Type::PvP3vs3: row = {true, true, true, false, false, true, false, false}; break;
    case Type::Maze: row = {true, true, true, true, false, false, true, false}; break;
    case Type::Astron: row = {true, true, true, true, false, false, false, true}; break;
    case Type::Guild: row = {true, true, true, true, false, false, false, true}; break;
    // Gold and stamina are off because the two raid entries are laid out in their places, slots 2
    // and 3. The arena sets drop the stamina for the same reason: their tickets share slot 3 with
    // it. Turning on two entries of one slot would draw them over each other.
    case Type::Guildraid: row = {false, true, false, false, false, false, false, true}; break;
    default: break;
    }
    kit::Show(GoldWindow, row.gold);
    kit::Show(DiamondWindow, row.diamond);
    kit::Show(PDiamondWindow, row.pdiamond);
    kit::Show(ActivePointWindow, row.stamina);
    kit::Show(PvPTicketWindow, row.pvp);
    kit::Show(PvP3vs3TicketWindow, row.pvp3);
    kit::Show(MazeTicketWindow, row.maze);
    kit::Show(FrontWindow, row.front);
    // The two entries inside the front group lie on the same spot, so exactly one is shown. For
    // the other sets their state does not matter, as the group itself is hidden.
    if (_type == Type::Astron || _type == Type::Guild || _type == Type::Guildraid)
    {
        kit::Show(AstronWindow, _type == Type::Astron);
        kit::Show(GuildWindow, _type != Type::Astron);
    }
    // The raid entries hang on the bar and not on the front group, so they are set for every type;
    // otherwise they would stay over gold and stamina after the raid screens.
    const bool raid = _type == Type::Guildraid;
    kit::Show(GuildRaidEnter1, raid);
    kit::Show(GuildRaidEnter2, raid);
}

void UIUserCurrency::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base goes first because UpdateValues reads the inherited _userData.
    UIBase::SetUserData(userData);
    UpdateValues();
}

void UIUserCurrency::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    UpdateValues();
}

void UIUserCurrency::UpdateValues()
{
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    Write(Gold, GameUtil::ToNumberText(user.Gold()));
    Write(Diamond, GameUtil::ToNumberText(user.Diamond()));
    Write(PDiamond, GameUtil::ToNumberText(user.PDiamond()));
    Write(PvPTicket, GameUtil::ToNumberText(user.PvPTicket()));
    Write(PvP3vs3Ticket, GameUtil::ToNumberText(user.PvP3vs3Ticket()));
    // A player without maze data shows 0 tickets.
    Write(MazeTicket, GameUtil::ToNumberText(user.MazeData() ? user.MazeData()->Ticket : 0));
    Write(AstronKey, GameUtil::ToNumberText(user.GetItemCount(ID_Item::Astron_TicketCharge)));
    Write(GuildCoin, GameUtil::ToNumberText(user.GuildCoin()));
    Write(GuildRaidTicket1, GameUtil::ToNumberText(user.GetItemCount(ID_Item::GuildRaid_ticket_Normal)));
    Write(GuildRaidTicket2, GameUtil::ToNumberText(user.GetItemCount(ID_Item::GuildRaid_ticket_Hard)));
    RefreshActivePoint();
}

void UIUserCurrency::RefreshActivePoint()
{
    // Without a stamina record the entry keeps its last text.
    if (!_userData || !_userData->Heart())
        return;
    ReminingTimeChecker& heart = *_userData->Heart();
    const int32_t value = heart.Value();
    SetActivePoint(value, heart.MaxValue(), heart.RemainingTime());
}

// Rewrites the value and the time together, so that colour and timer agree on whether the stamina
// is full.
void UIUserCurrency::SetActivePoint(int32_t current, int32_t max, int32_t remainingSeconds)
{
    // Stamina above the maximum counts as full too: 120 of 100 is coloured and shows no time.
    const bool full = current >= max;
    if (ActivePointTime)
    {
        ActivePointTime->GameObject().SetActive(!full);
        // Minutes and seconds, without hours: 45 gives "00:45", 60 gives "01:00", 125 gives
        // "02:05" and 3725 gives "62:05".
        if (!full)
            ActivePointTime->SetText(remainingSeconds >= 60
                                         ? fmt::format("{:02}:{:02}", remainingSeconds / 60, remainingSeconds % 60)
                                         : fmt::format("00:{:02}", remainingSeconds));
    }
    // The colour tag closes before the " / ", so the maximum keeps the label's own colour.
    const std::string value = GameUtil::ToNumberText(current);
    Write(ActivePoint, (full ? "<color=" + std::string(ActivePointColor) + ">" + value + "</color>" : value) + " / " +
                           GameUtil::ToNumberText(max));
}

void UIUserCurrency::Update()
{
    // The counter stands still without data, so a refresh made due by OnEnable is still due when
    // the data arrives.
    if (!_userData)
        return;
    _second += engine::Time::UnscaledDeltaTime();
    // The test is strict, and the 1.0 set by OnEnable passes it with the first positive frame
    // time, for example 1.0 + 0.016. Starting again from 0 drops the excess, so refreshes come
    // slightly more than a second apart.
    if (_second > 1.0f)
    {
        RefreshActivePoint();
        _second = 0.0f;
    }
}

#ifdef GC_DEV_TOOLS
void UIUserCurrency::OnClick()
{
    // Checked at the click as well as in AwakeImpl, so an active shortcut object alone does not
    // open the page.
    if (GameDefine::Instance().ServerType != NetworkController::ServerType_Alpha)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload("UIOnlyDevPage"));
}
#endif

// Template --------------------------------------------------------------------------------------

namespace
{

using engine::GameObject;
using engine::ui::TextAnchor;

constexpr engine::Color EntryColor = engine::Color::FromBytes(24, 28, 40);
// With the gap, entries repeat every 108 units; the five slots 0 to 4 take 5 * 104 + 4 * 4 = 536
// units from the right edge.
constexpr float EntryWidth = 104.0f;
constexpr float EntryGap = 4.0f;

/// The icon name of a reward kind and id, or of the maze ticket (kind 0).
std::string IconOf(int32_t type, int32_t id)
{
    // Kind 0 is this builder's own mark for the maze ticket, whose icon comes from the content
    // icons; the id is ignored. When no icon is found, either branch returns an empty name, which
    // Entry takes as "no picture".
    if (type == 0)
        return GameUtil::GetContentIconName(Type_ContentResources::MazeTicket, 1).value_or(std::string());
    const auto sprite = GameUtil::GetRewardSprite(type, id);
    return sprite ? sprite->name : std::string();
}

/// One entry: the icon of reward (`type`, `id`) and its amount, `slot` entries from the right
/// edge of `parent`.
GameObject* Entry(const char* name, GameObject* parent, int slot, int32_t type, int32_t id,
                  engine::Ref<engine::ui::Text>& text)
{
    // Anchor and pivot are the middle of the right edge, so slot 0 touches the parent's edge and
    // slot 3 ends 324 units left of it.
    GameObject* o = ui_template::Placed(name, parent, {1, 0.5f}, {-(EntryWidth + EntryGap) * static_cast<float>(slot), 0},
                                        {EntryWidth, 44});
    ui_template::Fill(o, EntryColor);
    GameObject* icon = ui_template::Placed("Icon", o, {0, 0.5f}, {2, 0}, {30, 30});
    auto* image = icon->AddComponent<engine::ui::Image>();
    image->SetRaycastTarget(false);
    // Without its picture the icon is left out rather than drawn as a white square.
    const std::string iconName = IconOf(type, id);
    // The empty name is tested first, so no icon is looked up for it.
    icon->SetActive(!iconName.empty() && ui_sprite::Apply(*image, ResourceLoad::GetIcon(iconName)));
    // The value starts at 32, where the icon ends (2 + 30), and is 104 - 36 = 68 wide, which
    // leaves 4 units at the right edge.
    text = ui_template::Label(ui_template::Placed("Value", o, {0, 0.5f}, {32, 0}, {EntryWidth - 36, 40}), "Text", 16,
                              TextAnchor::MiddleRight);
    return o;
}

} // namespace

UIUserCurrency* BuildUserCurrency(GameObject& bar)
{
    // Added before the entries, because each Entry call writes its text straight into one of the
    // component's members.
    auto* currency = bar.AddComponent<UIUserCurrency>();
    // Right to left: paid diamonds, diamonds, gold, stamina; the screen's own entries after.
    currency->PDiamondWindow = Entry("PDiamondWindow", &bar, 0, ID_Currency::CashDiamond, 0, currency->PDiamond);
    currency->DiamondWindow = Entry("DiamondWindow", &bar, 1, ID_Currency::Diamond, 0, currency->Diamond);
    currency->GoldWindow = Entry("GoldWindow", &bar, 2, ID_Currency::Gold, 0, currency->Gold);
    GameObject* stamina = Entry("ActivePointWindow", &bar, 3, ID_Currency::Heart, 0, currency->ActivePoint);
    currency->ActivePointWindow = stamina;
    // The time to the next stamina point after its caption; the caption is a child of the
    // time, so it hides with it once the stamina is full.
    currency->ActivePointTime = ui_template::Label(ui_template::Placed("ActivePointTime", stamina, {0.5f, 0}, {0, -10}, {EntryWidth, 16}),
                                                   "Text", 13, TextAnchor::MiddleRight);
    // The caption takes the left 104 - 40 = 64 units of the line and leaves 40 for the
    // right-aligned time.
    ui_template::Label(ui_template::Placed("Caption", &currency->ActivePointTime->GameObject(), {0, 0.5f}, {0, 0},
                                           {EntryWidth - 40, 16}),
                       "Text", 12, TextAnchor::MiddleLeft)
        ->SetText(TextManager::Instance().GetText("ui_currency_heart_time"));
    currency->PvPTicketWindow = Entry("PvPTicketWindow", &bar, 3, ID_Currency::PvPTicket, 0, currency->PvPTicket);
    currency->PvP3vs3TicketWindow =
        Entry("PvP3vs3TicketWindow", &bar, 3, ID_Currency::Arena3, 0, currency->PvP3vs3Ticket);
    currency->MazeTicketWindow = Entry("MazeTicketWindow", &bar, 4, 0, 0, currency->MazeTicket);
    // Stands where slot 4 would, one entry wide, so the entries inside it use slot 0 and fill it
    // exactly. The maze ticket has the same place, which works because no set shows both.
    GameObject* front = ui_template::Placed("FrontWindow", &bar, {1, 0.5f}, {-(EntryWidth + EntryGap) * 4, 0},
                                            {EntryWidth, 44});
    currency->FrontWindow = front;
    currency->AstronWindow = Entry("AstronWindow", front, 0, ID_Currency::Item, ID_Item::Astron_TicketCharge, currency->AstronKey);
    currency->GuildWindow = Entry("GuildWindow", front, 0, ID_Currency::GuildCoin, 0, currency->GuildCoin);
    currency->GuildRaidEnter1 = Entry("GuildRaidEnter1", &bar, 2, ID_Currency::Item, ID_Item::GuildRaid_ticket_Normal, currency->GuildRaidTicket1);
    currency->GuildRaidEnter2 = Entry("GuildRaidEnter2", &bar, 3, ID_Currency::Item, ID_Item::GuildRaid_ticket_Hard, currency->GuildRaidTicket2);
    // Hidden from the start, since they lie over gold and stamina until UpdateUI first decides
    // about them.
    currency->GuildRaidEnter1->SetActive(false);
    currency->GuildRaidEnter2->SetActive(false);
#ifdef GC_DEV_TOOLS
    // The whole bar is the shortcut's tap area, over the entries: a button of its own beside
    // the bar would cover the screens' buttons next to it.
    GameObject* dev = ui_template::Stretched("OnlyDev", &bar);
    // Draws nothing but is a raycast target, which gives the button an area to receive taps.
    ui_template::Fill(dev, engine::Color::Clear(), true);
    // The handler keeps a Ref and tests it on each click, so a click does nothing once the
    // reference is empty.
    engine::Ref<UIUserCurrency> self = currency;
    dev->AddComponent<engine::ui::Button>()->OnClick().AddListener([self] {
        if (self)
            self->OnClick();
    });
    currency->OnlyDev = dev;
#endif
    // Announces the bar to the currency bar stack.
    bar.AddComponent<UserCurrencyBar>();
    return currency;
}
