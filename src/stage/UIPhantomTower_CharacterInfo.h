#pragma once
// One heroine of a ready panel's team.

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

class Data_Character_Valkyrie;
class UICommonCharacterSlot;
class UICommonSDImage;

/// One heroine of the team shown on a ready panel: her card (grade, level, awakening badge,
/// rebirth stars, leader mark) and her figure standing in the "Stand" pose.
class UIPhantomTower_CharacterInfo : public engine::Component
{
public:
    engine::Ref<UICommonCharacterSlot> Slot;
    engine::Ref<UICommonSDImage> SD;

    void SetCharacterInfo(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie, int32_t index, bool isLeader);

    int32_t Index() const { return _index; }

private:
    int32_t _index = -1;
};
