#pragma once
// A scenario of the story store: its rows in file order.

#include <string>
#include <vector>

#include "story/Conversation_Sequence.h"

/// A scenario: its rows in file order.
struct Conversation_Scenario
{
    std::string ScenarioName;
    std::vector<Conversation_Sequence> ListSequence;
};
