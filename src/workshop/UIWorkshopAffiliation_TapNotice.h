#pragma once
// The mark of a waiting research page reward.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// Shows its mark while any faction has a page whose reward can be claimed.
class UIWorkshopAffiliation_TapNotice : public UIBase
{
public:
    engine::Ref<engine::GameObject> NewNotice;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

private:
    void Refresh();
};
