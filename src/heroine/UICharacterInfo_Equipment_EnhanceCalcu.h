#pragma once
// The success rate and gold cost of one equipment enhancement with the materials chosen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "heroine/InputEnhanceData.h"
#include "ui/UIBase.h"

class Data_Equipment;
class Table_Advancement;
class Table_Enhancement;

/// The panels of the enhancement popup, one shown at a time.
enum class EquipmentEnhancePanel
{
    Normal,    // the piece can still be enhanced
    LevelUp,   // the heroine's level holds the cap; levelling her up raises it
    Material,  // the next awakening step raises the cap
    Growth,    // the piece is at its final cap
};

/// Listens to the piece on show, the materials chosen, the results and the automatic mode, and
/// after each recalculation posts the trimmed record at once.
class UICharacterInfo_Equipment_EnhanceCalcu : public UIBase
{
public:
    /// What one walk over the chosen materials gives.
    struct Outcome
    {
        bool computed = false;    // false without an enhancement row for the level
        bool pressUnlock = false; // the rate reached 100: holding must stop
        bool goldShort = false;   // a piece was left out for want of gold
        bool maxRate = false;
    };

    /// The first enhancement row of that level in table order.
    static std::shared_ptr<const Table_Enhancement> FindRow(int32_t level);
    /// One piece's percent: value1 / success_max_cost * 100 in single precision, held between
    /// 0.01 and 100 and otherwise rounded to two decimals; 0 when the row's cost is not positive.
    static float MaterialRate(int32_t value1, int32_t successMaxCost);
    /// "0.##(+0.##)%" of the base and bonus parts.
    static std::string RateText(const InputEnhanceData::RateBend& rates);
    /// Walks the chosen materials from id 102 down to 100, taking one piece at a time while gold
    /// covers the row's gold, the pieces taken and this piece's own cost, and until the rate
    /// reaches 100; counts not taken are trimmed in the record.
    static Outcome Calculate(const Table_Enhancement& row, int32_t upgradeBonusRate, int32_t goldHeld,
        InputEnhanceData& record);

    /// Which panel the popup shows for the piece; the cap rows are looked up by the owner's
    /// awakening step id, never by position.
    static EquipmentEnhancePanel ChoosePanel(bool isMaxLevel, int32_t heroineLevel, int32_t awaken,
        const std::vector<std::shared_ptr<const Table_Advancement>>& rows);

    const std::shared_ptr<InputEnhanceData>& Record() const { return _record; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Recalculate();

    std::shared_ptr<Data_Equipment> _currentEquipment;
    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<InputEnhanceData> _record = std::make_shared<InputEnhanceData>();
    bool _autoMode = false;
};
