#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "heroine/EnhanceHold.h"
#include "ui/UIButtonBase.h"

class Data_Equipment;
class Table_Item;
class UIMaterialString;
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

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
