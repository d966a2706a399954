#pragma once
// The recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Redraws from the player model whenever the model is delivered or updated.
template <class Base> class UIRecruitModelDrawn : public Base
{
public:
    void SetUserData(std::shared_ptr<Data_User> userData) override
    {
        Base::SetUserData(userData);
        DrawModel();
    }
    void UpdateUserData(std::shared_ptr<Data_User> userData) override
    {
        Base::UpdateUserData(userData);
        DrawModel();
    }

protected:
    virtual void DrawModel() = 0;
};
