#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
namespace engine
{
class GameObject;
} // namespace engine

/// Offers the shown heroine's clip ("cel_ally_" + her resource key + "_" + her row's image id)
/// when she is of grade 4 or more and the clip file is in the data folder; dimmed and inert
/// while she is not owned.
class UICollection_CharacterInfo_Button_PlayCelAni : public UIButtonBase
{
public:
    static constexpr int32_t MinGrade = 4;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Dim;

    /// The clip name of a resource key and image id; none unless both are non-empty and of
    /// letters, digits and '_' only (both come from downloaded tables and end up in a path).
    static std::optional<std::string> ClipName(std::string_view resourceKey, std::string_view imageId);

    const std::string& VideoFile() const { return _videoFile; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    std::string _videoFile;
};
