/*
 * Copies and orders the effects of one animation: Set duplicates another object's list through
 * CopyOf, and UpdateSort arranges the list in place.
 */
#include "model/Data_Character_Fx.h"

#include <algorithm>

std::shared_ptr<Data_Character_Fx::FxInfo> Data_Character_Fx::FxInfo::CopyOf(const FxInfo& fxInfo)
{
    auto copy = std::make_shared<FxInfo>(fxInfo);
    copy->ID = 0;
    return copy;
}

Data_Character_Fx::Data_Character_Fx(std::string characterSDName, std::string animationName,
                                     Type_Placement placementType)
    : CharacterSDName(std::move(characterSDName)), AnimationName(std::move(animationName)),
      PlacementType(placementType)
{
}

void Data_Character_Fx::Set(const Data_Character_Fx& fxInfo)
{
    PlacementType = fxInfo.PlacementType;
    // The copies are gathered aside and moved in last, so the source list stays intact while it is
    // read, even if it is this object's own. Null entries are dropped; UpdateSort dereferences
    // each one.
    std::vector<std::shared_ptr<FxInfo>> copies;
    for (const auto& source : fxInfo.FxInfoList)
    {
        if (!source)
            continue;
        auto copy = FxInfo::CopyOf(*source);
        // CopyOf zeroes the id, so it is put back here.
        copy->ID = source->ID;
        copies.push_back(std::move(copy));
    }
    FxInfoList = std::move(copies);
}

void Data_Character_Fx::UpdateSort()
{
    std::stable_sort(FxInfoList.begin(), FxInfoList.end(), [](const auto& a, const auto& b) {
        if (a->OrderNum != b->OrderNum)
            return a->OrderNum > b->OrderNum;
        return a->ID < b->ID;
    });
}
