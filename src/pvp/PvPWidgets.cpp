/*
 * Drawing and dialog steps that the arena's screens call with their own widgets and data; nothing
 * is kept between calls. The drawing helpers take references that may be empty and skip those
 * parts, so a screen lacking a widget can still use them. The dialog helpers build a popup message
 * and send it through the caller's listener.
 */
#include "pvp/PvPWidgets.h"

#include "ui/kit/Helpers.h"

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/MessageListener.h"
#include "core/Msg_Popup.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"

namespace pvp_ui
{

void SetIcon(const engine::Ref<engine::ui::Image>& image, std::string_view name)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return;
    // An empty name skips the lookup and counts as no sprite, which lets callers pass a missing
    // name straight through.
    const auto sprite = name.empty() ? nullptr : ResourceLoad::GetIcon(name);
    ui_sprite::Apply(*i, sprite);
    // The object is switched only when its state really changes, so repeated redraws do not toggle
    // it.
    if (i->GameObject().ActiveSelf() != (sprite != nullptr))
        i->GameObject().SetActive(sprite != nullptr);
}

void SetGradeIcon(const engine::Ref<engine::ui::Image>& image, int32_t grade)
{
    // The grade is first turned into its tier number; a tier without an icon name becomes an empty
    // string, which hides the image.
    SetIcon(image,
            GameUtil::GetContentIconName(Type_ContentResources::PvPGrade, GameUtil::PvPGradeToNumber(grade))
                .value_or(std::string()));
}

std::string Format(std::string_view key, int32_t a, int32_t b, int32_t c)
{
    const std::string text = TextManager::Instance().GetText(key);
    try
    {
        // The pattern comes from the text table at run time, so a bad placeholder, such as {3}
        // with these three arguments, throws here and not at compile time.
        return fmt::format(fmt::runtime(text), a, b, c);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}

void FillTeamSlots(UICommonTeamInfo& info,
                   const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& heroines, int32_t leaderID)
{
    // Only slots up to the list's size are touched; with three entries, a fourth slot keeps what
    // it showed before.
    for (size_t i = 0; i < heroines.size(); ++i)
    {
        const auto& h = heroines[i];
        if (!h)
        {
            info.SetBlank(static_cast<int>(i));
            continue;
        }
        info.Set(static_cast<int>(i), h->Level, static_cast<int>(h->Grade()), h->Awaken, h->Rebirth,
                 h->ResourceKey().value_or(std::string()), h->Skin, h->ID() == leaderID, 0);
    }
}

void ShowFirstStrike(const std::vector<engine::Ref<engine::GameObject>>& attackOrder,
                     const engine::Ref<engine::ui::Image>& portrait,
                     const engine::Ref<engine::ui::Text>& teamPower, bool first, int32_t power,
                     int oriFontSize, float addFontSize)
{
    if (!attackOrder.empty())
        kit::Show(attackOrder[0], first);
    if (attackOrder.size() > 1)
        kit::Show(attackOrder[1], !first);
    if (engine::ui::Image* image = portrait.Get())
    {
        engine::Color color = image->GetColor();
        color.a = first ? 1.0f : 0.5f;
        image->SetColor(color);
    }
    if (engine::ui::Text* text = teamPower.Get())
    {
        text->SetText(GameUtil::ToPowerText(power));
        // The size is set from `oriFontSize` each time rather than from the current one, so
        // repeated calls do not keep enlarging the text. The addition drops its fraction: 20 and
        // 4.5 give 24.
        text->SetFontSize(first ? oriFontSize + static_cast<int>(addFontSize) : oriFontSize);
    }
}

void AskRevenge(MessageListener& sender, std::function<void()> yes)
{
    auto popup = std::make_shared<Msg_Popup>();
    TextManager& texts = TextManager::Instance();
    popup->Title = texts.GetText("ui_revenge");
    popup->Text = texts.GetText("ui_revenge_try");
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // The callback owns `yes`, since the answer comes after this function's locals are gone. An
    // empty `yes` is allowed and does nothing.
    popup->CallBack = [yes = std::move(yes)](bool accepted, int32_t)
    {
        if (accepted && yes)
            yes();
    };
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, popup);
}

void TellRevengeOpponentGone(MessageListener& sender, const char* packetName)
{
    LogManager::LogError(std::string(packetName) + ": the opponent is not in the refreshed list");
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("ui_game_error");
    popup->CallBack = [](bool, int32_t) {
    };
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Error, popup);
    sender.SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
}

std::string SeasonUntil(std::chrono::system_clock::time_point end)
{
    // A season already over gives zero instead of negative parts.
    const auto left = std::max(std::chrono::system_clock::duration::zero(), end - engine::Time::LocalNow());
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
    // Whole minutes are split up: 1505 gives 1 day (1505 / 1440), 1 hour (25 % 24) and 5 minutes
    // (1505 % 60).
    return Format("arena_1vs1_ui_season_until", static_cast<int32_t>(minutes / 1440),
                  static_cast<int32_t>(minutes / 60 % 24), static_cast<int32_t>(minutes % 60));
}

} // namespace pvp_ui
