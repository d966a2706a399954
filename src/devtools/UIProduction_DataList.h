#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "devtools/UIProduction.h"

namespace engine
{
class GameObject;
} // namespace engine

class UIProduction;

/// The list of every scenario, rebuilt on each change. Entries are named "Scenario_" + the
/// scenario's name (rows "Row_" + ID, lines "Line_" + key), so that scripts can pick one.
class UIProduction_DataList : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;
    engine::Ref<UIProduction> Production;

    void SetListItem();

protected:
    void Awake() override;
};
