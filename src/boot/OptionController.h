#pragma once
// The owner of the player's options record.

#include <memory>
#include <string_view>

#include "core/MessageListener.h"
#include "game/Data_Option.h"

/// Loads the options record when the first scene starts (or builds the first-run record),
/// applies it to the engine and the services that read settings, saves it under `Option_v3`
/// whenever a screen hands it back, and broadcasts the one shared record with
/// `Event_Option_Data`. While the power-saving screen shows it drops to 24 frames and 480
/// lines. Every post is deferred.
class OptionController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The live record; null before the controller starts.
    const std::shared_ptr<Data_Option>& Option() const { return _dataOption; }

    /// The first-run record for a device whose operating system reads `operatingSystem`: an
    /// "API-" level from 1 to 27 renders at `Middle`, any other (or none) at `High`.
    static Data_Option FirstRunOption(std::string_view operatingSystem);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    void InitOptionData();
    void SaveOptionData();
    void UpdateOption();
    void UpdateResoulution();
    /// Renders `height` lines at the native screen's shape; returns the new width.
    int SetRenderHeight(int height);
    void BroadcastOption();

    std::shared_ptr<Data_Option> _dataOption;
    int _originScreenSize_Width = 0;
    int _originScreenSize_Height = 0;
};
