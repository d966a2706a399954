#pragma once

#include <cstdint>
#include <optional>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// A season-end warning: `Window` with the minutes left once they are at most `CheckMin`;
/// a shown warning stays shown.
class UIBattleSeasonTimeInfo : public MessageListener
{
public:
    static constexpr int32_t CheckMin = 30;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Value;

    void UpdateMin(int32_t minutes);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UIBattleSeasonTimeInfo(MessageID response, MessageID update, const char* textKey);
    void AddMessageListener() override;
    /// The minutes left of the mode's date record; none for another payload.
    virtual std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const = 0;

private:
    MessageID _response;
    MessageID _update;
    const char* _textKey;
};

/// A season-end warning shown in one kind of stage only, which asks for its dates when the
/// stage is readied.
class UIBattleStageSeasonTimeInfo : public UIBattleSeasonTimeInfo
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UIBattleStageSeasonTimeInfo(MessageID response, MessageID update, MessageID request, const char* textKey,
                                int32_t stageType);
    void AddMessageListener() override;

private:
    MessageID _request;
    int32_t _stageType;
};
