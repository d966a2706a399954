#pragma once
// The templates of the story player's screens.

/// Registers the scenario viewer "UI/UIStoryViewer", the backlog "UI/UIStoryScript" and its
/// line "UI/CommonUI/UIStoryStript_List_Item", with the story chapter screen and the picture
/// viewer (RegisterStoryScreenTemplates).
void RegisterStoryTemplates();

#include <array>

#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

namespace story_template
{

/// A scenario runner's stage objects, by target tag value.
using StageTargets = std::array<engine::Ref<engine::GameObject>, 13>;

/// The layers of a 1280 by 720 stage, in drawing order: the background, the camera, the
/// Left, Center and Right character images and the ECG picture.
void BuildStageLayers(engine::GameObject* stage, StageTargets& targets);
/// The dialogue box at the bottom of `parent`: the speaker's plate and name, and the line.
void BuildTextBox(engine::GameObject* parent, StageTargets& targets);
/// The two half-body portraits over the box's corners, hidden.
void BuildPortraits(engine::GameObject* parent, StageTargets& targets);

} // namespace story_template
