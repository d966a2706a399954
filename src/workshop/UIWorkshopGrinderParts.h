#pragma once
// The token grinder's buttons and hint panels.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class UIMaterialImage;
class UIMaterialString;
namespace engine
{
class GameObject;
}

/// Starts a run. Shown disabled while the selection costs nothing and from the start of a
/// run until the selection changes again; otherwise it shows the gold, red when short.
class UIWorkshopGrinder_Button_Grind : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<UIMaterialString> RequiredGoldText;
    engine::Ref<UIMaterialImage> GoldBack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void ShowGold(int gold);
};

/// Clears the selection; disabled while it costs nothing.
class UIWorkshopGrinder_Button_Reset : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;
};

/// Swaps the hint of an empty selection for the one of a chosen heroine.
class UIWorkshopGrinderSelectionInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> SelectionInfo;
    engine::Ref<engine::GameObject> UnselectionInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void Show(bool selected);

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
};

/// Clears the selection whenever the grinder panel is hidden.
class UIWorkshopGrinderWindow : public MessageListener
{
protected:
    void OnDisable() override;
};
