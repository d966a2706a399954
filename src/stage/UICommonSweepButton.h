#pragma once
// The sweep button of the stage window.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "stage/ClearTicketData.h"
#include "ui/UIButtonBase.h"

class Msg_BattleStageReady;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Sweeps the shown stage: dimmed without a player model, a stage, a ticket or a clear; a
/// click checks the tickets, the astron tickets and one run's stamina and opens the count
/// popup. Its own one-run result of each reply is not posted: during a series the victory
/// screen only opens at the end, with the run screen's summed result.
class UICommonSweepButton : public UIButtonBase
{
public:
    static constexpr const char* TradePopupName = "UIClearTicket_TradePopup";
    static constexpr const char* AstronPopupName = "UIAstrone_Dungeon_PopUp";
    using Game_events = ClearTicketData::Game_events;

    engine::Ref<engine::ui::Text> Cost;
    engine::Ref<engine::GameObject> Dim, FirstAttack, SecondAttack;
    /// The clear ticket's picture, taken from the icon bundle.
    engine::Ref<engine::ui::Image> TicketIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void UpdateButtonInfo();
    void SetAttackOrder(bool isFirstAttack);
    void StartQuickBattle();

    int32_t Count() const { return _count; }
    bool Clicked() const { return _click; }
    const std::shared_ptr<Msg_BattleStageReady>& ReadyRecord() const { return _battleStageReady; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void OnPacketDone();

    int32_t _count = 0;
    int32_t _stageID = 0;
    std::shared_ptr<Data_User> _savedData;
    std::shared_ptr<Msg_BattleStageReady> _battleStageReady;
    std::optional<Game_events> _eventInfo;
    bool _click = false;
};
