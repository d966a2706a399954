/*
 * Declares the panel that shows and changes the documents folder and starts the CSV exports. It
 * keeps no path of its own, so the label is filled from the authoring tool.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class Button;
class InputField;
class Text;
} // namespace ui
} // namespace engine

/// The documents folder and the runtime exports.
class UIFiles_Window : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> CurrentClientPath;
    // Read by OnClickChangePath and not written back.
    engine::Ref<engine::ui::InputField> InputClientPath;
    engine::Ref<engine::ui::Button> ButtonChangePath;
    engine::Ref<engine::ui::Button> ButtonConvertAllScenarioToCsv;
    engine::Ref<engine::ui::Button> ButtonConvertSelectedScenarioToCsv;
    engine::Ref<engine::ui::Button> ButtonConvertScripToCsv;

    void OnClickChangePath();

protected:
    void Awake() override;
};
