/*
 * Builds the shared holder of the unit lists on first use.
 */
#include "devtools/Tool_CharacterInfoManager.h"

Tool_CharacterInfoManager& Tool_CharacterInfoManager::Instance()
{
    static Tool_CharacterInfoManager instance;
    return instance;
}
