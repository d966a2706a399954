#pragma once
// Where the go-to button of an achievement, daily or weekly entry leads.

#include <cstdint>
#include <optional>
#include <span>

#include "core/Type_Navigation.h"

/// One row of the kind → navigation table: `Kind` is a `Type_Achievement` value.
struct AchievementNavigationRow
{
    int32_t Kind;
    Type_Navigation Target;
};

/// Every row of the table, in kind order. Kinds absent from it have no go-to target.
std::span<const AchievementNavigationRow> AchievementNavigationRows();

/// The navigation target of `kind`; none for a kind that leads nowhere.
std::optional<Type_Navigation> AchievementNavigationTarget(int32_t kind);
