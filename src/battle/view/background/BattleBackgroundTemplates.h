#pragma once
// The background piece and shadow templates of the battle scenes.

/// Registers the content's background pieces as built-in objects ("Backgrounds/" + piece name)
/// and the unit shadow `Shadow`. A piece is a tinted placeholder picture `Width` world units
/// wide with a few sparkles: the far pieces a ridge of hills under the sky, the near ones a
/// strip of ground.
class BattleBackgroundTemplates
{
public:
    static constexpr const char* Shadow = "Battle/BattleShadow";
    /// A white square, tinted where a plain colour is drawn (the black screen).
    static constexpr const char* WhiteArt = "Sprites/Battle/battle_white";

    static void Register();
};
