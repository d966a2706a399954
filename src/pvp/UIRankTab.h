/*
 * Declares a tab switch whose state is one current tab, changed by a message rather than by a
 * setter.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// The tab switch: one window per tab, the grade tab first.
class UIRankTab : public MessageListener
{
public:
    enum class Tap : int32_t
    {
        None = 0,
        Grade = 1,
        Rank = 2,
    };

    // Ordered by Tap value less one: Grade is element 0 and Rank element 1.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickTap(int32_t index);
    Tap Current() const { return _current; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    Tap _current = Tap::None;
};
