#pragma once
// The dialogue step: types one line into the dialogue box and plays its voice.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "story/Sequence_Base.h"

namespace engine::ui
{
class Text;
}

/// Fills the dialogue box's "Talker" text with the speaker's name and types the line into
/// the box's last other text, one character each 0.025 game seconds and at most one a
/// frame, rebuilding the shown text only when a character is added. The first completion
/// shows the whole line; the next ends the step 0.3 real seconds later (and stops the story
/// voice); taps after that are ignored, so that a late end cannot stop the next line's voice.
/// A voice plays when `ResourceKey`'s first character has a clip in the voice table's column
/// `Value`.
class Sequence_Text : public Sequence_Base
{
public:
    static constexpr float CharacterInterval = 0.025f;
    static constexpr float EndDelay = 0.3f;

    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override;
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override;

    /// Where a step started off the client (the authoring preview) takes its line from;
    /// without one such a line stays empty.
    using LineSource = std::function<std::shared_ptr<const Conversation_Text>(std::string_view key)>;
    static void SetPreviewLineSource(LineSource source);

    const std::string& GetScriptKey() const { return Row().ScriptKey; }
    /// How often the shown part of the line was rebuilt.
    int Rebuilds() const { return _rebuilds; }
    /// The voice clip of a row: its first character's clip in the voice table column
    /// `column`; empty when there is none.
    static std::string VoiceClip(const std::string& resourceKey, const std::string& column);

private:
    static LineSource& PreviewLines();
    void Start(engine::GameObject* target, bool onClient);
    const std::string& Line() const;
    bool HasVoice() const;

    engine::Ref<engine::ui::Text> _targetText;
    std::string _outString;
    std::shared_ptr<const Conversation_Text> _texData;
    size_t _curTextIndex = 0;
    float _deltaTime = 0.0f;
    int _langIndex = 0;
    int _rebuilds = 0;
    bool _endScheduled = false;
};
