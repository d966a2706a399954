#pragma once
// The switch of the developer battle test harness, compiled into development builds only.

#ifdef GC_DEV_TOOLS

/// The developer tools' test state. `TestMode` is on while the battle test harness runs;
/// game start then leaves analytics off, so test battles never reach the reports.
class Test_Manager
{
public:
    static Test_Manager& Instance();

    /// The harness's play options.
    struct PlayOptionInfo
    {
        bool Invincibility_Ally = false;  // the player's heroines take no HP change
        bool Invincibility_Enemy = false; // nor do monsters and opponents
    };

    bool TestMode = false;
    PlayOptionInfo Option;
};

#endif
