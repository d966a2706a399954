#pragma once
// A faction toggle of the story screen's Character filter.

#include "team/UICollection_UnionSortListItem.h"

/// A faction toggle of the filter: the collection's check-list entry, which flips its mark
/// and posts Event_Story_OnClick_UnionSort with its faction.
class UIStory_UnionSortListItem : public UICollection_UnionSortListItem
{
};
