#pragma once
// Shop goods ids.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>

/// Shop goods ids that code refers to directly.
struct ID_ShopGoods
{
    static constexpr int32_t AccountLevelPackage1 = 1000;
    static constexpr int32_t AccountLevelPackage2 = 1001;
    static constexpr int32_t AccountLevelPackage3 = 1002;
    static constexpr int32_t MazeRevivalPotion = 3306;
    static constexpr int32_t VeltraPass = 10026;
};
