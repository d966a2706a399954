#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Toggles its On and Off marks (Off at first) and posts the favourite filter click.
class UITeam_Button_Favorite : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    bool _on = false;
};
