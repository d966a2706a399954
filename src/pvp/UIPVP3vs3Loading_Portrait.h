#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class Data_Character_Valkyrie;
namespace engine::ui
{
class Image;
}

/// One heroine frame: her illustration, or with `FullIllust` her full body with the default
/// face on her default outfit (skin 0) and no face on any other.
class UIPVP3vs3Loading_Portrait : public engine::Component
{
public:
    bool FullIllust = false;
    engine::Ref<engine::ui::Image> Body;
    engine::Ref<engine::ui::Image> Face;

    /// Draws `heroine`; none hides the frame.
    void Set(const std::shared_ptr<Data_Character_Valkyrie>& heroine);
    /// The heroine drawn; 0 when the frame is hidden.
    int32_t ShownID() const { return _shownID; }

private:
    int32_t _shownID = 0;
};
