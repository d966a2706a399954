/*
 * Declares a vertical list that refills itself from the user data, with its layout fixed in
 * constants.
 */
#pragma once

#include <memory>

#include "ui/UIListVertical.h"

class Data_Team_Valkyrie;

/// The player's teams, one item each, in list order.
class UITeam_List_List : public UIListVertical
{
public:
    // Layout values that CreateSlots hands to Set; one item per line makes a single column.
    static constexpr float SlotStart_X = 394.5f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 110.0f;
    static constexpr int ListLine = 1;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void CreateSlots(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& infoList);
};
