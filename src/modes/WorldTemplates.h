#pragma once
// The world map's screen template.

/// Registers the world map "UI/UIWorld"; part of RegisterModesTemplates.
void RegisterWorldTemplates();
