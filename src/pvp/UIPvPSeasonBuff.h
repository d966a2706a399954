#pragma once
// The season buff popup "UIPvP_SeasonBuff": the running and the next arena season, each with
// its dates and one row per season buff.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// A season tab: `Enable` while its season is shown, `Normal` otherwise. The `Now` tab picks
/// its season when created, so the popup opens on the running season.
class UIPvP_Popup_SeasonBuff_Tap : public UIButtonBase
{
public:
    enum class SeasonType : int32_t
    {
        None = 0,
        Now = 1,
        Next = 2,
    };

    SeasonType SeasonTime = SeasonType::Now;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Normal;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowSelected(bool selected);
};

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

/// One buff: icon, name and explanation.
class UIPvP_Popup_SeasonBuff_ListItem : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> BuffName;
    engine::Ref<engine::ui::Text> BuffExpl;

    void UpdateInfo() override;
};
