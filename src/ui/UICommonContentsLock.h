#pragma once
// The lock over a content button: locked, ready to open, or open.

#include <memory>
#include <optional>
#include <vector>

#include "core/Type_Contents.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

class Table_Contents_open_info;

/// Decides from the contents-open table whether its content is locked (the player's level or
/// stage condition is not met), ready (met, opening not yet presented) or open. A tap on a
/// locked content tells why; a tap on a ready one presents the opening and records it.
class UICommonContentsLock : public UIButtonBase
{
public:
    enum class State { Locked, Ready, Open };

    Type_Contents Content = Type_Contents::None;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> OpenReady;
    engine::Ref<engine::GameObject> Lock;
    std::vector<engine::Ref<engine::GameObject>> LockOffObjects;
    /// Never offers the ready step: opens by itself once the opening was presented elsewhere.
    bool AutoOpen = false;

    State CurrentState() const { return _state; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void UpdateLock();
    bool IsConditionMet() const;
    bool IsPresented() const;
    void Show(State state);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

    std::shared_ptr<const Table_Contents_open_info> _contentsOpenInfo;
    int32_t _contentID = 0;
    std::optional<UIStageWorldInfo> _worldInfo;
    State _state = State::Locked;
};
