#pragma once
// The seam through which a monster reaches its entrance staging.

#include <string>

class BattleCharacter;
class BattleCharacterController;

/// A unit's entrance staging, as the battle sees it: an interface of a bus participant on the
/// unit's object. The cards subsystem implements it (`BattleCharacterAppearDirectionController`);
/// a monster whose model names an entrance graph calls Set when it joins its team.
class BattleAppearDirectionHost
{
public:
    virtual ~BattleAppearDirectionHost() = default;

    /// Builds and begins the named entrance graph of the unit.
    virtual void Set(const std::string& macroName, BattleCharacter* character,
                     BattleCharacterController* characterController) = 0;
};
