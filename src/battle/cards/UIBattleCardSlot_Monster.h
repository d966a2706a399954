#pragma once
// One card shown over a monster's head.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class Data_Card;
class UISkillCard;
namespace engine
{
class GameObject;
}

/// A shown monster card: its back, or its face as a display-only card widget.
class UIBattleCardSlot_Monster : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Front;
    engine::Ref<engine::GameObject> Back;
    engine::Ref<UISkillCard> SkillCard;

    void Set(const std::shared_ptr<Data_Card>& cardData, bool back);
};
