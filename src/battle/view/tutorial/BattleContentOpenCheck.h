#pragma once
// What the stage result screen hands the battle HUD about the contents its battle opened.

#include "engine/Payload.h"

/// The content-open check of a finished battle, broadcast by the stage result screen with
/// Event_Battle_ContentOpenCheck. The stage flow owns the record of newly opened contents and
/// answers Move with its own subclass; until the stage flow is built this base stands in for it
/// and knows of no opened content, so Move starts nothing and reports false.
class BattleContentOpenCheck : public engine::PayloadObject
{
public:
    /// When a content newly opened by the battle is pending and no tutorial runs: starts that
    /// content's tutorial, closes the result screen, navigates to the content, records it as
    /// shown and returns true. Otherwise returns false and does nothing.
    virtual bool Move() { return false; }
};
