#pragma once
// What the enhancement effect plays.

#include <cstdint>
#include <memory>

#include "core/EnumName.h"
#include "engine/Payload.h"

class Data_Equipment;

// clang-format off
#define GC_LIST_Msg_EnhanceDirection_Type(X) \
    X(Equipment, 0) \
    X(Enchant, 1) \
    X(AffiliationRune, 2)
// clang-format on

/// What the enhancement effect plays (Call_EnhanceDirection_Play). Travels as a
/// std::shared_ptr<Msg_EnhanceDirection>.
struct Msg_EnhanceDirection
{
    /// What was enhanced.
    GC_NESTED_ENUM(Type, GC_LIST_Msg_EnhanceDirection_Type);

    Type EnhanceType = Type::Equipment;
    std::shared_ptr<Data_Equipment> Equipment;
    /// The rune, a Data_Affiliation::Rune (read it with As<Data_Affiliation::Rune>()); the
    /// model's nested class cannot be named before the model layer exists.
    engine::Payload AffiliationRune;
    bool Succeed = true;
};
