#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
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
