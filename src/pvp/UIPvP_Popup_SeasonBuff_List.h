#pragma once

#include "engine/Ref.h"
#include "pvp/UIPvP_Popup_SeasonBuff_Tap.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The chosen season's dates and buff rows; a tab message for the season shown already
/// changes nothing.
class UIPvP_Popup_SeasonBuff_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 480.0f;
    static constexpr float SlotStart_Y = -55.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 90.0f;
    static constexpr int ListLine = 1;

    engine::Ref<engine::ui::Text> SeasonTimeText;
    engine::Ref<engine::GameObject> SeasonTimeObject;
    engine::Ref<engine::GameObject> BuffEmpty;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    UIPvP_Popup_SeasonBuff_Tap::SeasonType Season() const { return _seasonType; }
    /// How often a page was built (a page shown again is not).
    int Builds() const { return _builds; }

protected:
    void AddMessageListener() override;

private:
    void Build(UIPvP_Popup_SeasonBuff_Tap::SeasonType season);

    UIPvP_Popup_SeasonBuff_Tap::SeasonType _seasonType = UIPvP_Popup_SeasonBuff_Tap::SeasonType::None;
    int _builds = 0;
    bool _builtWithModel = false;
};
