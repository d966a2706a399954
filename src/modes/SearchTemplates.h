#pragma once
// The screen templates of the world searches.

/// Registers the party popup "UI/UISearch" and its portrait item; part of RegisterModesTemplates.
void RegisterSearchTemplates();
