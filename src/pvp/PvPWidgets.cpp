#include "pvp/PvPWidgets.h"

#include <fmt/format.h>

#include "core/Type_Contents.h"
#include "core/game/GameUtil.h"
#include "core/game/TextManager.h"
#include "engine/Time.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace pvp_ui
{

void SetIcon(const engine::Ref<engine::ui::Image>& image, std::string_view name)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return;
    const auto sprite = name.empty() ? nullptr : ResourceLoad::GetIcon(name);
    ui_sprite::Apply(*i, sprite);
    if (i->GameObject().ActiveSelf() != (sprite != nullptr))
        i->GameObject().SetActive(sprite != nullptr);
}

void SetGradeIcon(const engine::Ref<engine::ui::Image>& image, int32_t grade)
{
    SetIcon(image, GameUtil::GetContentIconName(Type_ContentResources::PvPGrade, GameUtil::PvPGradeToNumber(grade))
                       .value_or(std::string()));
}

std::string Format(std::string_view key, int32_t a, int32_t b, int32_t c)
{
    const std::string text = TextManager::Instance().GetText(key);
    try
    {
        return fmt::format(fmt::runtime(text), a, b, c);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}

std::string SeasonUntil(std::chrono::system_clock::time_point end)
{
    const auto left = std::max(std::chrono::system_clock::duration::zero(), end - engine::Time::LocalNow());
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
    return Format("arena_1vs1_ui_season_until", static_cast<int32_t>(minutes / 1440), static_cast<int32_t>(minutes / 60 % 24),
                  static_cast<int32_t>(minutes % 60));
}

} // namespace pvp_ui
