/*
 * Creates the shared instance on first use, never deletes it, and builds version labels from the
 * server type.
 */
#include "game/GameDefine.h"

GameDefine& GameDefine::Instance()
{
    static GameDefine* instance = new GameDefine();
    return *instance;
}

std::string GameDefine::VersionLabel(int32_t serverType)
{
    std::string label = "v" + std::string(Version);
    if (serverType == 1)
        label += "B";
    else if (serverType == 10)
        label += "A";
    return label;
}
