#pragma once
// The rune research side panel for the selected rune.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "model/Data_Affiliation.h"
#include "model/EventController.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
class UICommonRewardSlot;
class UIMaterialImage;
class UIMaterialString;
class UIWorkshopAffiliationSelectionInfo_Rune_Stat;

/// Shows the selected rune: icon, level and stars, its stat now and after one more level,
/// the cost of the next study against what the player holds, and the success rate with the
/// bonus of a running research event (shown only; the server decides). It presents the
/// result of a single study: the enhancement popup on the server's answer, then the redraw
/// once that popup has ended. While a study is on its way, player-model broadcasts leave
/// the panel as it was, so the result is revealed by the popup rather than before it.
class UIWorkshopAffiliationSelectionInfo_Rune : public UIBase
{
public:
    engine::Ref<engine::GameObject> RuneInfoWindow;
    engine::Ref<engine::GameObject> RuneMaxLevelWindow;
    engine::Ref<engine::ui::Image> RuneIcon;
    engine::Ref<engine::ui::Image> RuneBack;
    /// [0] normal backing, [1] level-7 backing.
    std::vector<std::string> RuneBackSprites;
    engine::Ref<engine::ui::Text> RuneLevel;
    engine::Ref<engine::ui::Text> StatValue;
    engine::Ref<engine::GameObject> StarImages;
    engine::Ref<UIWorkshopAffiliationSelectionInfo_Rune_Stat> CurrentRuneStat;
    engine::Ref<UIWorkshopAffiliationSelectionInfo_Rune_Stat> PreviewRuneStat;
    engine::Ref<UIMaterialString> GoldCost;
    engine::Ref<UIMaterialString> Material1Cost;
    engine::Ref<UIMaterialString> Material2Cost;
    engine::Ref<UICommonRewardSlot> Material1;
    engine::Ref<UICommonRewardSlot> Material2;
    engine::Ref<UIMaterialImage> CostBack;
    engine::Ref<engine::ui::Text> SuccessRate;
    engine::Ref<engine::GameObject> CostInfoInfoWindow;
    engine::Ref<engine::GameObject> Discount;
    engine::Ref<engine::ui::Text> DiscountValue;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The success rate shown for a rune level and table chance, in whole percent.
    static std::string RateText(int32_t level, int32_t successRate);

    int32_t AddRate() const { return addRate; }
    bool IsStudying() const { return studying; }
    bool IsAutoStudying() const { return autoStudying; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();
    void PlayResult(bool succeed);

    std::shared_ptr<Data_Affiliation::Rune> currentRune;
    std::shared_ptr<std::vector<EventController::GameEventInfo>> eventInfos;
    int32_t addRate = 0;
    bool studying = false;
    bool autoStudying = false;
};
