/*
 * Decides whether the shown heroine has a clip to play and, on a tap, sends its name out. The
 * heroine message does the deciding: it checks her grade, builds a name from table data and looks
 * for the file. The result is kept in _videoFile, where an empty string means no clip. The click
 * handler relies on that string and on Dim, and does not look at the file again.
 */
#include "team/UICollection_CharacterInfo_Button_PlayCelAni.h"

#include "team/UICollection_CharacterInfoParts.h"
#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/AssetBundleManager.h"
#include "tables/Table_Character.h"

using collection_info::ClipPath;

namespace
{

// The explicit empty test is needed because std::all_of is true for an empty range. Dots and
// slashes fail, so a name that passes cannot step into another folder: "a_1" passes, "../a" does
// not.
bool IsPlainName(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c)
                                        {
                                            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                                   (c >= '0' && c <= '9') || c == '_';
                                        });
}

} // namespace

using engine::video::VideoPlayer;

std::optional<std::string> UICollection_CharacterInfo_Button_PlayCelAni::ClipName(std::string_view resourceKey,
                                                                                  std::string_view imageId)
{
    if (!IsPlainName(resourceKey) || !IsPlainName(imageId))
        return std::nullopt;
    // For example, "ab" and "7" give "cel_ally_ab_7".
    return fmt::format("cel_ally_{}_{}", resourceKey, imageId);
}

void UICollection_CharacterInfo_Button_PlayCelAni::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_Button_PlayCelAni::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (!valkyrie)
        return;
    _currentValkytireData = std::move(valkyrie);
    if (Dim)
        Dim->SetActive(!_currentValkytireData->IsEnable());
    // Hide the button and forget the previous heroine's clip before the checks, since each early
    // return below relies on this state meaning "no clip".
    if (Window)
        Window->SetActive(false);
    _videoFile.clear();
    if (static_cast<int32_t>(_currentValkytireData->OriginGrade()) < MinGrade || !_currentValkytireData->TableData())
        return;
    const std::string key = _currentValkytireData->ResourceKey().value_or("");
    const std::string& imageId = _currentValkytireData->TableData()->image_id;
    const auto name = ClipName(key, imageId);
    if (!name)
    {
        engine::Log::Warning(fmt::format("UICollection_CharacterInfo_Button_PlayCelAni: no clip for the names "
                                           "\"{}\" and \"{}\"",
                                           key, imageId));
        return;
    }
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a missing or unreadable path
    // just leaves the button hidden.
    if (!std::filesystem::is_regular_file(ClipPath(*name), error))
        return;
    _videoFile = *name;
    if (Window)
        Window->SetActive(true);
}

void UICollection_CharacterInfo_Button_PlayCelAni::OnClickImpl()
{
    if ((Dim && Dim->ActiveSelf()) || _videoFile.empty())
        return;
    SendMessage(MessageID::Call_CollectionCharacterInfo_PlayCelAnimation, _videoFile);
}
