#pragma once
// A potion of the level tab: press and hold to feed it.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Data_Character_Valkyrie;
class Table_Item;
class UICommonRewardSlot;

/// One potion kind. The press feeds one potion; held, it feeds a step about every 0.2 s
/// from the first half second on, growing every half second of holding through 1, 1, 10, 10,
/// 20 potions and staying at 20 (game time: a paused game holds the repeat). The release
/// asks for the real request. The back key is locked while the potion is held; hiding the
/// item, losing the focus or quitting releases it, so potions already applied are sent.
class UICharacterInfo_Level_ListItem : public UIListItemBase
{
public:
    /// The data of one potion kind.
    struct Info
    {
        std::shared_ptr<const Table_Item> LevelUpItemData;
        std::shared_ptr<Data_User> UserData;
        int32_t Count = 0;
    };

    static constexpr int _maxAccCount = 5;
    static constexpr float _pressAccTime = 0.5f;

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Explanation;
    engine::Ref<UICommonRewardSlot> ItemSlot;
    engine::Ref<engine::ui::Image> CostButtonImage;
    /// Shown while the item cannot be used.
    engine::Ref<engine::GameObject> Disable;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Bound to the pointer-down and pointer-up events of the item.
    void OnPress();
    void OnRelease();

    bool IsPressed() const { return _press; }
    bool IsDisabled() const { return _disabled; }
    const std::shared_ptr<Info>& ItemInfo() const { return _info; }

protected:
    void AddMessageListener() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void UpdateCount();
    void ReleaseIfHeld();

    std::shared_ptr<Info> _info;
    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
    bool _press = false;
    bool _disabled = true;
    float _useIntervalCheck = 0.0f;
    float _checkTime = 0.0f;
    int32_t _accCount = 0;
    int32_t _CuruseNum = 0;
    std::array<int32_t, 5> _useNum{1, 1, 10, 10, 20};
};
