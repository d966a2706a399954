#pragma once
// The stats tab of the heroine info window.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
}
class Data_Character_Valkyrie;
class UICharacterInfo_Stat_Slot;

/// The heroine's faction icon and her UI stats, recomputed on every heroine and every change
/// of the player model.
class UICharacterInfo_Stat : public UIBase
{
public:
    engine::Ref<engine::ui::Image> AffiliationIcon;
    /// When the template sets none, every slot among the children, found on first use.
    std::vector<engine::Ref<UICharacterInfo_Stat_Slot>> Stats;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
};
