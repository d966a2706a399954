#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The rows of the current scenario, rebuilt on each change.
class UIProduction_List : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;

    void ResetItems();

protected:
    void Awake() override;
};
