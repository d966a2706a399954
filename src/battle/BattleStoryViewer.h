#pragma once
// Opening the story viewer over a battle.

#include <string>

class MessageListener;

/// Pushes the popup "UIStoryViewer" at once and sends it, in this order, the scenario to play
/// and its UI switches (multi-line off, single-line on, production off), each as a message
/// delivered after the push. The opening scenario of a story battle and its closing one after
/// a win are played this way.
void PlayBattleStoryViewer(MessageListener& sender, const std::string& scenario);
