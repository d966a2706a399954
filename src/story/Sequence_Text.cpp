/*
 * Types a dialogue line into the text box character by character, with the speaker's name and, on
 * the client, a voice clip. `Start` fetches the line, fills the name and clears the text; the
 * update then lengthens the shown prefix while `_isPlay` is true. Finishing the typing does not
 * end the step: that takes a `Seq_Complete`, which first shows the whole line if it is still being
 * typed and, on a later call, schedules the end.
 */
#include "story/Sequence_Text.h"

#include <array>
#include <utility>

#include "core/MessageManager.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "story/StoryManager.h"
#include "story/StoryStage.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story_Voice.h"

namespace
{

using Column = std::string Table_Story_Voice::*;

// The voice table's clip columns by name.
const std::array<std::pair<std::string_view, Column>, 36>& Columns()
{
    using T = Table_Story_Voice;
    // Each entry ties the spelling used in a row's `Value` to a field of the voice record. A new
    // column needs the array size raised in the return type as well as here.
    static const std::array<std::pair<std::string_view, Column>, 36> columns = {{
        {"common_1", &T::common_1}, {"common_2", &T::common_2}, {"laugh_1", &T::laugh_1},
        {"laugh_2", &T::laugh_2}, {"angry_1", &T::angry_1}, {"angry_2", &T::angry_2},
        {"surprise_1", &T::surprise_1}, {"surprise_2", &T::surprise_2}, {"sad_1", &T::sad_1},
        {"sad_2", &T::sad_2}, {"opposition_1", &T::opposition_1}, {"opposition_2", &T::opposition_2},
        {"greet_1", &T::greet_1}, {"greet_2", &T::greet_2}, {"skill_1_1", &T::skill_1_1},
        {"skill_1_2", &T::skill_1_2}, {"skill_1_3", &T::skill_1_3}, {"skill_2_1", &T::skill_2_1},
        {"skill_2_2", &T::skill_2_2}, {"skill_2_3", &T::skill_2_3}, {"skill_3_1", &T::skill_3_1},
        {"skill_3_2", &T::skill_3_2}, {"d_common_1", &T::d_common_1}, {"d_common_2", &T::d_common_2},
        {"d_laugh_1", &T::d_laugh_1}, {"d_laugh_2", &T::d_laugh_2}, {"d_angry_1", &T::d_angry_1},
        {"d_angry_2", &T::d_angry_2}, {"d_surprise_1", &T::d_surprise_1}, {"d_surprise_2", &T::d_surprise_2},
        {"d_sad_1", &T::d_sad_1}, {"d_sad_2", &T::d_sad_2}, {"d_opposition_1", &T::d_opposition_1},
        {"d_opposition_2", &T::d_opposition_2}, {"d_greet_1", &T::d_greet_1}, {"d_greet_2", &T::d_greet_2},
    }};
    return columns;
}

std::string FirstField(const std::string& resourceKey)
{
    // "hero,smile" gives "hero". Without a comma `find` returns npos and the whole string is kept;
    // a leading comma gives an empty name.
    return resourceKey.substr(0, resourceKey.find(','));
}

const std::string& EmptyText()
{
    // Static, because `Line` hands out a reference that must stay valid after the call.
    static const std::string empty;
    return empty;
}

} // namespace

std::string Sequence_Text::VoiceClip(const std::string& resourceKey, const std::string& column)
{
    const std::string character = FirstField(resourceKey);
    if (character.empty() || column.empty())
        return {};
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Story_Voice>())
    {
        if (row->char_name != character)
            continue;
        for (const auto& [name, member] : Columns())
            if (name == column)
                return (*row).*member;
        // The first row of the character decides: an unknown column gives an empty clip, and later
        // rows of the same name are not tried.
        return {};
    }
    return {};
}

bool Sequence_Text::HasVoice() const
{
    return !FirstField(Row().ResourceKey).empty() && !Row().Value.empty();
}

Sequence_Text::LineSource& Sequence_Text::PreviewLines()
{
    // One source for all text steps; it stays empty until `SetPreviewLineSource` is called, and
    // `Start` checks for that.
    static LineSource source;
    return source;
}

void Sequence_Text::SetPreviewLineSource(LineSource source) { PreviewLines() = std::move(source); }

const std::string& Sequence_Text::Line() const
{
    return _texData ? _texData->ListTalk[static_cast<size_t>(_langIndex)] : EmptyText();
}

void Sequence_Text::Start(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    // Without a text box the step ends before any line is loaded or typing begins.
    if (target == nullptr)
    {
        _isEnd = true;
        return;
    }
    for (auto* image : target->GetComponentsInChildren<engine::ui::Image>(true))
        image->SetColor({1, 1, 1, 1});
    // The authoring preview's own lines are not part of the game: off the client they come
    // from the preview's source.
    if (onClient)
        _texData = StoryManager::Instance().GetScriptText(Row().ScriptKey);
    else
        _texData = PreviewLines() ? PreviewLines()(Row().ScriptKey) : nullptr;
    // Read once per start, so a language change during the line does not mix two languages. The
    // value indexes arrays of four and must stay within 0 to 3.
    _langIndex = story_stage::LanguageIndex();
    const std::string& talker = _texData ? _texData->ListTalker[static_cast<size_t>(_langIndex)] : EmptyText();
    const GameDefine& define = GameDefine::Instance();
    for (auto* text : target->GetComponentsInChildren<engine::ui::Text>(true))
    {
        // The object named "Talker" gets the speaker's name at once, and the picture on its parent
        // shows only when there is a name. Any other text is emptied, and the last one found
        // becomes the one typed into.
        if (text->GameObject().Name() == "Talker")
        {
            text->SetText(talker);
            text->SetColor(define.Talker_Text_Color);
            if (engine::GameObject* parent = text->GameObject().Parent())
                if (auto* plate = parent->GetComponent<engine::ui::Image>())
                    plate->SetEnabled(!talker.empty());
            continue;
        }
        text->SetColor(define.Talk_Text_Color);
        text->SetText({});
        _targetText = text;
    }
    _outString.clear();

    // The preview and the skip start with `onClient` false and therefore play no voice.
    if (onClient && !Row().ResourceKey.empty() && HasVoice())
    {
        const std::string clip = VoiceClip(Row().ResourceKey, Row().Value);
        if (!clip.empty() && story_stage::AllowedName(clip, "voice"))
            MessageManager::SendMessage(MessageID::Call_Audio_Voice_LastOne, engine::Payload(clip));
    }
    _isPlay = true;
}

void Sequence_Text::Seq_Initialize(engine::GameObject* target, bool onClient) { Start(target, onClient); }

void Sequence_Text::Seq_Update()
{
    if (!_isPlay)
        return;
    _deltaTime += engine::Time::DeltaTime();
    if (_deltaTime < CharacterInterval)
        return;
    // The time is set to zero, not reduced by the interval, so a long frame still adds just one
    // character.
    _deltaTime = 0.0f;
    ++_curTextIndex;
    const std::string& line = Line();
    _outString = std::string(engine::ui::Utf8::Prefix(line, _curTextIndex));
    ++_rebuilds;
    if (auto* text = _targetText.Get())
        text->SetText(_outString);
    // Both sizes are in bytes, so the test also holds for multi-byte letters. For "ab" the first
    // tick shows "a" and goes on, and the second shows "ab" and stops; an empty line stops at its
    // first tick.
    if (_outString.size() >= line.size())
        _isPlay = false;
}

void Sequence_Text::Seq_Complete()
{
    // The first call during typing only reveals the full line; the step stays current so that it
    // can be read.
    if (_isPlay)
    {
        _outString = Line();
        if (auto* text = _targetText.Get())
            text->SetText(_outString);
        _isPlay = false;
        return;
    }
    // Further calls during the delay must not schedule a second end.
    if (_endScheduled || _isEnd)
        return;
    _endScheduled = true;
    const bool voice = HasVoice();
    // The end comes only after `EndDelay`, and the voice stops with it. If the step is destroyed
    // before that, neither happens. The cast below holds because the callback receives this same
    // step.
    engine::tween::DelayedCall(EndDelay, WhileAlive([voice](Sequence_Base& step) {
                                   if (voice)
                                       MessageManager::SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
                                   static_cast<Sequence_Text&>(step)._isEnd = true;
                               }),
                               true);
}

void Sequence_Text::Seq_Skip(engine::GameObject* target)
{
    // Starting off the client takes the line from the preview's source, so without a source the
    // box shows an empty text.
    Start(target, false);
    _outString = Line();
    if (auto* text = _targetText.Get())
        text->SetText(_outString);
    // `Start` has just switched typing on; left on, the next update would replace the full line
    // with a short prefix.
    _isPlay = false;
    _isEnd = true;
}
