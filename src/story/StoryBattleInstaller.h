#pragma once
// The story viewer inside the stage battle scenes, for the headless battle entry.

/// Registers the story templates and a battle scene installer that gives a stage battle
/// scene a window stack for the viewer and plays each scenario there with auto mode on, as
/// its button would, so that a story battle plays its opening and closing scenarios through
/// the real viewer with nobody to tap; the battle itself is played automatically too.
class StoryBattleInstaller
{
public:
    static void Install();
};
