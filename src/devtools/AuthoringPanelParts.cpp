/*
 * Reads option lists for the tool's panels: Shown turns the current selection into its text,
 * FindOption turns a text into an index, and BackgroundNames lists the .png resources under
 * StoryImages/Backgrounds, so callers work with names instead of raw positions.
 */
#include "devtools/AuthoringPanelParts.h"

#include "engine/Resources.h"

std::string authoring_panel::Shown(const engine::ui::Dropdown& drop)
{
    const auto& options = drop.Options();
    const int value = drop.Value();
    return value >= 0 && static_cast<size_t>(value) < options.size() ? options[static_cast<size_t>(value)].text
                                                                     : std::string();
}

int authoring_panel::FindOption(const engine::ui::Dropdown& drop, const std::string& text)
{
    const auto& options = drop.Options();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].text == text)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> authoring_panel::BackgroundNames()
{
    return engine::Resources::List("StoryImages/Backgrounds", ".png");
}
