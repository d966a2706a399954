/*
 * Works out the success rate and gold cost of enhancing a piece with the chosen materials and
 * tells the rest of the popup. Messages store the piece, the material counts and the automatic
 * flag; a change to piece or materials leads to Recalculate, which finds the level's row, lets
 * Calculate trim the shared record and then posts the results. Both the piece and the user data
 * must be set before anything is posted. ChoosePanel stands apart and uses none of this state.
 */
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"

#include "core/Msg_UICharacter_Equipment_ItemSelected.h"
#include "engine/ui/UiFormat.h"
#include "game/TextManager.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "tables/EnhancementRate.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Manager.h"

// Scans the table in order and gives null when no row has that level; Recalculate then posts
// nothing.
std::shared_ptr<const Table_Enhancement> UICharacterInfo_Equipment_EnhanceCalcu::FindRow(int32_t level)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Enhancement>())
        if (row->enhancement_level == level)
            return row;
    return nullptr;
}

float UICharacterInfo_Equipment_EnhanceCalcu::MaterialRate(int32_t value1, int32_t successMaxCost)
{
    return enhancement_rate::MaterialRate(value1, successMaxCost);
}

std::string UICharacterInfo_Equipment_EnhanceCalcu::RateText(const InputEnhanceData::RateBend& rates)
{
    return engine::ui::FormatNumber(rates.BaseRate) + "(+" + engine::ui::FormatNumber(rates.BounsRate) + ")%";
}

UICharacterInfo_Equipment_EnhanceCalcu::Outcome UICharacterInfo_Equipment_EnhanceCalcu::Calculate(
    const Table_Enhancement& row, int32_t upgradeBonusRate, int32_t goldHeld, InputEnhanceData& record)
{
    Outcome outcome;
    // Leaves before the record is touched, so counts, gold and rates keep their earlier values.
    if (row.success_max_cost <= 0)
        return outcome;
    outcome.computed = true;
    const enhancement_rate::StartRates start = enhancement_rate::Start(row, upgradeBonusRate);
    const float bonus = start.bonus;
    float total = start.total;
    float base = start.base;

    int32_t cost = 0;
    bool walking = true;
    auto& chosen = *record._AddEnhance;
    // The map is walked from its highest id down, so when gold runs out or the rate is full the
    // lower ids are the ones cut.
    for (auto entry = chosen.rbegin(); entry != chosen.rend(); ++entry)
    {
        if (!walking)
        {
            // Once the walk has stopped, each remaining id is set to 0 so the record holds only
            // what is paid for.
            entry->second = 0;
            continue;
        }
        // A material without a stored rate still costs its gold but adds 0 percent.
        const auto rateIt = record._EnhanceRate.find(entry->first);
        const float rate = rateIt != record._EnhanceRate.end() ? rateIt->second : 0.0f;
        const int32_t pieceGold = enhancement_rate::MaterialGold(entry->first);
        // With row.gold 100, 50 a piece and 220 held, two pieces pass (150, then 200) and the
        // third would need 250, so a count of 5 is cut to 2. The sum is made in 64 bits so that
        // large amounts cannot wrap.
        for (int32_t taken = 0; taken < entry->second; ++taken)
        {
            // The piece about to be taken must be paid for too, or the cost could pass the gold held.
            if (static_cast<int64_t>(goldHeld) < static_cast<int64_t>(row.gold) + cost + pieceGold)
            {
                entry->second = taken;
                outcome.goldShort = true;
                walking = false;
                break;
            }
            // The rate was full before this piece, so it and the rest of its count are left out.
            if (total >= 100.0f)
            {
                entry->second = taken;
                outcome.pressUnlock = true;
                total = 100.0f;
                base = 100.0f - bonus;
                walking = false;
                break;
            }
            total += rate;
            base += rate;
            cost += pieceGold;
            // The piece that reaches 100 is kept, and base gives way so that base and bonus add up
            // to 100: a total of 95 with a bonus of 10 and a piece of 8 makes 103, stored as 100
            // with base 90.
            if (total >= 100.0f)
            {
                outcome.pressUnlock = true;
                total = 100.0f;
                base = 100.0f - bonus;
            }
        }
    }
    outcome.maxRate = total >= 100.0f;
    // With no piece taken this is the row's own gold, even when less is held.
    record.UseGold = row.gold + cost;
    record.RatebendObj = {total, base, bonus};
    return outcome;
}

EquipmentEnhancePanel UICharacterInfo_Equipment_EnhanceCalcu::ChoosePanel(bool isMaxLevel, int32_t heroineLevel,
    int32_t awaken, const std::vector<std::shared_ptr<const Table_Advancement>>& rows)
{
    if (!isMaxLevel)
        return EquipmentEnhancePanel::Normal;
    const Table_Advancement* current = nullptr;
    for (const auto& row : rows)
        if (row && row->advancement_id == awaken)
        {
            current = row.get();
            break;
        }
    // A step without a row has no cap to compare with: the next awakening is all that can help.
    if (current == nullptr)
        return EquipmentEnhancePanel::Material;
    // The first row with a higher cap decides. Say the current row has cap 10 and max_level 20,
    // the next also cap 10 but max_level 40, and the third cap 15: a heroine at level 15 gets
    // LevelUp, one at 20 gets Material.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (!rows[i] || rows[i]->equip_enhancement <= current->equip_enhancement)
            continue;
        if (i >= 1 && rows[i - 1] && heroineLevel < rows[i - 1]->max_level && heroineLevel < current->max_level)
            return EquipmentEnhancePanel::LevelUp;
        return EquipmentEnhancePanel::Material;
    }
    return EquipmentEnhancePanel::Growth;
}

void UICharacterInfo_Equipment_EnhanceCalcu::AwakeImpl()
{
    UIBase::AwakeImpl();
    _record->Reset();
}

void UICharacterInfo_Equipment_EnhanceCalcu::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_EnhanceItem);
    AddListener(MessageID::Event_EnhanceDirection_End);
    AddListener(MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    AddListener(MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance);
}

void UICharacterInfo_Equipment_EnhanceCalcu::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UICharacterInfo_Equipment_EnhanceCalcu::OnMessage(MessageID msgID, MessageListener* sender,
    const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _currentEquipment = std::move(equipment);
            // A new piece starts without materials, whoever hears the selection first.
            _record->Reset();
            Recalculate();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_EnhanceItem:
        // The count replaces the stored one: Count 3 and GetCount 1 store 4, whatever was there.
        if (auto item = data.As<Msg_UICharacter_Equipment_ItemSelected>())
        {
            (*_record->_AddEnhance)[item->ItemID] = item->Count + item->GetCount;
            _record->_EnhanceRate[item->ItemID] = item->Rate;
            Recalculate();
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        _record->Reset();
        Recalculate();
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        // Turning the mode on keeps the chosen materials; turning it off resets the record and
        // recalculates.
        _autoMode = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        _record->Reset();
        Recalculate();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_EnhanceCalcu::Recalculate()
{
    if (!_currentEquipment || !_userData)
        return;
    const auto row = FindRow(_currentEquipment->Level);
    if (!row)
        return;
    const Outcome outcome = Calculate(*row, _currentEquipment->UpgradeBonusRate, _userData->Gold(), *_record);
    if (!outcome.computed)
        return;
    if (outcome.goldShort && !_autoMode)
        SendMessage(MessageID::Call_Popup_ShowToast,
                    TextManager::Instance().GetText("ui_equipment_enhance_check_gold"));
    if (outcome.pressUnlock)
        SendMessageImmediate(MessageID::Event_CharacerInfo_Equipment_PressUnlock);
    SendMessageImmediate(outcome.maxRate ? MessageID::Event_CharacterInfo_Equipment_Enhance_MaxRate
                                         : MessageID::Event_CharacterInfo_Equipment_Enhance_NotMaxRate);
    // The record goes out by shared pointer, and later walks change that same object.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue, _record);
}
