#pragma once
// A reward box in a timed slot.

#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumName.h"
#include "engine/Payload.h"
#include "model/ReminingTimeChecker.h"

class Table_Box_item;

/// A reward box slot of the world search reward screens: the box grade (`Type_BoxGrade`),
/// the slot's state and the countdown until the box opens. An opening box becomes ready
/// only when `UpdateState` is called after its countdown ran out.
class Data_BoxSlot : public engine::PayloadObject
{
public:
    // clang-format off
#define GC_LIST_Data_BoxSlot_State(X) \
    X(Empty, 0) \
    X(OpenEnable, 1) \
    X(Activated, 2) \
    X(Lock, 3) \
    X(Complete, 4)
    // clang-format on
    /// Empty; a box that may start opening; opening (timer running); locked; ready to open.
    GC_NESTED_ENUM(State, GC_LIST_Data_BoxSlot_State);

    Data_BoxSlot(int32_t index, int32_t grade, int32_t eta, bool locked);

    /// `eta` is the server's seconds until the box opens (0 ready, below 0 none running).
    void Set(int32_t grade, int32_t eta, bool locked);
    /// An opening box whose time has run out becomes ready.
    void UpdateState();

    /// Seconds until the box opens; 0 without a countdown.
    int32_t RemainingTime() const;
    /// The box row's `box_id`; -1 without a row.
    int32_t ID() const;
    /// The box row's image; empty without a row.
    std::string IconImageName() const;

    State SlotState() const { return _slotState; }
    int32_t Index() const { return _index; }
    int32_t Grade() const { return _grade; }

private:
    State _slotState = State::Empty;
    int32_t _index = 0;
    int32_t _grade = 0;
    // Absent for grade 0 and for a locked slot that never had one.
    std::shared_ptr<ReminingTimeChecker> _remainTime;
    std::shared_ptr<const Table_Box_item> _itemTableData;
};
