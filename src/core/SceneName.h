#pragma once
// The scene list; a scene is loaded by the name of its value.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The scenes of the application; the payload of scene loading.
#define GC_LIST_SceneName(X) \
    X(None, 0) \
    X(MainScene, 1) \
    X(LogoScene, 2) \
    X(LoginScene, 3) \
    X(LobbyScene, 4) \
    X(BattleStageScene, 5) \
    X(BattlePvPScene, 6) \
    X(BattleTutorialScene, 7) \
    X(BattleMazeScene, 8)
GC_ENUM(SceneName, GC_LIST_SceneName);

// clang-format on
