/*
 * Declares the editor for a single dialogue line, which other components drive through
 * SetTextInfo; the buttons and the language dropdown act on the line picked there.
 */
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"

namespace engine
{
namespace ui
{
class Button;
class Dropdown;
class InputField;
} // namespace ui
} // namespace engine

/// The dialogue line editor: key, talker and line in one of four languages.
class UIText : public engine::Component
{
public:
    engine::Ref<engine::ui::InputField> ScriptKeyInput;
    engine::Ref<engine::ui::InputField> TalkerInput;
    engine::Ref<engine::ui::InputField> ScriptInput;
    engine::Ref<engine::ui::Dropdown> LanguageDrop;
    engine::Ref<engine::ui::Button> ClearButton;
    engine::Ref<engine::ui::Button> ModifyButton;
    engine::Ref<engine::ui::Button> CsvToXlscButton;
    engine::Ref<engine::ui::Button> XlscToCsvButton;
    engine::Ref<engine::ui::Button> ExtractScenarioButton;

    void OnClickClrear();
    void OnClickModify();
    void SetTextInfo(std::shared_ptr<const Conversation_Text> line);

protected:
    void Awake() override;
    void Start() override;

private:
    // Shared and const, so an edit goes into a copy and never into this object. Null means that
    // nothing is picked, and OnClickModify then does nothing.
    std::shared_ptr<const Conversation_Text> _picked;
};
