/*
 * Shows one picked dialogue line in the language chosen in the dropdown and sends edits back to
 * the tool. SetTextInfo picks a line and fills the fields, OnClickModify builds a changed copy
 * from them, and OnClickClrear drops the pick; Awake also registers that clearing as the tool's
 * change callback.
 */
#include "devtools/UIText.h"

#include "devtools/AuthoringPanelParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "engine/ui/Button.h"

using authoring_panel::FieldText;
using authoring_panel::Fill;
using authoring_panel::OnClick;
using authoring_panel::SetField;
using authoring_panel::Tool;

// ---- line editor ------------------------------------------------------------------------

void UIText::Awake()
{
    const engine::Ref<UIText> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->OnClickClrear();
    });
}

void UIText::Start()
{
    if (LanguageDrop)
    {
        // The order is the index into ListTalker and ListTalk: Japanese is 2.
        Fill(LanguageDrop, {"Korean", "English", "Japanese", "Taiwan"});
        LanguageDrop->OnValueChanged().AddListener([self = engine::Ref<UIText>(this)](int) {
            if (!self)
                return;
            // Picking the same line again refills the fields in the new language.
            if (self->_picked)
                self->SetTextInfo(self->_picked);
            else
                self->OnClickClrear();
        });
    }
    OnClick(ClearButton, this, [](UIText& t) { t.OnClickClrear(); });
    OnClick(ModifyButton, this, [](UIText& t) { t.OnClickModify(); });
    OnClick(CsvToXlscButton, this, [](UIText&) { Tool().CsvToXlsx(); });
    OnClick(XlscToCsvButton, this, [](UIText&) { Tool().XlsxToCsv(); });
    OnClick(ExtractScenarioButton, this, [](UIText&) { Tool().ExtractScenario(); });
}

void UIText::OnClickClrear()
{
    _picked = nullptr;
    SetField(ScriptKeyInput, {});
    SetField(TalkerInput, {});
    SetField(ScriptInput, {});
}

void UIText::SetTextInfo(std::shared_ptr<const Conversation_Text> line)
{
    _picked = std::move(line);
    // A null line only drops the pick; the fields keep their text.
    if (!_picked)
        return;
    // Clamped to the four languages: a missing dropdown counts as 0, and a value of 5 would become
    // 3.
    const auto language = static_cast<size_t>(std::clamp(LanguageDrop ? LanguageDrop->Value() : 0, 0, 3));
    SetField(ScriptKeyInput, _picked->Text_Key);
    SetField(TalkerInput, _picked->ListTalker[language]);
    SetField(ScriptInput, _picked->ListTalk[language]);
}

void UIText::OnClickModify()
{
    if (!_picked)
        return;
    // The change callback resets _picked, so this second reference keeps the old line alive even
    // if that happens inside ModifyScript.
    const std::shared_ptr<const Conversation_Text> before = _picked;
    // Starting from a full copy leaves the other three languages as they were.
    Conversation_Text line = *before;
    line.Text_Key = FieldText(ScriptKeyInput);
    const auto language = static_cast<size_t>(std::clamp(LanguageDrop ? LanguageDrop->Value() : 0, 0, 3));
    line.ListTalker[language] = FieldText(TalkerInput);
    line.ListTalk[language] = FieldText(ScriptInput);
    Tool().ModifyScript(before.get(), &line);
}
