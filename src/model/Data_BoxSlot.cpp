/*
 * Turns a box grade, the seconds left and a lock flag into a slot state, a table row and a
 * countdown. Set decides in a fixed order: grade 0 first, then the lock, then the seconds. Time
 * running out does not change the state by itself; UpdateState has to be called for that.
 */
#include "model/Data_BoxSlot.h"

#include "tables/Table_Box_item.h"
#include "tables/Table_Manager.h"

Data_BoxSlot::Data_BoxSlot(int32_t index, int32_t grade, int32_t eta, bool locked) : _index(index)
{
    Set(grade, eta, locked);
}

void Data_BoxSlot::Set(int32_t grade, int32_t eta, bool locked)
{
    _grade = grade;
    // Reset first, so a grade without a row does not keep the row of the previous box.
    _itemTableData = nullptr;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Box_item>())
    {
        if (row->box_id == grade)
        {
            _itemTableData = row;
            break;
        }
    }

    // A free box and a locked slot keep whatever countdown they had.
    if (grade == 0)
    {
        _slotState = eta != 0 ? State::Activated : State::Complete;
        return;
    }
    if (locked)
    {
        _slotState = State::Lock;
        return;
    }
    if (eta >= 1)
    {
        _slotState = State::Activated;
        _remainTime = std::make_shared<ReminingTimeChecker>(0, 1, 1, 0, eta);
    }
    else if (eta == 0)
    {
        _slotState = State::Complete;
        _remainTime = std::make_shared<ReminingTimeChecker>(1, 1, 1, 0, 0);
    }
    else
    {
        // With negative seconds the grade decides: 3 may start opening, -1 is an empty slot.
        _slotState = grade > 0 ? State::OpenEnable : State::Empty;
        _remainTime = std::make_shared<ReminingTimeChecker>(0, 1, 0, 0, 0);
    }
}

void Data_BoxSlot::UpdateState()
{
    // A missing countdown counts as run out. Passing 0 seconds to Set leads to Complete.
    if (_slotState == State::Activated && (!_remainTime || _remainTime->RemainingTime() == 0))
        Set(_grade, 0, false);
}

int32_t Data_BoxSlot::RemainingTime() const
{
    return _remainTime ? _remainTime->RemainingTime() : 0;
}

int32_t Data_BoxSlot::ID() const
{
    return _itemTableData ? _itemTableData->box_id : -1;
}

std::string Data_BoxSlot::IconImageName() const
{
    return _itemTableData ? _itemTableData->box_file_name : std::string();
}
