#pragma once
// The effects that accompany one animation of one fighter figure.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Math.h"

// clang-format off
#define GC_LIST_Data_Character_Fx_Type_Placement(X) \
    X(Track0, 0) \
    X(Special, 1) \
    X(Always, 2)
#define GC_LIST_Data_Character_Fx_Type_Local(X) \
    X(Transform, 0) \
    X(Bone, 1) \
    X(AllBone, 2) \
    X(Target, 3) \
    X(AllyArea, 4) \
    X(EnemyArea, 5)
#define GC_LIST_Data_Character_Fx_Type_Attach(X) \
    X(Keep_StartPosition, 0) \
    X(Local, 1) \
    X(World, 2) \
    X(UICamera, 3)
// clang-format on

/// The effect placements of one animation of one figure, loaded once per figure by the
/// battle's effect data.
class Data_Character_Fx
{
public:
    GC_NESTED_ENUM(Type_Placement, GC_LIST_Data_Character_Fx_Type_Placement);
    GC_NESTED_ENUM(Type_Local, GC_LIST_Data_Character_Fx_Type_Local);
    GC_NESTED_ENUM(Type_Attach, GC_LIST_Data_Character_Fx_Type_Attach);

    /// One effect: what plays, from which frame, where and how it follows its anchor.
    class FxInfo
    {
    public:
        FxInfo() = default;
        /// The defaults, then every field of `fxInfo` except its id.
        static std::shared_ptr<FxInfo> CopyOf(const FxInfo& fxInfo);

        int32_t ID = 0;
        int32_t OrderNum = 0;
        std::string FxName;
        int32_t ActiveFrame = 0;
        Type_Local LocalType = Type_Local::Transform;
        std::string BoneName;
        engine::Vector3 Position;
        engine::Vector3 Rotation;
        engine::Vector3 Scale = engine::Vector3::One();
        Type_Attach AttatchType = Type_Attach::Keep_StartPosition;
    };

    Data_Character_Fx() = default;
    Data_Character_Fx(std::string characterSDName, std::string animationName, Type_Placement placementType);

    std::string CharacterSDName;
    std::string AnimationName;
    Type_Placement PlacementType = Type_Placement::Track0;
    std::vector<std::shared_ptr<FxInfo>> FxInfoList;

    /// Takes the placement kind and a copy of every effect (ids kept); the names stay.
    void Set(const Data_Character_Fx& fxInfo);
    /// Highest order first; equal orders by id, lowest first.
    void UpdateSort();
};
