#pragma once
// The notice states that the notice controller broadcasts to the badges.

#include <vector>

#include "core/EnumDictionary.h"
#include "engine/Payload.h"
#include "model/Type_ContentNotice.h"

/// Which kinds have been received (new marks) or are clear (warning marks): true means
/// nothing waits, false means the mark shows. A kind without an entry counts as received.
/// The notice controller owns one of each kind for the whole run and hands the same object
/// to every badge, so a receiver that keeps it sees later changes. Travels as a
/// std::shared_ptr of the state.
template <typename Kind> class ContentNoticeState : public engine::PayloadObject
{
public:
    /// Inserts or overwrites the entry.
    void SetCheck(Kind kind, bool receive) { _receiveCheck.Set(kind, receive); }
    void Set(Kind kind, bool checked) { SetCheck(kind, checked); }
    /// The stored value; true when the kind has no entry.
    bool IsReceived(Kind kind) const
    {
        const bool* value = _receiveCheck.Find(kind);
        return value == nullptr || *value;
    }
    bool IsChecked(Kind kind) const { return IsReceived(kind); }
    /// Whether every kind of `kinds` is received; an empty list gives true.
    bool IsChecked(const std::vector<Kind>& kinds) const
    {
        for (Kind kind : kinds)
            if (!IsReceived(kind))
                return false;
        return true;
    }

private:
    Tessik::EnumDictionary<Kind, bool> _receiveCheck;
};

using ContentNoticeInfo = ContentNoticeState<Type_ContentNotice>;
using ContentNoticeWarningInfo = ContentNoticeState<Type_ContentWarningNotice>;
