#pragma once
// One subscription: its goods' icon effect, name, daily rewards, days left and mark.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "lobby/UILobbyPromotion_List.h"
#include "net/RewardInfo.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// One subscription: its goods' icon effect, name, daily rewards, days left and mark.
class UILobbyPromotion_List_Item : public UIListItemBase
{
public:
    static constexpr const char* IconFolder = "icon_fx/";

    engine::Ref<engine::GameObject> Image_Icon;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Explain;
    engine::Ref<engine::ui::Text> TMP_LeftTime;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::GameObject> Locker;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> Shop;

    void UpdateInfo() override;

    /// Whole days of `seconds`, rounded up.
    static int32_t DaysLeft(int32_t seconds);

protected:
    void OnClickImpl() override;
    void ResetImpl() override;

private:
    std::shared_ptr<UILobbyPromotion_List::SubscriptionInfo> _info;
    // The copy of the icon effect shown now: replaced, not added to, on a redraw.
    engine::Ref<engine::GameObject> _icon;
};
