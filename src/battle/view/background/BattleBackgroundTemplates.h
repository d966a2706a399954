#pragma once
// The background piece and shadow templates of the battle scenes.

/// Registers the content's background pieces as built-in objects ("Backgrounds/" + piece name)
/// and the unit shadow `Shadow`. A piece is a labelled placeholder picture `Width` world units
/// wide with a few sparkles; the far pieces of a map are wide and dark, the near ones narrower.
class BattleBackgroundTemplates
{
public:
    static constexpr const char* Shadow = "Battle/BattleShadow";

    static void Register();
};
