#pragma once
// The lobby's tutorial keys: what each step's start and touch keys do to the lobby's screens.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"

class Table_Tutorial;

/// Turns the text keys of the tutorial step rows into fixed actions on the lobby's screens:
/// a touch or press of the step's button acts on the step's touch key, the start of a step on
/// its start key; each known key posts (or sends at once) its fixed messages. It also moves a
/// waiting step on when the screen it is about appears. All keys and their actions are the
/// data of `KeyTable`; comparison is exact and an unknown key does nothing. Nothing acts
/// while no tutorial plays.
class TutorialController_Lobby : public MessageListener
{
public:
    static constexpr int32_t TutorialStage3ID = 90002;
    static constexpr int32_t TutorialGachaTableID = 18;

    /// When a key is acted on.
    enum class Moment
    {
        Touch,  // a touch or press of the step's button, on its touch key
        Start,  // the start of the step, on its start key
        Shown,  // any screen shown while the step's start key is this one (content tutorials)
    };

    /// One message of a key's action, with how its payload is made.
    struct Action
    {
        MessageID id;
        bool atOnce;
        engine::Payload (*payload)();
    };

    struct KeyRow
    {
        std::string_view key;
        Moment moment;
        std::vector<Action> actions;
    };

    /// Every key, in the order of its kind's table: 85 touch keys, 13 start keys, 21 shown keys.
    static const std::vector<KeyRow>& KeyTable();

    /// The screens whose showing moves a first-play step on.
    static bool IsFirstPlayScreen(std::string_view window);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Act(Moment moment, std::string_view key);
    void OnScreenShown(const std::string& window);
    /// The start key of the running step (TutorialDataManager's), or empty.
    static std::string_view CurrentStartKey();

    std::shared_ptr<const Table_Tutorial> _currentTutorial;
};
