#pragma once
// The animation events of the UI's clips and the components that take them.

namespace engine::skeleton
{
class Animator;
}

/// A component that fills its cells when its opening clip raises "ShowItems".
class UIAnimationShowItems
{
public:
    virtual ~UIAnimationShowItems() = default;
    virtual void ShowItems() = 0;
};

/// A component that shows its dialog line when its opening clip raises "ShowDialog".
class UIAnimationShowDialog
{
public:
    virtual ~UIAnimationShowDialog() = default;
    virtual void ShowDialog() = 0;
};

/// Binds, by a fixed table, the events a UI clip may raise to the component that takes
/// each, looked up on the animator's object and then its parents when the event fires:
/// "EndedShowAnimation" (UISpecialReward), "GachaProductionEvent" with the AnimationEvent
/// in its int parameter (UICommonGachaAnimationEvent) and "CheckGrade"
/// (UIWorkshop_Trans_Animation_Checker) and "ShowItems" (a UIAnimationShowItems, the
/// shop's purchase result, the first-purchase offer) and "ShowDialog" (a
/// UIAnimationShowDialog, the first-purchase offer). An event without its component does nothing.
void BindUIAnimationEvents(engine::skeleton::Animator& animator);
