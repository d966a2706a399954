#pragma once
// The summary popup of an automatic repeat series "UIBattleResult_AutoNextResult".

#include <string>

#include "records/AutoNextResultType.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIBattleResultAutoNextResult_Button_Close.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Lists what a whole series of automatic runs earned: the number of runs, the summed gold and
/// one cell per summed reward, with the reason the series ended. Opened by the victory and
/// defeat screens; when it first shows it asks the options, vibrates once when the player
/// wants to be told of a finished repeat, reads the series' keys and then clears them, so the
/// next battle starts with the repeat off.
class UIBattleResultAutoNextResult : public UIBase
{
public:
    static constexpr const char* WindowName = "UIBattleResult_AutoNextResult";

    /// Why a series ended (see AutoNextResultType).
    using ResultType = AutoNextResultType;

    engine::Ref<engine::ui::Text> Title, Notice, CountText, CountValue, GoldValue;
    /// The template of the cell made for each summed reward (it carries a UICommonRewardSlot).
    std::string RewardItemSlot = "UI/CommonUI/UICommonRewardSlot";
    engine::Ref<engine::GameObject> RewardTransform;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    bool _optionAsked = false;
};
