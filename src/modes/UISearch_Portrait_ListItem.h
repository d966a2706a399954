#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}
class Data_Character_Valkyrie;
class UICommonCharacterSlot;

/// A free heroine's portrait in the list.
class UISearch_Portrait_ListItem : public UIListItemBase
{
public:
    /// One free heroine; travels as a std::shared_ptr shared by the list, its item and the
    /// slot that holds her.
    struct Info
    {
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
        /// Her place in the free list when the popup was built.
        int32_t Index = 0;
        bool Enrolled = false;
    };

    engine::Ref<UICommonCharacterSlot> CharacterSlot;
    engine::Ref<engine::GameObject> EnrolledMark;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};
