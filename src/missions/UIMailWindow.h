#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UICommonIllustImage;
class UICommonSpeechNPC;

/// The popup's controller: asks for the mail list on the first model, whenever the
/// application regains the focus and after each daily re-sync; sets the guide's picture.
class UIMailWindow : public UIBase
{
public:
    static constexpr const char* PopupName = "UIMail";
    static constexpr const char* GuideIllust = "erel";

    engine::Ref<UICommonSpeechNPC> NPC;
    engine::Ref<UICommonIllustImage> NPCIllust;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnEnable() override;

private:
    void RequestList();
};
