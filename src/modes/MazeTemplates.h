#pragma once
// The maze lobby's screen templates.

/// "UI/UIMazeMode_Main" and its list slot.
void RegisterMazeTemplates();
