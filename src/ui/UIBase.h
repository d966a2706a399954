#pragma once
// The base of every screen, panel and widget.

#include <memory>

#include "core/MessageListener.h"

class Data_User;

/// Ties a component to the player model: it receives the model once (SetUserData, on the
/// first Event_Info_UserData), is initialised once (Init, on the first Event_UI_Show of any
/// window, whatever its name) and receives the model again on every
/// Event_InfoUpdate_UserData, before or after the first one. A payload that is not a
/// Data_User reaches the hooks as null. Subclasses call the base operation first.
class UIBase : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    virtual void Init() {}
    virtual void SetUserData(std::shared_ptr<Data_User> /*userData*/) {}
    virtual void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) {}

    bool IsInit() const { return _init; }
    bool IsSetUserData() const { return _setUserData; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

    std::shared_ptr<Data_User> _userData;

private:
    bool _init = false;
    bool _setUserData = false;
};
