#pragma once
// The sort, order and favourite buttons of the heroine lists (the team editor's and the
// workshop's heroine reset).

namespace engine
{
class GameObject;
}

/// The sort button (a look per sort kind), the order button and the favourite button of a
/// heroine list, in a row from x = `left` of `row`, 34 units high.
void BuildHeroineSortButtons(engine::GameObject* row, float left);
