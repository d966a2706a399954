/*
 * Formats values into game texts and opens popups with the maze model for the battle mode panels.
 */
#include "battle/view/panels/UIBattleModePanelParts.h"

#include <cmath>

#include <fmt/format.h>

#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"
#include "model/Data_Maze.h"

using ID = MessageID;

std::string FillTextPlaces(std::string text, const std::vector<std::string>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        const std::string place = "{" + std::to_string(i) + "}";
        // Searching resumes after the inserted value, so a value containing its own place does not
        // loop forever.
        for (size_t at = text.find(place); at != std::string::npos;
             at = text.find(place, at + values[i].size()))
            text.replace(at, place.size(), values[i]);
    }
    return text;
}

std::string ToPercentOneDecimal(int32_t tenThousandValue)
{
    // Whole tenths of a percent, so that 250 gives 2.5 and not a rounding of 2.4999.
    const int64_t tenths = static_cast<int64_t>(tenThousandValue) / 10;
    // For -50, tenths is -5, whole 0 and rest 5; the sign lost in whole is added back, giving
    // -0.5.
    const int64_t whole = tenths / 10;
    const int64_t rest = std::abs(tenths % 10);
    return fmt::format("{}{}.{}", tenths < 0 && whole == 0 ? "-" : "", whole, rest);
}

void PushWithMaze(MessageListener& sender, std::string_view popup, const std::shared_ptr<Data_Maze>& maze)
{
    // The popup is pushed first because the model is delivered by a message meant for after the
    // push.
    sender.SendMessage(ID::Call_UI_Push_Popup, engine::Payload(std::string(popup)));
    sender.SendMessage(ID::Call_UI_MessageAfterPush, engine::Payload(std::make_shared<Msg_DeliveryData>(
                                                         ID::Event_Maze_Data, engine::Payload(maze))));
}
