#pragma once
// One side's member cell: portrait with the dead overlay, the share bar, the share and the
// value, and the portraits of whom it killed.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "stage/UIBattleStistics.h"
#include "ui/UIBase.h"

class UICommonCharacterSlot;
class UIProgressBarBase;

/// One side's member cell: portrait with the dead overlay, the share bar, the share and the
/// value, and the portraits of whom it killed.
class UIBattleStaistics_List_Item : public UIBase
{
public:
    engine::Ref<UICommonCharacterSlot> Member;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::ui::Text> Percent, Value;
    std::vector<engine::Ref<UICommonCharacterSlot>> KillObject;

    void SetMemberInfo(const StaisticsMember& member, float ratio, int32_t category);
};
