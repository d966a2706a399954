#pragma once
// One world building.

#include <cstdint>
#include <memory>

#include "engine/Payload.h"

/// The level and experience of one world building.
class Data_Building : public engine::PayloadObject
{
public:
    Data_Building(int32_t level, int32_t exp) : Level(level), Exp(exp) {}

    void Set(int32_t level, int32_t exp)
    {
        Level = level;
        Exp = exp;
    }
    std::shared_ptr<Data_Building> Copy() const { return std::make_shared<Data_Building>(Level, Exp); }

    int32_t Level = 0;
    int32_t Exp = 0;
};
