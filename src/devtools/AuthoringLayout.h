#pragma once
// The authoring tool's screen: the preview, its controls and the tool's panels.

namespace engine
{
class GameObject;
}

/// Builds the tool under `canvas` (the scene's UI root): the preview with its buttons and
/// status lines and the row list on the left, the tab window with the row editor, the
/// scenario panel and the line editor on the right, and the Files and position windows.
/// The panels fill themselves from Production_Manager as they wake, so the start-up loads
/// run first.
void BuildAuthoringTool(engine::GameObject& canvas);
