#pragma once
// The panel of one summon banner.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
namespace Network
{
struct GachaInfo;
}
class Table_Gacha_basic;
class Table_Gacha_custom_group;
class UICommonCharacterSlot;
class UICommonRewardSlot;
class UIProgressBarBase;

/// Shows a banner's art, its single and ten-summon prices (or the tickets held in their
/// place), the ten-summon discount, the daily video summon with its cool-down to the server's
/// midnight, the SSR countdown and, on a custom banner, the chosen heroine with the progress.
/// Its buttons check the price and either ask the summon screen for the summon, show the
/// lack-of-paid-diamonds dialog or offer the exchange of paid diamonds.
class UIGacha_Item : public UIBase
{
public:
    static constexpr const char* ShowNext = "Gacha_banner_animation_1_start";
    static constexpr const char* ShowPrevious = "Gacha_banner_animation_1_start_r";
    static constexpr const char* HideNext = "Gacha_banner_animation_1_end";
    static constexpr const char* HidePrevious = "Gacha_banner_animation_1_end_r";

    engine::Ref<engine::GameObject> Single;
    engine::Ref<engine::GameObject> Multy;
    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Percentage;
    engine::Ref<engine::GameObject> Help;
    engine::Ref<engine::GameObject> CustomSelection;
    engine::Ref<engine::GameObject> CustomReselection;
    engine::Ref<engine::GameObject> CustomCharacterInfo;
    engine::Ref<engine::GameObject> Image_Banner;
    engine::Ref<engine::ui::Text> TMP_Single;
    engine::Ref<engine::ui::Text> TMP_Multy;
    engine::Ref<engine::ui::Text> TMP_SingleCost;
    engine::Ref<engine::ui::Text> TMP_MultyCost;
    engine::Ref<UICommonRewardSlot> SingleCostItemSlot;
    engine::Ref<UICommonRewardSlot> MultyCostItemSlot;
    engine::Ref<engine::ui::Text> TMP_SSRGachaLeftCount;
    engine::Ref<engine::ui::Text> TMP_EnableDate;
    engine::Ref<engine::ui::Text> TMP_DiscoutLeftTime;
    engine::Ref<engine::GameObject> DisCount;
    engine::Ref<engine::ui::Text> TMP_DiscountCost;
    engine::Ref<engine::GameObject> AdOff;
    engine::Ref<engine::ui::Text> TMP_AdTime;
    engine::Ref<UICommonCharacterSlot> CustomSelectionCharacter;
    engine::Ref<engine::ui::Text> CustomSelectionCharacterName;
    engine::Ref<UIProgressBarBase> CustomProgressBar;
    engine::Ref<engine::ui::Text> CustomProgressValue;
    engine::Ref<engine::ui::Button> Button_Single;
    engine::Ref<engine::ui::Button> Button_Multy;
    engine::Ref<engine::ui::Button> Button_Ad;
    engine::Ref<engine::ui::Button> Button_Percentage;
    engine::Ref<engine::ui::Button> Button_CustomSelection;
    engine::Ref<engine::ui::Button> Button_CustomReselection;
    engine::Ref<engine::ui::Button> Button_Help;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void SetItemInfo(std::shared_ptr<const Table_Gacha_basic> row, std::shared_ptr<Data_User> player,
                     std::shared_ptr<const Network::GachaInfo> state);
    void UpdateCostInfo();
    int32_t Get10GachPrice() const;
    void SetDiscountRate(int32_t percent);
    void SetCustomGacha(std::shared_ptr<const Table_Gacha_custom_group> group,
                        const Network::GachaInfo& state);
    void ResetCustomGacha();
    void Show(bool next, std::function<void()> callback);
    void Hide(bool next, std::function<void()> callback);

    void OnClickSingle();
    void OnClickMulty();
    void OnclickAd();
    void OnClickPercentage();
    void OnClickCustomSelection();
    void OnClickCustomReselection();
    void OnClickHelp();

    const std::shared_ptr<const Table_Gacha_basic>& Info() const { return _info; }
    const std::shared_ptr<const Table_Gacha_custom_group>& CustomInfo() const { return _customInfo; }
    bool IsAdDisabled() const { return _isAddDisable; }
    int32_t AdLeftTime() const { return _adLeftTime; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Bind(const engine::Ref<engine::ui::Button>& button, void (UIGacha_Item::*click)());
    void SetAdTime();
    /// Plays a carousel clip of the art and keeps the callback; without art clips, calls it at
    /// once and returns null.
    engine::skeleton::Animator* PlayBannerClip(const char* state, bool show, std::function<void()> callback);
    void PlayButtonSound();
    /// Pushes the exchange popup for a shortfall of diamonds; the summon follows the exchange.
    void OfferTrade(int32_t tradeType, int32_t price, int32_t count);
    int32_t Held(int32_t item) const;

    std::shared_ptr<const Table_Gacha_basic> _info;
    std::shared_ptr<const Table_Gacha_custom_group> _customInfo;
    int32_t _discountRate = 0;
    bool _isAddDisable = false;
    int32_t _adLeftTime = 0;
    float _deltaTime = 0.0f;
    std::string _curBannerName;
    engine::Ref<engine::skeleton::Animator> _gachaPageAnimation;
    bool _animationPlay = false;
    bool _show = false;
    std::function<void()> _animationCallBack;
};
