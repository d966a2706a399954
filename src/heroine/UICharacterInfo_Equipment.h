#pragma once
// The enhancement popup's controller: the piece on show, the enhance request and the repeat run.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Ref.h"
#include "heroine/CountSet.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_Equipment;
namespace Network
{
class Packet_HeroEquipment;
} // namespace Network
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// Shows one of the heroine's two pieces, picks the panel for it, sends the enhance request
/// with the materials the calculator kept and hands the reply to the result effect. In
/// automatic mode it repeats the attempt after each result until the count is used up, the
/// piece reaches its cap, gold or materials fall short, the player stops or the server
/// refuses an attempt; then it opens the result popup with the reason.
class UICharacterInfo_Equipment : public UIBase
{
public:
    /// The result of one attempt (Event_CharacterInfo_Equipment_MultEnhanResult).
    enum class State
    {
        Init = 0,
        Success = 1,
        Fail = 2,
    };

    /// Why a repeat run stopped; the result text is "ui_equipment_upgrade_expl_result_" + reason + 1.
    enum StopReason : int32_t
    {
        StopDone = 0,      // all attempts made, or stop pressed
        StopMaxLevel = 1,  // the piece reached its cap with attempts left
        StopShort = 2,     // gold below the cost, or the rate below the target
        StopError = 3,     // the server refused an attempt
    };

    static constexpr int32_t GoldKey = 1000;
    static constexpr int32_t TotalEquipmentNum = 2;
    static constexpr const char* ResultPopupName = "UICharacterInfo_ReinforceResult";

    engine::Ref<engine::ui::Text> EquipmentName;
    engine::Ref<engine::GameObject> NormalPanel;
    engine::Ref<engine::GameObject> GrowthInfo;
    engine::Ref<engine::GameObject> MaterialInfo;
    engine::Ref<engine::GameObject> LevelUpInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    const std::shared_ptr<CountSet>& Counts() const { return _countset; }
    const std::shared_ptr<std::map<int32_t, int32_t>>& UseCount() const { return _useCount; }
    bool AutoMode() const { return _autoMode; }
    int32_t CurrentSlot() const { return _currentEquipmentSlot; }

protected:
    void AddMessageListener() override;

private:
    void SelectSlot(int32_t slot);
    void ChoosePanel();
    void Enhance();
    void OnResultEnd();
    std::shared_ptr<std::map<int32_t, int32_t>> TakenBySeries() const;
    void Stop(int32_t reason, bool choosePanel);
    void EndAutoMode();

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
    std::shared_ptr<Data_Equipment> _currentEquipment;
    std::shared_ptr<std::map<int32_t, int32_t>> _addCount = std::make_shared<std::map<int32_t, int32_t>>();
    std::shared_ptr<std::map<int32_t, int32_t>> _useCount = std::make_shared<std::map<int32_t, int32_t>>();
    /// The player model as the repeat series found it, to report what the server took.
    std::shared_ptr<Data_User> _seriesStart;
    std::shared_ptr<CountSet> _countset = std::make_shared<CountSet>();
    std::shared_ptr<Network::Packet_HeroEquipment> _request;
    int32_t _currentEquipmentSlot = 0;
    int32_t _usegold = 0;
    float _currentRate = 0.0f;
    bool _autoMode = false;
    int32_t _curenhanCount = 0;
    int32_t _preEquipmentLevel = 0;
    float _selectAutoPercent = 50.0f;
    bool _isStop = false;
    bool _requestFailed = false;
};
