#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UIMaterialString;

/// The revival button: the potions held, enabled only while a heroine of the run is dead.
class UIMazeMode_RecoveryButton : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> PotionCount;
    engine::Ref<engine::GameObject> Dim;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void OnClickImpl() override;

private:
    void Redraw();
};
