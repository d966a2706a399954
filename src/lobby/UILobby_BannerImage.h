#pragma once
// One slot of the strip: a built-in picture or a downloaded one.

#include <cstdint>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class Image;
class RawImage;
} // namespace ui
} // namespace engine

/// One slot of the strip: a built-in picture or a downloaded one.
class UILobby_BannerImage : public MessageListener
{
public:
    /// One banner.
    struct BannerInfo
    {
        /// The built-in picture (a sprite name), or empty.
        std::string BannerSprite;
        /// The address of a web picture, or empty.
        std::string BannerURL;
        /// The Type_Navigation value a tap opens (Event unless set).
        int32_t NavigationID = 53;
    };

    engine::Ref<engine::ui::Image> Image_Banner;
    engine::Ref<engine::ui::RawImage> RawImage_Banner;

    /// Shows `info`: its sprite at once, or its web picture once it has arrived (the slot keeps
    /// what it showed until then).
    void SetImage(const BannerInfo& info);
};
