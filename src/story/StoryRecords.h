#pragma once
// The records of the story store: scenario rows, dialogue lines and their tags.

#include "story/Conversation_Scenario.h"
#include "story/Conversation_Sequence.h"
#include "story/Conversation_Text.h"
#include "story/StoryTags.h"
