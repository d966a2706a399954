#pragma once

#include <string>

#include "ui/UIButtonBase.h"

/// A stand-alone way to a fight's statistics: it answers the popup's request with the text
/// it was given.
class UIPvP_History_Button_Detail : public UIButtonBase
{
public:
    void Set(std::string text) { _resultStaistics = std::move(text); }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool _selected = false;
    std::string _resultStaistics;
};
