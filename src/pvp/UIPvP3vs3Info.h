#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// The information area, shown once the model arrives.
class UIPvP3vs3Info : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void Start() override;
};
