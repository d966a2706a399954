#pragma once
// A research rune's icon with its frame.

#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "model/Data_Affiliation.h"

namespace engine::ui
{
class Image;
}

/// The rune cell of the workshop's research board, as far as the shared widgets show one:
/// the rune's icon in its normal frame, or in the maximum-level frame once the rune has
/// reached its maximum level (unless the normal frame is forced).
class UIWorkshopAffiliationRune : public MessageListener
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> Frame;
    std::string NormalFrameSprite = "Sprites/frame_rune";
    std::string MaxFrameSprite = "Sprites/frame_rune_max";

    void Set(const Data_Affiliation::Rune& rune, bool forceNormalSprite);

    bool ShowsMaxFrame() const { return _maxFrame; }

private:
    bool _maxFrame = false;
};
