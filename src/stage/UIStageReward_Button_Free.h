#pragma once
// Offers a search building's extra reward for a rewarded video: shown only once the

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_SearchBuilding.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Stage;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// Offers a search building's extra reward for a rewarded video: shown only once the
/// building's ordinary reward has been taken and its video reward has not; a click asks the
/// rewarded-video service for that building's video.
class UIStageReward_Button_Free : public UIButtonBase
{
public:
    Type_SearchBuilding Building = Type_SearchBuilding::Mine;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateButton();

protected:
    void OnClickImpl() override;
};
