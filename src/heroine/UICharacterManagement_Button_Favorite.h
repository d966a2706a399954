#pragma once
// Part of the sort, order and favourite-filter buttons of the heroine list.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// The favourites-only filter. It keeps no state of its own: it and the list both start off
/// and flip together on each click.
class UICharacterManagement_Button_Favorite : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};
