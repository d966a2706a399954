#pragma once
// The notice states that the notice controller broadcasts to the badges.

#include <map>
#include <vector>

#include "engine/Payload.h"
#include "model/Type_ContentNotice.h"

/// Which kinds have been checked (new marks) or are clear (warning marks). A kind without an
/// entry counts as checked. Travels as a std::shared_ptr of the state.
template <typename Kind> class ContentNoticeState : public engine::PayloadObject
{
public:
    void Set(Kind kind, bool checked) { _checked[kind] = checked; }
    /// Whether every kind of `kinds` is checked.
    bool IsChecked(const std::vector<Kind>& kinds) const
    {
        for (Kind kind : kinds)
            if (const auto it = _checked.find(kind); it != _checked.end() && !it->second)
                return false;
        return true;
    }

private:
    std::map<Kind, bool> _checked;
};

using ContentNoticeInfo = ContentNoticeState<Type_ContentNotice>;
using ContentNoticeWarningInfo = ContentNoticeState<Type_ContentWarningNotice>;
