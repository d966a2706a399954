#pragma once
// The enhancement popup's material buttons: one adds pieces of a material, one removes them,
// both repeating while held.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Equipment;
class Table_Item;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
class UIMaterialString;

/// The press-and-hold repeat of the material buttons, in game seconds: nothing for the first
/// 0.3 s, then one step every 0.1 s whose size grows every 0.5 s of repeating through 1, 1,
/// 10, 10, 20 and stays at 20. A release before the repeat began is a tap of one piece.
class EnhanceHold
{
public:
    static constexpr float StartDelay = 0.3f;
    static constexpr float Interval = 0.1f;
    static constexpr float StepTime = 0.5f;
    static constexpr int MaxLevel = 5;
    static constexpr std::array<int32_t, MaxLevel> Steps{1, 1, 10, 10, 20};

    void Press();
    /// The pieces to apply this frame (0 for none).
    int32_t Update(float deltaTime);
    /// One piece for a tap, else 0; the press state is reset either way.
    int32_t Release();
    /// Ends the press at once (the rate reached 100, or the material ran out).
    void Reset();

    bool Pressed() const { return _pressed; }
    bool Repeating() const { return _repeating; }

private:
    bool _pressed = false;
    bool _repeating = false;
    int _level = 0;
    float _heldTime = 0.0f;
    float _stepTime = 0.0f; // keeps its remainder from one press to the next
};

/// One material: its icon, name, rate per piece and the count still held; pressing adds
/// pieces (sent to the calculator, which may trim them); in the automatic choice it takes
/// the pieces the target still needs and passes the rest of the choice to the next material.
class UICharacterInfo_Equipment_Button_EnhanceItem : public UIButtonBase
{
public:
    int32_t ItemID = 0;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Rate;
    engine::Ref<UIMaterialString> Count;
    engine::Ref<engine::GameObject> CountPanel;
    engine::Ref<UIMaterialString> UseCount;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::GameObject> TriggerBtn;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// Bound to the pointer-down and pointer-up events of the button.
    void OnPress();
    void OnRelease();

    int32_t Chosen() const { return _count; }
    float MaterialRate() const { return _rate; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void ShowMaterial();
    void Redraw();
    void Add(int32_t pieces);
    int32_t Held() const;

    std::shared_ptr<const Table_Item> _row;
    std::shared_ptr<Data_Equipment> _equipment;
    EnhanceHold _hold;
    int32_t _count = 0;
    int32_t _pending = 0;
    float _rate = 0.0f;
    bool _maxRate = false;
    bool _effect = false;
    bool _autoMode = false;
    bool _panelShown = false;
};

/// Removes pieces of one material while held, never more than are chosen.
class UICharacterInfo_Equipment_Button_EnchantListCancel : public UIButtonBase
{
public:
    int32_t ItemID = 0;
    engine::Ref<engine::GameObject> TriggerBtn;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnPress();
    void OnRelease();

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void Remove(int32_t pieces);

    EnhanceHold _hold;
    int32_t _hasCount = 0;
    float _targetRate = 0.0f;
    bool _autoMode = false;
};
