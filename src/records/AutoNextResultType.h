#pragma once
// Why an automatic repeat series ends.

#include "core/EnumName.h"

// clang-format off
#define GC_LIST_AutoNextResultType(X) \
    X(Normal, 0) \
    X(Stop, 1) \
    X(LackHearts, 2)
// clang-format on

/// The end reason stored under UIStateInfoManager::Key::StageAutoNextPlayRewardShow, known to
/// the stage flow as UIBattleResultAutoNextResult::ResultType: no further run is possible, the
/// countdown was closed or a battle was lost (`Normal`); the repeat toggle was switched off in
/// battle (`Stop`); the stamina does not cover the next run (`LackHearts`). The battle HUD's
/// repeat toggle writes it too, so it sits with the battle's records.
GC_ENUM(AutoNextResultType, GC_LIST_AutoNextResultType);
