#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "team/UITeamTap.h"

class Data_Team_Valkyrie;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The player's teams, one item each, in list order.
class UITeam_List_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 394.5f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 110.0f;
    static constexpr int ListLine = 1;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void CreateSlots(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& infoList);
};
