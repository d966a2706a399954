#pragma once
// The currency bar at the top of the screens: one kit part every screen that shows the
// player's balance builds with BuildUserCurrency.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// Shows the player's currencies: gold, diamonds, paid diamonds and stamina, and by the screen
/// shown the arena, 3v3 or maze tickets, the daily dungeon keys, guild coins or raid tickets.
/// It follows the window stack (Event_UI_Showed and Event_UI_Hide), the currency exchange popup
/// (Event_CurrencyTrade_Enter) and the goods exchange popup (Event_Shop_TradePopUp_Enter: the
/// arena sets for arena coin prices, until that popup is hidden), and refreshes the stamina
/// timer once a second of unscaled time.
/// Its object also carries the UserCurrencyBar that announces it to the currency bar stack.
class UIUserCurrency : public UIBase
{
public:
    static constexpr const char* ActivePointColor = "#E7759E";

    enum class Type : int32_t
    {
        Normal = 0,
        PvP = 1,
        PvP3vs3 = 2,
        Maze = 3,
        Astron = 4,
        Guild = 5,
        Guildraid = 6,
    };

    engine::Ref<engine::GameObject> GoldWindow;
    engine::Ref<engine::GameObject> DiamondWindow;
    engine::Ref<engine::GameObject> PDiamondWindow;
    engine::Ref<engine::GameObject> ActivePointWindow;
    engine::Ref<engine::GameObject> PvPTicketWindow;
    engine::Ref<engine::GameObject> PvP3vs3TicketWindow;
    engine::Ref<engine::GameObject> MazeTicketWindow;
    engine::Ref<engine::GameObject> FrontWindow;
    engine::Ref<engine::GameObject> AstronWindow;
    engine::Ref<engine::GameObject> GuildWindow;
    engine::Ref<engine::GameObject> GuildRaidEnter1;
    engine::Ref<engine::GameObject> GuildRaidEnter2;

    engine::Ref<engine::ui::Text> Gold;
    engine::Ref<engine::ui::Text> Diamond;
    engine::Ref<engine::ui::Text> PDiamond;
    engine::Ref<engine::ui::Text> ActivePoint;
    engine::Ref<engine::ui::Text> PvPTicket;
    engine::Ref<engine::ui::Text> PvP3vs3Ticket;
    engine::Ref<engine::ui::Text> MazeTicket;
    engine::Ref<engine::ui::Text> AstronKey;
    engine::Ref<engine::ui::Text> GuildCoin;
    engine::Ref<engine::ui::Text> GuildRaidTicket1;
    engine::Ref<engine::ui::Text> GuildRaidTicket2;
    engine::Ref<engine::ui::Text> ActivePointTime;

    /// The developer shortcut; only development builds have it.
    engine::Ref<engine::GameObject> OnlyDev;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void Update() override;

    /// Writes the stamina entry: "current / max", the current value coloured when full, and
    /// the time to the next point below the maximum.
    void SetActivePoint(int32_t current, int32_t max, int32_t remainingSeconds);
    /// The set of screen `name`, if it has one.
    static bool SetOfScreen(std::string_view name, Type& set);
    Type CurrentType() const { return _type; }
    void UpdateUI();
#ifdef GC_DEV_TOOLS
    /// The developer shortcut's click: on the alpha server, opens "UIOnlyDevPage".
    void OnClick();
#endif

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;

private:
    void UpdateValues();
    void RefreshActivePoint();

    float _second = 0.0f;
    Type _type = Type::Normal;
    /// The set before the goods exchange popup changed it, given back when the popup is hidden.
    std::optional<Type> _typeBeforeTrade;
};

/// Puts a currency bar on `bar`: its groups, texts and, in development builds, the developer
/// shortcut, laid out from the right edge.
UIUserCurrency* BuildUserCurrency(engine::GameObject& bar);
