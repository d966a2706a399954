#include "lobby/UILobby_BannerImage.h"

#include <memory>

#include "core/Msg_WebImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "lobby/UILobby_Banner.h"

namespace
{

// A slot's own picture: its game object when it has one.
void Show(const engine::Ref<engine::ui::Image>& image, bool on)
{
    if (image)
        image->GameObject().SetActive(on);
}

void Show(const engine::Ref<engine::ui::RawImage>& image, bool on)
{
    if (image)
        image->GameObject().SetActive(on);
}

} // namespace

void UILobby_BannerImage::SetImage(const BannerInfo& info)
{
    Show(Image_Banner, false);
    Show(RawImage_Banner, false);
    if (info.BannerURL.empty())
    {
        Show(Image_Banner, true);
        if (Image_Banner)
            Image_Banner->SetSprite(info.BannerSprite);
        return;
    }
    Show(RawImage_Banner, true);
    auto request = std::make_shared<Msg_WebImage>();
    request->URL = info.BannerURL;
    engine::Ref<UILobby_BannerImage> self(this);
    request->CallBack = [self](std::string texture) {
        if (self && self->RawImage_Banner)
            self->RawImage_Banner->SetTexture(std::move(texture));
    };
    SendMessageImmediate(MessageID::Request_Web_Image, request);
}

const UILobby_BannerImage::BannerInfo& UILobby_Banner::InfoAt(int32_t index) const
{
    const auto count = static_cast<int32_t>(_listBannerInfo.size());
    return _listBannerInfo[static_cast<size_t>(((index % count) + count) % count)];
}
