#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Buys the premium pass: active only while the pass is neither owned (item 10003) nor waiting
/// in the vault. Its price is the shop row's currency followed by its amount.
class UIVeltraPassReward_Button_Buy : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::ui::Text> Price;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateButton();

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};
