/*
 * Declares the widgets that Start fills; the grades come from the state store, so there is no
 * setter to call first.
 */
#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The grade change: the new grade, up or down.
class UIPvPBattleResultInfo : public UIBase
{
public:
    // Both icons show the new grade; the previous one only decides between GradeUp and GradeDown.
    engine::Ref<engine::ui::Image> PvPRankGradeIcon1;
    engine::Ref<engine::ui::Image> PvPRankGradeIcon2;
    engine::Ref<engine::ui::Text> PvPRankGradeName;
    engine::Ref<engine::GameObject> GradeUp;
    engine::Ref<engine::GameObject> GradeDown;
    engine::Ref<engine::GameObject> GradeReward;
    engine::Ref<engine::GameObject> GradeUpInfo;
    engine::Ref<UICommonRewardSlot> GradeItem;

protected:
    void Start() override;
};
