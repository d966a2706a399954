#include "lobby/UILobbyRenderCamera.h"

#include <string>

#include "engine/Camera.h"

void UILobbyRenderCamera::Start()
{
    // Only this camera draws the wallpapers: the other cameras leave their layer out, so
    // switching this one off takes the wallpaper off the screen.
    engine::Camera* own = RenderCamera.Get();
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (camera != own)
            camera->SetCullingMask(camera->CullingMask() & ~engine::Camera::LayerBit(WallpaperLayer));
}

void UILobbyRenderCamera::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Show);
}

void UILobbyRenderCamera::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_UI_Show)
        return;
    const std::string* name = data.As<std::string>();
    if (name == nullptr)
        return;
    if (RenderCamera)
        RenderCamera->GameObject().SetActive(*name == "UILobby_01" || *name == "UIIntro" ||
                                             *name == "UILobby_Change_01");
}
