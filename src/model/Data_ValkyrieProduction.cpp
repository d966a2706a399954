/*
 * Turns the server's values for one recruit slot into a state that time alone can move on. The
 * constructor reads the unlock terms from the slot table once and hands the rest to `Set`, which
 * later replies call again. `Set` builds a time checker from the seconds left, and `LeftSecond`
 * and `IsDone` only read that checker.
 */
#include "model/Data_ValkyrieProduction.h"

#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_Manager.h"

Data_ValkyrieProduction::Data_ValkyrieProduction(int32_t slotIndex, int32_t eta, int32_t duration, bool locked,
                                                 Type_Affiliation faction)
    : _slotIndex(slotIndex)
{
    // Slot rows count from 1.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_slot_value>())
    {
        // Slot 1 takes row 2. The sum is made in 64 bits, so the largest index cannot overflow;
        // without a match both unlock values stay 0.
        if (row->index == static_cast<int64_t>(slotIndex) + 1)
        {
            _unlockLevel = row->free_account_level;
            _unlockCost = row->dia;
            // The first row of a number wins over later duplicates.
            break;
        }
    }
    Set(eta, duration, locked, faction);
}

void Data_ValkyrieProduction::Set(int32_t eta, int32_t duration, bool locked, Type_Affiliation faction)
{
    _factionType = faction;
    _isLock = locked;
    _duration = duration;
    if (eta >= 1)
    {
        _isEmpty = false;
        // Starts at value 0 and reaches 1, which `IsDone` tests for, after `eta` seconds.
        _remainTime = std::make_shared<ReminingTimeChecker>(0, 1, 1, 0, eta);
    }
    else if (eta == 0)
    {
        _isEmpty = false;
        // Starts at 1, so the slot is done at once.
        _remainTime = std::make_shared<ReminingTimeChecker>(1, 1, 1, 0, 0);
    }
    else
    {
        // Nothing is gained per interval: an empty slot never becomes done.
        _isEmpty = true;
        _remainTime = std::make_shared<ReminingTimeChecker>(0, 1, 0, 0, 0);
    }
}

int32_t Data_ValkyrieProduction::LeftSecond() const
{
    return _remainTime->RemainingTime();
}

bool Data_ValkyrieProduction::IsDone() const
{
    return _remainTime->Value() == 1;
}

std::optional<std::string> Data_ValkyrieProduction::Name() const
{
    return GameUtil::GetContentName(Type_ContentResources::Affiliation, static_cast<int32_t>(_factionType));
}

std::optional<std::string> Data_ValkyrieProduction::Icon_Name() const
{
    return GameUtil::GetContentIconName(Type_ContentResources::Affiliation, static_cast<int32_t>(_factionType));
}
