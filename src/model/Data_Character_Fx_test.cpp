/*
 * Checks the order that UpdateSort produces and what Set and CopyOf carry over. Two helpers build
 * effects from an id, an order and a name, and read a list back as ids.
 */
#include "model/Data_Character_Fx.h"

#include <gtest/gtest.h>

namespace
{

std::shared_ptr<Data_Character_Fx::FxInfo> Fx(int32_t id, int32_t order, std::string name = "")
{
    auto fx = std::make_shared<Data_Character_Fx::FxInfo>();
    fx->ID = id;
    fx->OrderNum = order;
    fx->FxName = std::move(name);
    return fx;
}

std::vector<int32_t> Ids(const Data_Character_Fx& fx)
{
    std::vector<int32_t> ids;
    for (const auto& info : fx.FxInfoList)
        ids.push_back(info->ID);
    return ids;
}

TEST(DataCharacterFxTest, SortByOrderThenId)
{
    Data_Character_Fx fx("sd_ally_aria_normal", "attack", Data_Character_Fx::Type_Placement::Special);
    // The two effects of order 5 lead, id 2 before id 3, followed by order 0 and then -1.
    fx.FxInfoList = {Fx(1, 0), Fx(3, 5), Fx(2, 5), Fx(4, -1)};
    fx.UpdateSort();
    EXPECT_EQ(Ids(fx), (std::vector<int32_t>{2, 3, 1, 4}));
}

TEST(DataCharacterFxTest, SetCopiesTheEffectsWithTheirIdsButNotTheNames)
{
    Data_Character_Fx source("sd_a", "skill1", Data_Character_Fx::Type_Placement::Always);
    source.FxInfoList = {Fx(7, 1, "fx_fire"), Fx(9, 2, "fx_ice")};
    // A scale other than the default shows that the field is really copied.
    source.FxInfoList[0]->Scale = engine::Vector3(2, 2, 2);
    Data_Character_Fx target("sd_b", "idle", Data_Character_Fx::Type_Placement::Track0);
    // This effect must be gone afterwards: Set replaces the list and does not append.
    target.FxInfoList = {Fx(1, 0)};
    target.Set(source);
    EXPECT_EQ(target.CharacterSDName, "sd_b");
    EXPECT_EQ(target.AnimationName, "idle");
    EXPECT_EQ(target.PlacementType, Data_Character_Fx::Type_Placement::Always);
    EXPECT_EQ(Ids(target), (std::vector<int32_t>{7, 9}));
    // Compares pointers: the copy has to be a separate object.
    EXPECT_NE(target.FxInfoList[0], source.FxInfoList[0]);
    EXPECT_EQ(target.FxInfoList[0]->FxName, "fx_fire");
    EXPECT_EQ(target.FxInfoList[0]->Scale, engine::Vector3(2, 2, 2));

    auto plain = Data_Character_Fx::FxInfo::CopyOf(*source.FxInfoList[1]);
    // The source's id is 9; CopyOf alone drops it.
    EXPECT_EQ(plain->ID, 0);
    EXPECT_EQ(plain->OrderNum, 2);
    EXPECT_EQ(Data_Character_Fx::FxInfo().Scale, engine::Vector3::One());
}

} // namespace
