#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The sort direction button: flips the direction, shows `Less` or `Greater`, and posts
/// Event_Collection_Sort.
class UICollection_Button_Sort : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Less;
    engine::Ref<engine::GameObject> Greater;

protected:
    void OnClickImpl() override;

private:
    bool _isLess = true;
};
