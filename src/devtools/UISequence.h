/*
 * Declares the component that edits one scenario row through input fields, dropdowns and a toggle,
 * with buttons to create, modify, remove and clear. SetSelectSequence takes a row in, BuildRow
 * goes the other way from the fields to a row, and Picked hands out the remembered row. The widget
 * types are only forward-declared here, so code that calls into a widget has to include that
 * widget's header.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Dropdown;
class InputField;
class Toggle;
} // namespace ui
} // namespace engine

/// The row editor of the current scenario.
class UISequence : public engine::Component
{
public:
    engine::Ref<engine::ui::InputField> InputID;
    engine::Ref<engine::ui::Toggle> SkipToggle;
    engine::Ref<engine::ui::Dropdown> ObjectNameDrop;
    engine::Ref<engine::ui::Dropdown> DropProdKinds;
    engine::Ref<engine::ui::Dropdown> DropProd;
    engine::Ref<engine::ui::Dropdown> DropScript;
    engine::Ref<engine::ui::InputField> InputEmotion;
    engine::Ref<engine::ui::InputField> InputValue;
    engine::Ref<engine::ui::InputField> InputResourcesTexture;
    engine::Ref<engine::ui::Dropdown> DropResourcesBackground;
    engine::Ref<engine::ui::Dropdown> DropResoucesSound;
    engine::Ref<engine::ui::Button> CreateButton;
    engine::Ref<engine::ui::Button> ModifyButton;
    engine::Ref<engine::ui::Button> RemoveButton;
    engine::Ref<engine::ui::Button> ClearButton;
    engine::Ref<engine::GameObject> Create;
    engine::Ref<engine::GameObject> Modify;
    engine::Ref<engine::GameObject> Remove;

    void OnClickClrear();
    void InitInfo();
    void OnClickCreate();
    void OnClickModify();
    void OnClickRemove();
    void OnChangeProdKinds(int index);
    void OnChangeTarget(int index);
    void SetSelectSequence(const Conversation_Sequence& row);
    void SetProdKeyDropList();
    void SetScriptListDown();
    const Conversation_Sequence* Picked() const { return _selected; }

protected:
    void Start() override;

private:
    /// The row the fields describe; false when `InputID` is no whole number.
    bool BuildRow(Conversation_Sequence& row) const;
    void ShowResource(bool text, bool background, bool sound);

    // Borrowed, not owned: it is null until a row is selected and keeps no row alive. Callers of
    // Picked have to test for null and must not use the pointer after its row is gone.
    const Conversation_Sequence* _selected = nullptr;
};
